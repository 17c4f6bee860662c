#pragma once
// Reading an answer text and mapping it.
#include <ostream>
#include <string_view>

#include "data/core/remote/mapper/servicerequestinfo/ServiceRequestInfoDataMapper.h"
#include "qorsdk/core/ValueTraits.h"

namespace qorsdk {

namespace test {

/// The answer text read as the HTTP client reads it, then mapped.
inline ServiceRequestInfoData mapAnswer(std::string_view text) {
    const auto remote = json::httpClientJson().decode<remote::ServiceRequestInfoRemote>(text);
    return ServiceRequestInfoDataMapper(IssueFieldDataMapper(), ProviderDataMapper(), AssetDataMapper()).map(remote);
}

}  // namespace test
}  // namespace qorsdk
