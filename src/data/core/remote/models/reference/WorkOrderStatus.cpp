// Field tables of the status envelope, the status, its extended statuses and its constraints.
#include "data/core/remote/models/reference/WorkOrderStatus.h"

namespace qorsdk::remote {

namespace j = qorsdk::json;

const j::RecordInfo& WorkOrderStatusExtendedRemote::jsonRecord() {
    using T = WorkOrderStatusExtendedRemote;
    // This id is an integer, whereas the id of the status that holds these entries is text.
    static const auto info =
        j::record<T>("com.velmora.qorsdk.data.core.remote.models.response.workorder.WorkOrderStatusExtendedRemote",
                     j::required(&T::id, "id", "Id"),
                     j::required(&T::name, "name", "Name"));
    return info;
}

const j::RecordInfo& WorkOrderStatusConstraintsRemote::jsonRecord() {
    using T = WorkOrderStatusConstraintsRemote;
    // An absent key leaves the default from the struct: false for the flags and an empty string
    // for extended. The members are not optionals, so a caller cannot tell an absent flag from one
    // sent as false.
    static const auto info = j::record<T>(
        "com.velmora.qorsdk.data.core.remote.models.response.workorder.WorkOrderStatusConstraintsRemote",
        j::withDefault(&T::extended, "extended", "Extended"),
        j::withDefault(&T::isResolutionTextRequired, "isResolutionTextRequired", "IsResolutionTextRequired"),
        j::withDefault(&T::isShippingInfoRequired, "isShippingInfoRequired", "IsShippingInfoRequired"),
        j::withDefault(&T::isResolutionCodesRequired, "isResolutionCodesRequired", "IsResolutionCodesRequired"),
        j::withDefault(&T::isScheduledDateRequired, "isScheduledDateRequired", "IsScheduledDateRequired"),
        j::withDefault(&T::askForReviews, "askForReviews", "AskForReviews"));
    return info;
}

const j::RecordInfo& WorkOrderStatusRemote::jsonRecord() {
    using T = WorkOrderStatusRemote;
    // Here extended is a list of strings, while the member of that name in the constraints is a
    // single string. A status may carry several sets of constraints. One that has none must still
    // send the key with an empty array, because a missing "Constraints" fails the status; missing
    // extended lists just stay empty.
    static const auto info =
        j::record<T>("com.velmora.qorsdk.data.core.remote.models.response.workorder.WorkOrderStatusRemote",
                     j::required(&T::id, "id", "Id"),
                     j::withDefault(&T::name, "name", "Name"),
                     j::withDefault(&T::extended, "extended", "Extended"),
                     j::withDefault(&T::extendedStatuses, "extendedStatuses", "ExtendedStatuses"),
                     j::required(&T::constraints, "constraints", "Constraints"));
    return info;
}

const j::RecordInfo& WorkOrderStatus::jsonRecord() {
    using T = WorkOrderStatus;
    // Despite its singular name, the member holds the whole list. It is required, so an answer
    // without "Items" fails and is not taken for a service with no statuses.
    static const auto info =
        j::record<T>("com.velmora.qorsdk.data.core.remote.models.response.workorder.WorkOrderStatus",
                     j::required(&T::workOrderStatusRemote, "workOrderStatusRemote", "Items"));
    return info;
}

}  // namespace qorsdk::remote
