#pragma once
// Reading an answer text and mapping it, and failure messages that show records in their text form.
#include <ostream>
#include <string_view>

#include "data/core/remote/mapper/servicerequestinfo/ServiceRequestInfoDataMapper.h"
#include "qorsdk/core/ValueTraits.h"

namespace qorsdk {

template <HasToString T>
void PrintTo(const T& value, std::ostream* out) {
    *out << value.toString();
}

namespace servicerequestinfo {
template <HasToString T>
void PrintTo(const T& value, std::ostream* out) {
    *out << value.toString();
}
}  // namespace servicerequestinfo

namespace test {

/// The answer text read as the HTTP client reads it, then mapped.
inline ServiceRequestInfoData mapAnswer(std::string_view text) {
    const auto remote = json::httpClientJson().decode<remote::ServiceRequestInfoRemote>(text);
    return ServiceRequestInfoDataMapper(IssueFieldDataMapper(), ProviderDataMapper(), AssetDataMapper()).map(remote);
}

}  // namespace test
}  // namespace qorsdk
