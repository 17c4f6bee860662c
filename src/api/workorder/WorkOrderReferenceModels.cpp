// Field tables of the work-order reference lists: statuses, priorities and trades.
#include "qorsdk/api/workorder/SdkPriority.h"
#include "qorsdk/api/workorder/SdkTrade.h"
#include "qorsdk/api/workorder/SdkWorkOrderStatus.h"

namespace qorsdk {

namespace j = json;
// The # operator turns the member's own identifier into the field's text name, so renaming a
// member also renames its field in the record. T is looked up where the macro expands, which is
// why each jsonRecord() declares that alias first.
#define F(member) j::plain(&T::member, #member)
// Relies on the joining of adjacent string literals, so Name must be a literal and not a variable:
// MODEL("SdkTrade") is the package prefix followed directly by SdkTrade.
#define MODEL(Name) "com.velmora.qorsdk.api.features.workorder.model." Name

const j::RecordInfo& SdkWorkOrderStatusExtended::jsonRecord() {
    using T = SdkWorkOrderStatusExtended;
    // A function-local static is built on the first call, once even when threads race for it;
    // later calls return a reference to the same object.
    static const auto info = j::record<T>(MODEL("SdkWorkOrderStatusExtended"), F(id), F(name));
    return info;
}

const j::RecordInfo& SdkWorkOrderStatusConstraints::jsonRecord() {
    using T = SdkWorkOrderStatusConstraints;
    static const auto info = j::record<T>(MODEL("SdkWorkOrderStatusConstraints"),
        F(extended),
        F(isResolutionTextRequired),
        F(isShippingInfoRequired),
        F(isResolutionCodesRequired),
        F(isScheduledDateRequired),
        F(askForReviews));
    return info;
}

const j::RecordInfo& SdkWorkOrderStatus::jsonRecord() {
    using T = SdkWorkOrderStatus;
    static const auto info = j::record<T>(MODEL("SdkWorkOrderStatus"),
        F(id),
        F(name),
        F(extended),
        F(extendedStatuses),
        F(constraints));
    return info;
}

const j::RecordInfo& SdkPriority::jsonRecord() {
    using T = SdkPriority;
    static const auto info = j::record<T>(MODEL("SdkPriority"),
        F(id),
        F(subscriberId),
        F(title),
        F(eta),
        F(isSkipNights),
        F(isSkipWeekends));
    return info;
}

const j::RecordInfo& SdkTrade::jsonRecord() {
    using T = SdkTrade;
    static const auto info = j::record<T>(MODEL("SdkTrade"), F(id), F(title), F(subscriberId));
    return info;
}

#undef MODEL
#undef F

}  // namespace qorsdk
