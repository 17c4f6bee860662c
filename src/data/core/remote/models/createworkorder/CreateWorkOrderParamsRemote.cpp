// Field tables of the create-work-order body and its nested records.
#include "data/core/remote/models/createworkorder/CreateWorkOrderParamsRemote.h"

namespace qorsdk::remote {

namespace j = qorsdk::json;

// Each jsonRecord in this file keeps its table in a function-local static: the first call builds
// it, even if several threads arrive together, and later calls return the same object.
const j::RecordInfo& CreateWorkOrderParamsRemote::DispatchSettingsInfo::jsonRecord() {
    using T = DispatchSettingsInfo;
    // The two adjacent literals join into one record name, so the first must keep its closing dot
    // and no comma may come between them. The key names the recipients' role, not the member:
    // `providerEmails` is sent as "CcRecipients".
    static const auto info = j::record<T>(
        "com.velmora.qorsdk.data.core.remote.models.response.workorder.CreateWorkOrderParamsRemote."
        "DispatchSettingsInfo",
        j::nullableDefaultNull(&T::providerEmails, "providerEmails", "CcRecipients"));
    return info;
}

// Describes the object nested under "ContractInfo" in the work order body.
const j::RecordInfo& CreateWorkOrderParamsRemote::ContractInfo::jsonRecord() {
    using T = ContractInfo;
    // The three entries are independent: with only `locationId` set to 7, the object is
    // {"LocationId":7}.
    static const auto info = j::record<T>(
        "com.velmora.qorsdk.data.core.remote.models.response.workorder.CreateWorkOrderParamsRemote."
        "ContractInfo",
        j::nullableDefaultNull(&T::locationId, "locationId", "LocationId"),
        j::nullableDefaultNull(&T::providerId, "providerId", "ProviderId"),
        j::nullableDefaultNull(&T::tradeName, "tradeName", "TradeName"));
    return info;
}

// Describes one element of the "AdditionalFields" array.
const j::RecordInfo& CreateWorkOrderParamsRemote::AdditionalField::jsonRecord() {
    using T = AdditionalField;
    // Name and value are separate optionals, so an element with a name and no value is written
    // with "Name" alone.
    static const auto info = j::record<T>(
        "com.velmora.qorsdk.data.core.remote.models.response.workorder.CreateWorkOrderParamsRemote."
        "AdditionalField",
        j::nullableDefaultNull(&T::name, "name", "Name"),
        j::nullableDefaultNull(&T::value, "value", "Value"));
    return info;
}

// Describes the object nested under "IssueRequestInfo".
const j::RecordInfo& CreateWorkOrderParamsRemote::IssueRequestInfo::jsonRecord() {
    using T = IssueRequestInfo;
    // The area is sent as a number in "AreaId", while the problem and equipment types are sent as
    // text.
    static const auto info = j::record<T>(
        "com.velmora.qorsdk.data.core.remote.models.response.workorder.CreateWorkOrderParamsRemote."
        "IssueRequestInfo",
        j::nullableDefaultNull(&T::areaId, "areaId", "AreaId"),
        j::nullableDefaultNull(&T::problemType, "problemType", "ProblemType"),
        j::nullableDefaultNull(&T::equipmentType, "equipmentType", "EquipmentType"),
        j::nullableDefaultNull(&T::extendedAreaName, "extendedAreaName", "ExtendedAreaName"));
    return info;
}

// Describes one element of the "Attachments" array. The element carries only the file's path and
// details, so the upload has to come first.
const j::RecordInfo& CreateWorkOrderParamsRemote::Attachment::jsonRecord() {
    using T = Attachment;
    // `type` and `visibility` are integers, whereas `mediaType` is text; a null in one of them
    // drops only its own key.
    static const auto info = j::record<T>(
        "com.velmora.qorsdk.data.core.remote.models.response.workorder.CreateWorkOrderParamsRemote.Attachment",
        j::nullableDefaultNull(&T::description, "description", "Description"),
        j::nullableDefaultNull(&T::name, "name", "Name"),
        j::nullableDefaultNull(&T::path, "path", "Path"),
        j::nullableDefaultNull(&T::type, "type", "Type"),
        j::nullableDefaultNull(&T::mediaType, "mediaType", "MediaType"),
        j::nullableDefaultNull(&T::visibility, "visibility", "Visibility"));
    return info;
}

// Describes the object nested under "Status".
const j::RecordInfo& CreateWorkOrderParamsRemote::Status::jsonRecord() {
    using T = Status;
    // A status without an extended part is written with "Primary" alone, because a null `extended`
    // leaves its key out.
    static const auto info = j::record<T>(
        "com.velmora.qorsdk.data.core.remote.models.response.workorder.CreateWorkOrderParamsRemote.Status",
        j::nullableDefaultNull(&T::primary, "primary", "Primary"),
        j::nullableDefaultNull(&T::extended, "extended", "Extended"));
    return info;
}

// Table of the whole body. The nested members are described by their own tables above, so a new
// key inside one of them belongs there and not here.
const j::RecordInfo& CreateWorkOrderParamsRemote::jsonRecord() {
    using T = CreateWorkOrderParamsRemote;
    // A null member leaves its key out, but an optional that holds an empty value is not null: an
    // `attachments` holding an empty vector differs from an unset one. Most keys are the member
    // name with a capital first letter; the exceptions are `assetId`, sent as "EquipmentId", and
    // `workOrderNumber`, sent as "Number". A member added to the struct takes no part in the JSON
    // until it has an entry here.
    static const auto info = j::record<T>(
        "com.velmora.qorsdk.data.core.remote.models.response.workorder.CreateWorkOrderParamsRemote",
        j::nullableDefaultNull(&T::assetId, "assetId", "EquipmentId"),
        j::nullableDefaultNull(&T::purchaseNumber, "purchaseNumber", "PurchaseNumber"),
        j::nullableDefaultNull(&T::description, "description", "Description"),
        j::nullableDefaultNull(&T::scheduledDate, "scheduledDate", "ScheduledDate"),
        j::nullableDefaultNull(&T::priority, "priority", "Priority"),
        j::nullableDefaultNull(&T::callerName, "callerName", "CallerName"),
        j::nullableDefaultNull(&T::problemCode, "problemCode", "ProblemCode"),
        j::nullableDefaultNull(&T::callDate, "callDate", "CallDate"),
        j::nullableDefaultNull(&T::comment, "comment", "Comment"),
        j::nullableDefaultNull(&T::contractInfo, "contractInfo", "ContractInfo"),
        j::nullableDefaultNull(&T::nte, "nte", "Nte"),
        j::nullableDefaultNull(&T::additionalFields, "additionalFields", "AdditionalFields"),
        j::nullableDefaultNull(&T::issueRequestInfo, "issueRequestInfo", "IssueRequestInfo"),
        j::nullableDefaultNull(&T::currencyId, "currencyId", "CurrencyId"),
        j::nullableDefaultNull(&T::problemSource, "problemSource", "ProblemSource"),
        j::nullableDefaultNull(&T::status, "status", "Status"),
        j::nullableDefaultNull(&T::attachments, "attachments", "Attachments"),
        j::nullableDefaultNull(&T::category, "category", "Category"),
        j::nullableDefaultNull(&T::setupId, "setupId", "SetupId"),
        j::nullableDefaultNull(&T::weatherTypeId, "weatherTypeId", "WeatherTypeId"),
        j::nullableDefaultNull(&T::dispatchSettingsInfo, "dispatchSettingsInfo", "DispatchSettingsInfo"),
        j::nullableDefaultNull(&T::approvalCode, "approvalCode", "ApprovalCode"),
        j::nullableDefaultNull(&T::workOrderNumber, "workOrderNumber", "Number"),
        j::nullableDefaultNull(&T::additionalApprovalCodes, "additionalApprovalCodes", "AdditionalApprovalCodes"));
    return info;
}

}  // namespace qorsdk::remote
