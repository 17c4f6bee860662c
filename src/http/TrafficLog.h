#pragma once
// The text the client logs for each request and answer. Credentials never reach it: the
// values of credential headers and of token query parameters are masked, and the bodies of
// the token and client-registration exchanges are left out.
#include <string>

#include "qorsdk/http/HttpRequest.h"

namespace qorsdk::http {

inline constexpr const char* kMask = "***";

/// True for the exchanges whose bodies are never logged (matched on the parsed path).
bool isSecretExchange(const std::string& url);
/// The address with the values of token-like query parameters masked.
std::string maskedUrl(const std::string& url);

std::string describeRequest(const HttpRequest& request);
std::string describeResponse(const HttpResponse& response);

}  // namespace qorsdk::http
