#pragma once
// Request addresses of the lookup data sources: the provider's address checked and completed
// with its query parameters.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/core/providers/UrlPaths.h"

namespace qorsdk {

/// `address` unchanged when it is an absolute address with a host. Anything else (for
/// instance a bare path, when no base address is stored) fails as the transfer of such an
/// address fails: an HttpTransportException of the engine's domain with curl's code 3.
std::string requireAbsoluteAddress(std::string_view address);

/// `address` (checked as by `requireAbsoluteAddress`) with the parameters added by `withQuery`:
/// in the given order, each name and value percent-encoded. An empty value still gives its
/// parameter ("trade=").
std::string addressWithQuery(std::string_view address, const std::vector<QueryParameter>& query);

/// The decimal text of `value`, with its minus sign when negative.
inline std::string decimal(std::int32_t value) { return std::to_string(value); }

}  // namespace qorsdk
