// Field table of the asset search body.
#include "data/core/remote/models/asset/FilteredAssetsRemoteParams.h"

namespace qorsdk::remote {

namespace j = qorsdk::json;

// The table is built on the first call and the same object is returned afterwards, so a caller may
// hold the reference without copying it.
const j::RecordInfo& FilteredAssetsRemoteParams::jsonRecord() {
    using T = FilteredAssetsRemoteParams;
    // Each entry ties a member to its own name and to its JSON key, which can differ by more than
    // case: `assetRepairStatus` travels as "AssetStatus". `startIndex` is a plain integer with no
    // null to mark it as unset, so it takes withDefault: 0 is left out, while 20 is written as
    // "StartIndex":20.
    static const auto info = j::record<T>(
        "com.velmora.qorsdk.data.core.remote.models.response.asset.FilteredAssetsRemoteParams",
        j::nullableDefaultNull(&T::filter, "filter", "SearchByText"),
        j::nullableDefaultNull(&T::assetIds, "assetIds", "AssetIds"),
        j::nullableDefaultNull(&T::locationIds, "locationIds", "LocationIds"),
        j::nullableDefaultNull(&T::assetTags, "assetTags", "AssetTags"),
        j::nullableDefaultNull(&T::subscriberId, "subscriberId", "SubscriberId"),
        j::nullableDefaultNull(&T::providerTrades, "providerTrades", "ProviderTrades"),
        j::nullableDefaultNull(&T::recId, "recId", "RecIds"),
        j::nullableDefaultNull(&T::searchAdditionalTrades, "searchAdditionalTrades", "SearchAdditionalTrades"),
        j::nullableDefaultNull(&T::includeDeactivated, "includeDeactivated", "IncludeDeactivated"),
        j::nullableDefaultNull(&T::assetRepairStatus, "assetRepairStatus", "AssetStatus"),
        j::withDefault(&T::startIndex, "startIndex", "StartIndex"),
        j::nullableDefaultNull(&T::pageSize, "pageSize", "PageSize"),
        j::nullableDefaultNull(&T::tradesIds, "tradesIds", "TradeIds"));
    return info;
}

}  // namespace qorsdk::remote
