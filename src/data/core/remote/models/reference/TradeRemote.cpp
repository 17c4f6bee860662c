// Field table of the trade.
#include "data/core/remote/models/reference/TradeRemote.h"

namespace qorsdk::remote {

namespace j = qorsdk::json;

const j::RecordInfo& TradeRemote::jsonRecord() {
    using T = TradeRemote;
    // Requiring "Id" keeps a trade without one from passing with the member's initial 0. The other
    // two members are optionals and show a missing key as null.
    static const auto info =
        j::record<T>("com.velmora.qorsdk.data.core.remote.models.response.workorder.TradeRemote",
                     j::required(&T::id, "id", "Id"),
                     j::nullableDefaultNull(&T::name, "name", "Name"),
                     j::nullableDefaultNull(&T::subscriberId, "subscriberId", "SubscriberId"));
    return info;
}

}  // namespace qorsdk::remote
