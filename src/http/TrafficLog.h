#pragma once
// The text the client logs for each request and answer. Values are written only where their
// name is known to be safe: header values of an allow-list of ordinary headers and query values
// of an allow-list of paging, identifier and flag parameters; every other value is written as
// "REDACTED". The bodies of the token, JWT and SSO client-registration exchanges, and of the
// requests marked with `secretBody`, are left out with their answers' bodies.
#include <string>
#include <string_view>

#include "qorsdk/http/Attributes.h"
#include "qorsdk/http/HttpRequest.h"

namespace qorsdk::http {

inline constexpr const char* kRedacted = "REDACTED";

/// True for the headers whose values the log writes.
bool isLoggableHeader(std::string_view name) noexcept;
/// True for the query parameters whose values the log writes.
bool isLoggableQueryParameter(std::string_view name) noexcept;
/// True for the exchanges whose bodies are never logged (matched on the parsed path).
bool isSecretExchange(const std::string& url);
/// Marks a request whose body holds a secret (a device token): neither its body nor its
/// answer's body is logged. Any value marks it.
const AttributeKey<bool>& secretBody();
/// The address as logged: query values of parameters not on the allow-list, user information
/// and fragment redacted.
std::string loggedUrl(const std::string& url);

std::string describeRequest(const HttpRequest& request);
std::string describeResponse(const HttpResponse& response);

}  // namespace qorsdk::http
