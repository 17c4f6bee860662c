#pragma once
// Request addresses of the lookup data sources: the provider's address checked and completed
// with its query parameters.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qorsdk {

/// One query parameter: its name and its value as text, neither encoded yet.
using QueryParameter = std::pair<std::string, std::string>;

/// `address` unchanged when it is an absolute address with a host. Anything else (for
/// instance a bare path, when no base address is stored) fails as the transfer of such an
/// address fails: an HttpTransportException of the engine's domain with curl's code 3.
std::string requireAbsoluteAddress(std::string_view address);

/// `address` (checked as by `requireAbsoluteAddress`) followed by the parameters in the given
/// order: "?name=value&...", each name and value percent-encoded (everything outside the
/// unreserved characters). An empty value still gives its parameter ("trade=").
std::string addressWithQuery(std::string_view address, const std::vector<QueryParameter>& query);

/// The decimal text of `value`, with its minus sign when negative.
inline std::string decimal(std::int32_t value) { return std::to_string(value); }

}  // namespace qorsdk
