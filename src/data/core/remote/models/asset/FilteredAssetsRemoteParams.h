#pragma once
// The request body of the filtered asset search. Every key is optional; `startIndex` is the
// only member that cannot be null, and it is written only when it is not 0.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "qorsdk/json/Record.h"

namespace qorsdk::remote {

struct FilteredAssetsRemoteParams {
    std::optional<std::string> filter{};  // "SearchByText"
    std::optional<std::vector<std::int32_t>> assetIds{};
    std::optional<std::vector<std::int32_t>> locationIds{};
    std::optional<std::vector<std::string>> assetTags{};
    std::optional<std::int32_t> subscriberId{};
    std::optional<std::vector<std::string>> providerTrades{};
    std::optional<std::vector<std::int32_t>> recId{};  // "RecIds"
    std::optional<bool> searchAdditionalTrades{};
    std::optional<bool> includeDeactivated{};
    std::optional<std::string> assetRepairStatus{};  // "AssetStatus"
    std::int32_t startIndex = 0;
    std::optional<std::int32_t> pageSize{};
    std::optional<std::vector<std::int32_t>> tradesIds{};  // "TradeIds"
    QORSDK_RECORD(FilteredAssetsRemoteParams)
};

}  // namespace qorsdk::remote
