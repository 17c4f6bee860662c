// The work-order creation body of a prepared work order, and the check lists and check items of
// the audit upload body.
#include "data/repositories/siteaudit/AuditUploadMappers.h"

#include "tools/TextBlank.h"

namespace qorsdk {

namespace audit_upload_mappers {

using Field = WorkOrderTemplateData::AdditionalField;
using CheckItemBody = remote::PostAuditParamsRemote::Area::CheckList::CheckItem;

// The attachment kind and visibility the service expects for a file of a new work order.
constexpr std::int32_t kWorkOrderAttachmentType = 2;
constexpr std::int32_t kWorkOrderAttachmentVisibility = 1;
// The score an open audit sends for a not-applicable item.
constexpr std::int32_t kNotApplicableScore = -1;

// Name and value are carried over in order; empty values are kept, not filtered.
std::vector<remote::CreateWorkOrderParamsRemote::AdditionalField> fieldsBody(const std::vector<Field>& fields) {
    std::vector<remote::CreateWorkOrderParamsRemote::AdditionalField> out;
    out.reserve(fields.size());
    for (const Field& field : fields) out.push_back({.name = field.name, .value = field.value});
    return out;
}

// The score depends on the rating and on whether the audit is in site planning. Not applicable
// gives -1 in planning and no score otherwise; untouched gives no score in planning, but the
// stored score otherwise. Any other rating sends the stored score in both cases.
std::optional<std::int32_t> scoreOf(const AuditCheckItemData& item, bool isSitePlanningStatus) {
    if (item.ratingValue.is<RatingValueData::NA>())
        return isSitePlanningStatus ? std::optional<std::int32_t>(kNotApplicableScore) : std::nullopt;
    // Outside planning an untouched item falls through and sends its stored score.
    if (item.ratingValue.is<RatingValueData::Untouched>() && isSitePlanningStatus) return std::nullopt;
    return item.score;
}

// A removed quantity is stored as a blank unit with the value 0 and is not sent.
std::optional<CheckItemBody::Quantity> quantityOf(const AuditCheckItemData& item) {
    if (!item.quantity) return std::nullopt;
    const auto& [unit, value] = *item.quantity;
    // Both conditions are needed: 0 with the unit "kg" is still sent, and so is 5 with a blank
    // unit.
    if (value == 0 && isBlank(unit)) return std::nullopt;
    return CheckItemBody::Quantity{.id = item.quantityId, .unit = unit, .value = value};
}

// Keeps the difference between no attachment list and an empty one: an absent list stays absent,
// while a present list with no entries is sent as an empty list.
CheckItemBody::Issue issueOf(const CheckItemCommentData& comment) {
    std::optional<std::vector<CheckItemBody::Issue::Attachment>> attachments;
    if (comment.commentAttachments) {
        // The optional has to hold a vector before reserve and push_back may be used on it.
        attachments.emplace();
        attachments->reserve(comment.commentAttachments->size());
        for (const CommentAttachmentData& a : *comment.commentAttachments)
            attachments->push_back({.fileName = a.fileName, .id = a.id, .remoteName = a.remoteName});
    }
    return {.attachments = std::move(attachments),
            .date = comment.date,
            .description = comment.description,
            .id = comment.id,
            .persistent = comment.persistent,
            .userName = comment.userName};
}

}  // namespace audit_upload_mappers

// ---- work-order creation body

remote::CreateWorkOrderParamsRemote WorkOrderTemplateParamsMapper::map(const WorkOrderTemplateData& t) const {
    using Body = remote::CreateWorkOrderParamsRemote;
    Body body;
    body.assetId = t.assetId;
    body.purchaseNumber = t.purchaseNumber;
    // The body's description is composed text, not the template's own description, which becomes
    // only one part of it.
    body.description = getDescription(t.issueRequestInfo, t.description, t.problemCode, t.recallWorkOrderSelection,
                                      t.additionalFields, t.interactiveTroubleshootingFields);
    body.scheduledDate = t.scheduledDate;
    body.priority = t.priority;
    body.callerName = t.callerName;
    body.problemCode = t.problemCode;
    body.callDate = t.callDate;
    body.comment = t.comment;
    body.contractInfo = Body::ContractInfo{.locationId = t.contractInfo.locationId,
                                           .providerId = t.contractInfo.providerId,
                                           .tradeName = t.contractInfo.tradeName};
    body.nte = t.nte;
    // Only one of the two field lists is sent as structured data, and troubleshooting fields win.
    // With 2 troubleshooting and 3 additional fields the body carries the 2, while the composed
    // description above names all 5.
    body.additionalFields = audit_upload_mappers::fieldsBody(
        t.interactiveTroubleshootingFields.empty() ? t.additionalFields : t.interactiveTroubleshootingFields);
    body.issueRequestInfo = Body::IssueRequestInfo{.areaId = t.issueRequestInfo.areaId,
                                                   .problemType = t.issueRequestInfo.problemType,
                                                   .equipmentType = t.issueRequestInfo.equipmentType,
                                                   .extendedAreaName = t.issueRequestInfo.extendedAreaName};
    body.currencyId = t.currencyId;
    body.problemSource = t.problemSource;
    body.status = Body::Status{.primary = t.status.primary, .extended = t.status.extended};
    // Set even when the template has no attachments, so the body then holds an empty list instead
    // of an absent one.
    body.attachments.emplace();
    body.attachments->reserve(t.attachments.size());
    for (const WorkOrderTemplateData::Attachment& a : t.attachments)
        body.attachments->push_back({.description = a.description,
                                     .name = a.fileName,
                                     .path = a.remoteName,
                                     .type = audit_upload_mappers::kWorkOrderAttachmentType,
                                     .mediaType = a.mimeType,
                                     .visibility = audit_upload_mappers::kWorkOrderAttachmentVisibility});
    body.category = t.category;
    body.setupId = t.setupId;
    body.weatherTypeId = t.weatherTypeId;
    // From here on the fields are set only when there is something to send; a blank text leaves
    // the optional part of the body unset.
    if (!isBlank(t.providerEmails))
        body.dispatchSettingsInfo = Body::DispatchSettingsInfo{.providerEmails = t.providerEmails};
    if (!isBlank(t.glCode)) body.approvalCode = t.glCode;
    if (!isBlank(t.workOrderNumber)) body.workOrderNumber = t.workOrderNumber;
    // The codes are keyed by title. Without codes the map is left unset rather than sent empty.
    if (!t.additionalApprovalCodes.empty()) {
        LinkedMap<std::string, std::string> codes;
        for (const WorkOrderTemplateData::AdditionalApprovalCode& code : t.additionalApprovalCodes)
            codes.put(code.title, code.value);
        body.additionalApprovalCodes = std::move(codes);
    }
    return body;
}

// Builds the text in a fixed order: area name, problem type, equipment type, problem code,
// troubleshooting fields, additional fields, description, recall selection. For example, area
// "Kitchen", type "Leak", no equipment, code "P1", one field A with value 1 and description
// "Drips" give "Kitchen / Leak / P1 / A: 1 / Drips".
std::string WorkOrderTemplateParamsMapper::getDescription(
    const WorkOrderTemplateData::IssueRequestInfo& issueRequestInfo, const std::string& description,
    const std::string& problemCode, const std::string& recallWorkOrderSelection,
    const std::vector<WorkOrderTemplateData::AdditionalField>& additionalFields,
    const std::vector<WorkOrderTemplateData::AdditionalField>& interactiveTroubleshootingFields) {
    static constexpr const char* kSeparator = " / ";
    std::string builder = issueRequestInfo.extendedAreaName;
    // Pointers are used so that the loop does not copy the strings; the order in the list is the
    // order in the text.
    for (const std::string* part : {&issueRequestInfo.problemType, &issueRequestInfo.equipmentType, &problemCode}) {
        // The separator needs text on both sides, so empty parts leave neither a leading nor a
        // doubled one: "", "Leak", "", "P1" becomes "Leak / P1".
        if (!builder.empty() && !part->empty()) builder += kSeparator;
        builder += *part;
    }
    for (const auto* fields : {&interactiveTroubleshootingFields, &additionalFields}) {
        // Joins this list to the text before it. Separators between the fields of one list are
        // added by addAdditionalFields, and an empty list adds nothing at all.
        if (!builder.empty() && !fields->empty()) builder += kSeparator;
        addAdditionalFields(builder, *fields);
    }
    // The description is always set apart, also at the start of the text.
    if (!description.empty()) builder.append(kSeparator).append(description);
    // Appended directly, with no separator, unlike the parts before it.
    if (!isBlank(recallWorkOrderSelection)) builder += recallWorkOrderSelection;
    return builder;
}

// Appends to the caller's text and writes no separator before the first field or after the last,
// so the caller has to join the list to what precedes it. Fields A=1 and B=2 add "A: 1 / B: 2".
void WorkOrderTemplateParamsMapper::addAdditionalFields(
    std::string& builder, const std::vector<WorkOrderTemplateData::AdditionalField>& fields) {
    for (std::size_t i = 0; i < fields.size(); ++i) {
        builder.append(fields[i].name).append(": ").append(fields[i].value);
        // The same separator text as kSeparator in getDescription; a change to one has to be made
        // in the other to keep the description uniform.
        if (i + 1 != fields.size()) builder += " / ";
    }
}

// ---- audit upload body

remote::PostAuditParamsRemote::Area::CheckList::CheckItem AuditCheckItemRemoteParamsMapper::map(
    const AuditCheckItemData& item, const std::vector<WorkOrderLink>& workOrderLinks, bool isSitePlanningStatus) const {
    // Each comment of the item becomes one issue, in the same order; countAuditUploadIssues later
    // counts these entries.
    std::vector<audit_upload_mappers::CheckItemBody::Issue> issues;
    issues.reserve(item.comments.size());
    for (const CheckItemCommentData& comment : item.comments) issues.push_back(audit_upload_mappers::issueOf(comment));
    // Links are matched by the item's local id, whereas the body sends its server id. An item may
    // have several work orders: links (7, 100), (8, 101), (7, 102) give item 7 the ids 100 and
    // 102, in link order. No match gives an empty list.
    std::vector<std::int32_t> workOrderIds;
    for (const auto& [checkItemId, workOrderId] : workOrderLinks)
        if (checkItemId == item.auditCheckItemId) workOrderIds.push_back(workOrderId);
    return {.id = item.serverId,
            .checkListItemImpact = item.impact,
            .date = item.date,
            .description = item.description,
            .issues = std::move(issues),
            .name = item.name,
            .passThreshold = item.passThreshold,
            .quantity = audit_upload_mappers::quantityOf(item),
            .range = item.range,
            .score = audit_upload_mappers::scoreOf(item, isSitePlanningStatus),
            .system = value(item.ratingSystem),
            .unlisted = false,
            .workOrderIds = std::move(workOrderIds)};
}

// Maps the items in the order given and passes the links and the planning flag on unchanged, so
// the filtering and scoring rules stay in the item mapper. A check list without items is still
// mapped, with an empty item list.
remote::PostAuditParamsRemote::Area::CheckList AuditCheckListRemoteParamsMapper::map(
    const AuditCheckListData& checkList, const std::vector<AuditCheckItemData>& checkItems,
    const std::vector<WorkOrderLink>& workOrderLinks, bool isSitePlanningStatus) const {
    std::vector<audit_upload_mappers::CheckItemBody> items;
    items.reserve(checkItems.size());
    for (const AuditCheckItemData& item : checkItems)
        items.push_back(checkItemMapper_.map(item, workOrderLinks, isSitePlanningStatus));
    return {.id = checkList.serverId,
            .checkListItems = std::move(items),
            .name = checkList.name,
            .sortOrder = checkList.sortOrder,
            .isUnlisted = checkList.isUnlisted};
}

// Totals the issues over all areas, check lists and items of a body. Items with 2, 0 and 1 issues
// count as 3, wherever they sit.
std::int32_t countAuditUploadIssues(const remote::PostAuditParamsRemote& body) {
    std::int32_t count = 0;
    // The lists at each level are optional, and an absent one counts as zero; the checks below
    // must come before the dereference.
    if (!body.areas) return count;
    for (const auto& area : *body.areas) {
        if (!area.checkLists) continue;
        for (const auto& checkList : *area.checkLists) {
            if (!checkList.checkListItems) continue;
            for (const auto& item : *checkList.checkListItems)
                if (item.issues) count += static_cast<std::int32_t>(item.issues->size());
        }
    }
    return count;
}

}  // namespace qorsdk
