// Field tables of the priority list.
#include "data/core/remote/models/reference/PrioritiesRemote.h"

namespace qorsdk::remote {

namespace j = qorsdk::json;

const j::RecordInfo& PriorityRemote::jsonRecord() {
    using T = PriorityRemote;
    // An optional flag that holds false still tests true as a condition, so if (skipNights) asks
    // whether the flag was given, not whether nights are skipped. Compare the held value instead.
    // The same goes for skipWeekends.
    static const auto info =
        j::record<T>("com.velmora.qorsdk.data.core.remote.models.response.workorder.PriorityRemote",
                     j::nullableDefaultNull(&T::eta, "eta", "Eta"),
                     j::required(&T::id, "id", "Id"),
                     j::nullableDefaultNull(&T::locationId, "locationId", "LocationId"),
                     j::nullableDefaultNull(&T::name, "name", "Name"),
                     j::nullableDefaultNull(&T::skipNights, "skipNights", "SkipNights"),
                     j::nullableDefaultNull(&T::skipWeekends, "skipWeekends", "SkipWeekends"),
                     j::nullableDefaultNull(&T::subscriberId, "subscriberId", "SubscriberId"),
                     j::nullableDefaultNull(&T::tradeId, "tradeId", "TradeId"),
                     j::nullableDefaultNull(&T::tradeName, "tradeName", "TradeName"));
    return info;
}

const j::RecordInfo& PrioritiesRemote::jsonRecord() {
    using T = PrioritiesRemote;
    // A missing "Items" gives null and an empty array gives an empty list, so callers must check
    // items before they loop over it.
    static const auto info =
        j::record<T>("com.velmora.qorsdk.data.core.remote.models.response.workorder.PrioritiesRemote",
                     j::nullableDefaultNull(&T::items, "items", "Items"));
    return info;
}

}  // namespace qorsdk::remote
