// Field tables of the rows of the work-order reference tables.
#include "db/workorder/CategoryLocal.h"
#include "db/workorder/WeatherTypeLocal.h"
#include "db/workorder/PriorityLocal.h"
#include "db/workorder/TradeLocal.h"
#include "db/workorder/ProviderLocal.h"

namespace qorsdk {

namespace j = json;
// Takes the member pointer and the column name from one token, so the two cannot drift apart. It
// relies on a local alias `T` in each function that uses it.
#define F(member) j::plain(&T::member, #member)

// The table is built at the first call and kept until the program ends, so the returned reference
// stays valid. C++ guards the initialisation of a local static, so threads that meet here get one
// table.
const j::RecordInfo& CategoryLocal::jsonRecord() {
    using T = CategoryLocal;
    static const auto info = j::record<T>("com.velmora.qorsdk.db.workorder.CategoryLocal", F(id), F(serverId), F(subscriberId), F(title), F(primaryCategoryId), F(primaryCategoryTitle));
    return info;
}

const j::RecordInfo& WeatherTypeLocal::jsonRecord() {
    using T = WeatherTypeLocal;
    static const auto info = j::record<T>("com.velmora.qorsdk.db.workorder.WeatherTypeLocal", F(id), F(serverId), F(title));
    return info;
}

const j::RecordInfo& PriorityLocal::jsonRecord() {
    using T = PriorityLocal;
    static const auto info = j::record<T>("com.velmora.qorsdk.db.workorder.PriorityLocal", F(id), F(serverId), F(subscriberId), F(title), F(eta), F(isSkipNights), F(isSkipWeekends));
    return info;
}

const j::RecordInfo& TradeLocal::jsonRecord() {
    using T = TradeLocal;
    // Here `title` comes before `subscriberId`, the reverse of PriorityLocal, following the member
    // order of the struct.
    static const auto info = j::record<T>("com.velmora.qorsdk.db.workorder.TradeLocal", F(id), F(serverId), F(title), F(subscriberId));
    return info;
}

const j::RecordInfo& ProviderLocal::jsonRecord() {
    using T = ProviderLocal;
    static const auto info = j::record<T>("com.velmora.qorsdk.db.workorder.ProviderLocal", F(id), F(serverId), F(title));
    return info;
}

#undef F

}  // namespace qorsdk
