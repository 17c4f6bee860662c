// Field tables of the work order, its four blocks and the list page.
#include "data/core/remote/models/workorder/WorkOrderRemote.h"

#include "data/core/remote/models/workorder/WorkOrdersRemote.h"

namespace qorsdk::remote {

namespace j = qorsdk::json;

// The function-local static is built on the first call, and C++ runs that initialization once even
// when several threads arrive together. Later calls return a reference to the same object, which
// the caller does not own. The other tables in this file work the same way.
const j::RecordInfo& WorkOrderRemote::Trade::jsonRecord() {
    using T = WorkOrderRemote::Trade;
    // Each entry gives a member pointer, the member's name and the JSON key. If the service
    // renames a key, only the third argument has to change.
    static const auto info =
        j::record<T>("com.velmora.qorsdk.data.core.remote.models.response.workorder.WorkOrderRemote.Trade",
                     j::nullableDefaultNull(&T::id, "id", "Id"),
                     j::nullableDefaultNull(&T::primaryTrade, "primaryTrade", "PrimaryTrade"),
                     j::nullableDefaultNull(&T::trade, "trade", "Trade"));
    return info;
}

// `id` is a plain integer that starts at 0, so without the requirement a missing "Id" would look
// the same as a sent 0.
const j::RecordInfo& WorkOrderRemote::Status::jsonRecord() {
    using T = WorkOrderRemote::Status;
    // A work order without "Status" is accepted and its status is null, but a status of
    // {"Primary": "Open"} lacks the required "Id".
    static const auto info =
        j::record<T>("com.velmora.qorsdk.data.core.remote.models.response.workorder.WorkOrderRemote.Status",
                     j::nullableDefaultNull(&T::extended, "extended", "Extended"),
                     j::required(&T::id, "id", "Id"),
                     j::nullableDefaultNull(&T::primary, "primary", "Primary"));
    return info;
}

// An empty "Problem" object gives a present block with three null fields, while an absent one
// leaves the whole block null, so code that reads `problem` has to check both levels.
const j::RecordInfo& WorkOrderRemote::Problem::jsonRecord() {
    using T = WorkOrderRemote::Problem;
    static const auto info =
        j::record<T>("com.velmora.qorsdk.data.core.remote.models.response.workorder.WorkOrderRemote.Problem",
                     j::nullableDefaultNull(&T::code, "code", "Code"),
                     j::nullableDefaultNull(&T::description, "description", "Description"),
                     j::nullableDefaultNull(&T::source, "source", "Source"));
    return info;
}

// The amounts are held as `float`, which represents every whole number exactly only up to
// 16,777,216: a sent 16777217 is held as 16777216.
const j::RecordInfo& WorkOrderRemote::Nte::jsonRecord() {
    using T = WorkOrderRemote::Nte;
    // The fields are null independently of each other, so an amount can arrive without a
    // `currencyId`; check both before showing money.
    static const auto info =
        j::record<T>("com.velmora.qorsdk.data.core.remote.models.response.workorder.WorkOrderRemote.Nte",
                     j::nullableDefaultNull(&T::currencyId, "currencyId", "CurrencyId"),
                     j::nullableDefaultNull(&T::nteValue, "nteValue", "NteValue"),
                     j::nullableDefaultNull(&T::price, "price", "Price"),
                     j::nullableDefaultNull(&T::tax, "tax", "Tax"),
                     j::nullableDefaultNull(&T::tax2, "tax2", "Tax2"),
                     j::nullableDefaultNull(&T::tax2Type, "tax2Type", "Tax2Type"));
    return info;
}

// `nte`, `problem`, `status` and `trade` are blocks described by their own tables above. The dates
// are plain text that this table does not parse, so checking their format is left to the code that
// reads them.
const j::RecordInfo& WorkOrderRemote::jsonRecord() {
    using T = WorkOrderRemote;
    // The entries follow the order of the struct's members: alphabetical up to `workOrderNumber`,
    // then `resolution`, `expirationDate`, `approvalCode` and `isInvoiced`. A new field needs both
    // a member and an entry; a member without an entry has no key to be filled from.
    static const auto info =
        j::record<T>("com.velmora.qorsdk.data.core.remote.models.response.workorder.WorkOrderRemote",
                     j::nullableDefaultNull(&T::assignee, "assignee", "Assignee"),
                     j::nullableDefaultNull(&T::callDate, "callDate", "CallDate"),
                     j::nullableDefaultNull(&T::caller, "caller", "Caller"),
                     j::nullableDefaultNull(&T::categoryName, "categoryName", "CategoryName"),
                     j::nullableDefaultNull(&T::completeDate, "completeDate", "CompleteDate"),
                     j::nullableDefaultNull(&T::contractId, "contractId", "ContractId"),
                     j::nullableDefaultNull(&T::createUserId, "createUserId", "CreateUserId"),
                     j::nullableDefaultNull(&T::createUserIdentity, "createUserIdentity", "CreateUserIdentity"),
                     j::required(&T::id, "id", "Id"),
                     j::nullableDefaultNull(&T::locationId, "locationId", "LocationId"),
                     j::nullableDefaultNull(&T::nte, "nte", "Nte"),
                     j::nullableDefaultNull(&T::problem, "problem", "Problem"),
                     j::nullableDefaultNull(&T::projectId, "projectId", "ProjectId"),
                     j::nullableDefaultNull(&T::providerId, "providerId", "ProviderId"),
                     j::nullableDefaultNull(&T::providerPriorityName, "providerPriorityName", "ProviderPriorityName"),
                     j::nullableDefaultNull(&T::purchaseOrderNumber, "purchaseOrderNumber", "PurchaseOrderNumber"),
                     j::nullableDefaultNull(&T::reassignDate, "reassignDate", "ReassignDate"),
                     j::nullableDefaultNull(&T::recordId, "recordId", "RecordId"),
                     j::nullableDefaultNull(&T::scheduleDate, "scheduleDate", "ScheduleDate"),
                     j::nullableDefaultNull(&T::status, "status", "Status"),
                     j::nullableDefaultNull(&T::subscriberId, "subscriberId", "SubscriberId"),
                     j::nullableDefaultNull(&T::subscriberPriorityName, "subscriberPriorityName",
                                            "SubscriberPriorityName"),
                     j::nullableDefaultNull(&T::trade, "trade", "Trade"),
                     j::nullableDefaultNull(&T::updateDate, "updateDate", "UpdateDate"),
                     j::nullableDefaultNull(&T::updateUserId, "updateUserId", "UpdateUserId"),
                     j::nullableDefaultNull(&T::updateUserIdentity, "updateUserIdentity", "UpdateUserIdentity"),
                     j::nullableDefaultNull(&T::userIdentity, "userIdentity", "UserIdentity"),
                     j::nullableDefaultNull(&T::weatherEventId, "weatherEventId", "WeatherEventId"),
                     j::nullableDefaultNull(&T::workOrderNumber, "workOrderNumber", "WorkOrderNumber"),
                     j::nullableDefaultNull(&T::resolution, "resolution", "Resolution"),
                     j::nullableDefaultNull(&T::expirationDate, "expirationDate", "ExpirationDate"),
                     j::nullableDefaultNull(&T::approvalCode, "approvalCode", "ApprovalCode"),
                     j::nullableDefaultNull(&T::isInvoiced, "isInvoiced", "IsInvoiced"));
    return info;
}

// The elements of "Items" are described by the work order's own table, so each must bring its
// "Id". They are plain records, not optionals, which leaves no place for a null element.
const j::RecordInfo& WorkOrdersRemote::jsonRecord() {
    using T = WorkOrdersRemote;
    // An absent "Items" gives a null list and [] gives an empty one, so check for null before
    // looping. The counts are separate numbers: nothing here compares `itemsCount` with the length
    // of `items`.
    static const auto info =
        j::record<T>("com.velmora.qorsdk.data.core.remote.models.response.workorder.WorkOrdersRemote",
                     j::nullableDefaultNull(&T::items, "items", "Items"),
                     j::nullableDefaultNull(&T::itemsCount, "itemsCount", "ItemsCount"),
                     j::nullableDefaultNull(&T::page, "page", "Page"),
                     j::nullableDefaultNull(&T::pageSize, "pageSize", "PageSize"),
                     j::nullableDefaultNull(&T::pagesCount, "pagesCount", "PagesCount"));
    return info;
}

}  // namespace qorsdk::remote
