// Field tables of the subscriber's trades and priorities.
#include "data/model/workorder/TradeData.h"

#include "data/model/workorder/PriorityData.h"

namespace qorsdk {

namespace j = json;
// Each function below sets its own T, so F(id) gives &TradeData::id in the first and
// &PriorityData::id in the second.
#define F(member) j::plain(&T::member, #member)

const j::RecordInfo& TradeData::jsonRecord() {
    using T = TradeData;
    static const auto info = j::record<T>("com.velmora.qorsdk.data.model.workorder.TradeData",
        F(id),
        F(title),
        F(subscriberId));
    return info;
}

const j::RecordInfo& PriorityData::jsonRecord() {
    using T = PriorityData;
    // PriorityData has no source of its own; its table is defined here, so a program using it must
    // link this one.
    static const auto info = j::record<T>("com.velmora.qorsdk.data.model.workorder.PriorityData",
        F(id),
        F(subscriberId),
        F(title),
        F(eta),
        F(isSkipNights),
        F(isSkipWeekends));
    return info;
}

#undef F

}  // namespace qorsdk
