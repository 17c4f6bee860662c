// Field tables of the work activities and the user recorded on each.
#include "data/core/remote/models/reference/WorkOrderActivitiesRemote.h"

namespace qorsdk::remote {

namespace j = qorsdk::json;

const j::RecordInfo& WorkOrderActivityRemote::User::jsonRecord() {
    using T = WorkOrderActivityRemote::User;
    // This id is an integer, while userId in the activity table below is text, so matching the two
    // needs a conversion.
    static const auto info =
        j::record<T>("com.velmora.qorsdk.data.core.remote.models.response.workorder.WorkOrderActivityRemote.User",
                     j::nullableDefaultNull(&T::id, "id", "Id"),
                     j::nullableDefaultNull(&T::userName, "userName", "UserName"),
                     j::nullableDefaultNull(&T::name, "name", "Name"),
                     j::nullableDefaultNull(&T::email, "email", "Email"));
    return info;
}

const j::RecordInfo& WorkOrderActivityRemote::jsonRecord() {
    using T = WorkOrderActivityRemote;
    // The user object and userId come from separate keys, and either can be null while the other
    // is set. The times in and out are kept as text and are not parsed here, so a null timeOut has
    // to be checked before any conversion. The three flags are optionals: one that holds false
    // still tests true as a condition, so compare the value and not the optional.
    static const auto info =
        j::record<T>("com.velmora.qorsdk.data.core.remote.models.response.workorder.WorkOrderActivityRemote",
                     j::required(&T::id, "id", "Id"),
                     j::nullableDefaultNull(&T::callerId, "callerId", "CallerId"),
                     j::nullableDefaultNull(&T::hasCheckInInfo, "hasCheckInInfo", "HasCheckInInfo"),
                     j::nullableDefaultNull(&T::hasCheckListResponse, "hasCheckListResponse", "HasCheckListResponse"),
                     j::nullableDefaultNull(&T::isTimeEdited, "isTimeEdited", "IsTimeEdited"),
                     j::nullableDefaultNull(&T::name, "name", "Name"),
                     j::nullableDefaultNull(&T::resolutionCode, "resolutionCode", "ResolutionCode"),
                     j::nullableDefaultNull(&T::timeIn, "timeIn", "TimeIn"),
                     j::nullableDefaultNull(&T::timeOut, "timeOut", "TimeOut"),
                     j::nullableDefaultNull(&T::userId, "userId", "UserId"),
                     j::nullableDefaultNull(&T::workOrderId, "workOrderId", "WorkOrderId"),
                     j::nullableDefaultNull(&T::workType, "workType", "WorkType"),
                     j::nullableDefaultNull(&T::user, "user", "User"));
    return info;
}

// The static is built once even when several threads make the first call together, and it outlives
// the call, so the returned reference stays valid.
const j::RecordInfo& WorkOrderActivitiesRemote::jsonRecord() {
    using T = WorkOrderActivitiesRemote;
    // Null items and an empty list are different answers: the first means that "Items" was absent
    // or null.
    static const auto info =
        j::record<T>("com.velmora.qorsdk.data.core.remote.models.response.workorder.WorkOrderActivitiesRemote",
                     j::nullableDefaultNull(&T::items, "items", "Items"));
    return info;
}

}  // namespace qorsdk::remote
