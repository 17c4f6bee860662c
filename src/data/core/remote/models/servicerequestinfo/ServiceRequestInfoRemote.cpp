// Field tables of the service-request information answer and its blocks.
#include "data/core/remote/models/servicerequestinfo/ServiceRequestInfoRemote.h"

namespace qorsdk::remote {

namespace j = qorsdk::json;

// Describes how the nested answer maps to structs, with one table for each block and a root table
// at the end that ties the blocks together. Each table is a static inside its function, set up
// when that function is first called, so none depends on the initialisation order of globals in
// other source files. The static also keeps the returned reference valid after the function ends.
// Most leniency comes from the nullable entries, while the required ids inside list elements and
// blocks can still make a read fail.
const j::RecordInfo& ServiceRequestInfoRemote::IssueChoice::jsonRecord() {
    using T = IssueChoice;
    // A misspelt key in a nullable entry does not fail that entry: it counts as absent and the
    // member stays null. "Currency" and "Priority" are plain texts at this level, unlike the
    // records of the same names further down.
    static const auto info = j::record<T>(
        "com.velmora.qorsdk.data.core.remote.models.response.workorder.servicerequestinfo."
        "ServiceRequestInfoRemote.IssueChoice",
        j::nullableDefaultNull(&T::type, "type", "Type"),
        j::nullableDefaultNull(&T::equipmentType, "equipmentType", "EquipmentType"),
        j::nullableDefaultNull(&T::problem, "problem", "Problem"),
        j::nullableDefaultNull(&T::trade, "trade", "Trade"),
        j::nullableDefaultNull(&T::priority, "priority", "Priority"),
        j::nullableDefaultNull(&T::equipmentEntry, "equipmentEntry", "EquipmentEntry"),
        j::nullableDefaultNull(&T::category, "category", "Category"),
        j::nullableDefaultNull(&T::comments, "comments", "Comments"),
        j::nullableDefaultNull(&T::troubleshootingMessage, "troubleshootingMessage", "TroubleshootingMessage"),
        j::nullableDefaultNull(&T::currency, "currency", "Currency"),
        j::nullableDefaultNull(&T::approvalCode, "approvalCode", "ApprovalCode"),
        j::nullableDefaultNull(&T::isRequireAttachment, "isRequireAttachment", "RequireAttachment"),
        j::nullableDefaultNull(&T::isRequireEquipment, "isRequireEquipment", "RequireEquipment"),
        j::nullableDefaultNull(&T::providerRank, "providerRank", "ProviderRank"),
        j::nullableDefaultNull(&T::additionalFields, "additionalFields", "AdditionalFields"),
        j::nullableDefaultNull(&T::nte, "nte", "Nte"),
        j::nullableDefaultNull(&T::mediaUrl, "mediaUrl", "LinkToMedia"));
    return info;
}

const j::RecordInfo& ServiceRequestInfoRemote::SetupRequestConfirm::jsonRecord() {
    using T = SetupRequestConfirm;
    // These flags have three states, and an absent key gives null, not false. Test the value as
    // well as the optional: an optional that holds false still converts to true in a condition.
    // The last two keys spell "PO" in capitals where the members have "Po".
    static const auto info = j::record<T>(
        "com.velmora.qorsdk.data.core.remote.models.response.workorder.servicerequestinfo."
        "ServiceRequestInfoRemote.SetupRequestConfirm",
        j::nullableDefaultNull(&T::isChangeableCategory, "isChangeableCategory", "ChangeableCategory"),
        j::nullableDefaultNull(&T::isChangeablePriority, "isChangeablePriority", "ChangeablePriority"),
        j::nullableDefaultNull(&T::isChangeableNte, "isChangeableNte", "ChangeableNte"),
        j::nullableDefaultNull(&T::isChangeableScheduledDate, "isChangeableScheduledDate", "ChangeableScheduledDate"),
        j::nullableDefaultNull(&T::isChangeableProvider, "isChangeableProvider", "ChangeableProvider"),
        j::nullableDefaultNull(&T::isEnablePo, "isEnablePo", "EnablePO"),
        j::nullableDefaultNull(&T::isPoRequired, "isPoRequired", "RequirePO"));
    return info;
}

const j::RecordInfo& ServiceRequestInfoRemote::SetupRequest::jsonRecord() {
    using T = SetupRequest;
    // Two of the keys are the member name without its "is", but isOriginalVendorForRecalls reads a
    // key that starts with "Set", so keys cannot be derived from member names by rule.
    static const auto info = j::record<T>(
        "com.velmora.qorsdk.data.core.remote.models.response.workorder.servicerequestinfo."
        "ServiceRequestInfoRemote.SetupRequest",
        j::nullableDefaultNull(&T::isNteToZeroForRecalls, "isNteToZeroForRecalls", "NteToZeroForRecalls"),
        j::nullableDefaultNull(&T::isOriginalVendorForRecalls, "isOriginalVendorForRecalls",
                               "SetOriginalVendorForRecalls"),
        j::nullableDefaultNull(&T::isEnableEquipment, "isEnableEquipment", "EnableEquipment"));
    return info;
}

const j::RecordInfo& ServiceRequestInfoRemote::SetupGeneral::jsonRecord() {
    using T = SetupGeneral;
    // The key here is the plural "RequireAttachments"; the issue choice has its own flag under the
    // singular "RequireAttachment". They are separate values at different levels.
    static const auto info = j::record<T>(
        "com.velmora.qorsdk.data.core.remote.models.response.workorder.servicerequestinfo."
        "ServiceRequestInfoRemote.SetupGeneral",
        j::nullableDefaultNull(&T::isAllowAddingAttachments, "isAllowAddingAttachments", "AllowAddingAttachments"),
        j::nullableDefaultNull(&T::isRequireAttachments, "isRequireAttachments", "RequireAttachments"));
    return info;
}

const j::RecordInfo& ServiceRequestInfoRemote::UserSettings::jsonRecord() {
    using T = UserSettings;
    // The limit is held as a float, which is exact for whole numbers only up to 16777216; 16777217
    // would be stored as 16777216. The issue choice keeps its "Nte" as text, so comparing the two
    // needs a conversion first.
    static const auto info = j::record<T>(
        "com.velmora.qorsdk.data.core.remote.models.response.workorder.servicerequestinfo."
        "ServiceRequestInfoRemote.UserSettings",
        j::nullableDefaultNull(&T::maximumNteAmount, "maximumNteAmount", "MaximumNteAmount"));
    return info;
}

const j::RecordInfo& ServiceRequestInfoRemote::Category::jsonRecord() {
    using T = Category;
    // The id is optional here, so a category such as {"Name": "Repair"} reads with a null id. Code
    // that looks up a category by id has to allow for that.
    static const auto info = j::record<T>(
        "com.velmora.qorsdk.data.core.remote.models.response.workorder.servicerequestinfo."
        "ServiceRequestInfoRemote.Category",
        j::nullableDefaultNull(&T::id, "id", "Id"),
        j::nullableDefaultNull(&T::name, "name", "Name"));
    return info;
}

const j::RecordInfo& ServiceRequestInfoRemote::Priority::jsonRecord() {
    using T = Priority;
    // With a required id, {"Name": "High"} is rejected here, although the same object would read
    // as a category. One such element is enough to fail the answer.
    static const auto info = j::record<T>(
        "com.velmora.qorsdk.data.core.remote.models.response.workorder.servicerequestinfo."
        "ServiceRequestInfoRemote.Priority",
        j::required(&T::id, "id", "Id"),
        j::nullableDefaultNull(&T::name, "name", "Name"),
        j::nullableDefaultNull(&T::scheduledDate, "scheduledDate", "ScheduledDate"),
        j::nullableDefaultNull(&T::eta, "eta", "Eta"));
    return info;
}

const j::RecordInfo& ServiceRequestInfoRemote::Currency::jsonRecord() {
    using T = Currency;
    // The block as a whole may be null, but once it is an object it needs its id: "Currency": null
    // reads, "Currency": {} does not.
    static const auto info = j::record<T>(
        "com.velmora.qorsdk.data.core.remote.models.response.workorder.servicerequestinfo."
        "ServiceRequestInfoRemote.Currency",
        j::required(&T::id, "id", "Id"),
        j::nullableDefaultNull(&T::alphabeticalCode, "alphabeticalCode", "AlphabeticalCode"));
    return info;
}

const j::RecordInfo& ServiceRequestInfoRemote::jsonRecord() {
    using T = ServiceRequestInfoRemote;
    // Every entry at this level is nullable, so an empty object reads as an answer with all
    // members null. Required keys still apply deeper down: each element of "Providers" needs its
    // "Id", as does each additional field inside the issue choice. A missing list is null and an
    // empty array is an empty list, so check the optional before looping.
    static const auto info = j::record<T>(
        "com.velmora.qorsdk.data.core.remote.models.response.workorder.servicerequestinfo."
        "ServiceRequestInfoRemote",
        j::nullableDefaultNull(&T::issueChoice, "issueChoice", "IssueChoice"),
        j::nullableDefaultNull(&T::providers, "providers", "Providers"),
        j::nullableDefaultNull(&T::providersNotFoundMessage, "providersNotFoundMessage", "ProvidersNotFoundMessage"),
        j::nullableDefaultNull(&T::callerName, "callerName", "CallerName"),
        j::nullableDefaultNull(&T::scheduledDateOffsetFromCallDate, "scheduledDateOffsetFromCallDate",
                               "ScheduledDateOffsetFromCallDate"),
        j::nullableDefaultNull(&T::assetsInfo, "assetsInfo", "AssetsInfo"),
        j::nullableDefaultNull(&T::setupRequestConfirm, "setupRequestConfirm", "SetupRequestConfirm"),
        j::nullableDefaultNull(&T::setupRequest, "setupRequest", "SetupRequest"),
        j::nullableDefaultNull(&T::setupGeneral, "setupGeneral", "SetupGeneral"),
        j::nullableDefaultNull(&T::categories, "categories", "Categories"),
        j::nullableDefaultNull(&T::priorities, "priorities", "Priorities"),
        j::nullableDefaultNull(&T::currency, "currency", "Currency"),
        j::nullableDefaultNull(&T::userSettings, "userSettings", "UserSettings"));
    return info;
}

}  // namespace qorsdk::remote
