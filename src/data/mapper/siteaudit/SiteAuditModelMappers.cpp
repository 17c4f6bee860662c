/*
 * Turns stored and server records of an audit into the values the host sees, and a few host values
 * back into records, by building a new object on each call. A mapper for a nested record is held
 * by value in the mapper of its parent, which runs it over whole lists through
 * convertSiteAuditList, so a check item pulls in its comments, their attachments, templates and
 * work orders in one call. Most conversions copy fields; the ones that decide something are the
 * rating value, the impact flags, the quantity and the MIME type. No call depends on an earlier
 * one. Many results are filled by position, so the argument order must follow the field order of
 * the target type.
 */
#include "data/mapper/siteaudit/SiteAuditModelMappers.h"

#include <utility>

#include "domain/siteaudit/SiteAuditMimeType.h"
#include "tools/TextCase.h"

namespace qorsdk {

namespace {

// The impact classes the public model flags: the lower-cased impact equals the lower-cased
// class name, so "VETO" is a veto and "Veto " is not.
bool isImpactOfClass(const std::string& impact, std::u16string_view lowerClassName) {
    // The stored text alone is lower-cased here, so the class name passed in must already be lower
    // case: u"Veto" would never match.
    return lowerCaseUtf16(impact) == lowerClassName;
}

// Picks the public rating by the alternative the stored variant holds. Numeric and percentage
// ratings carry their number over; the others have no payload and use the shared instance of their
// class. The final branch takes whatever is not named before it, so a new stored alternative would
// come out as Untouched without a compile error until it gets its own branch.
RatingValue publicRatingValue(const RatingValueData& stored) {
    // The visitor names RatingValue as its return type because std::visit needs one common type
    // from all branches, and the branches build different ones.
    return std::visit(
        [](const auto& v) -> RatingValue {
            using V = std::decay_t<decltype(v)>;
            // V is decayed because v is a const reference. Compared undecayed, no is_same_v test
            // would hold and every rating would end as Untouched.
            if constexpr (std::is_same_v<V, RatingValueData::Numeric>) return RatingValue::Numeric{v.number};
            else if constexpr (std::is_same_v<V, RatingValueData::Percentage>) return RatingValue::Percentage{v.percent};
            else if constexpr (std::is_same_v<V, RatingValueData::NA>) return RatingValue::NA::shared();
            else if constexpr (std::is_same_v<V, RatingValueData::Fail>) return RatingValue::Fail::shared();
            else if constexpr (std::is_same_v<V, RatingValueData::Checked>) return RatingValue::Checked::shared();
            else if constexpr (std::is_same_v<V, RatingValueData::Good>) return RatingValue::Good::shared();
            else if constexpr (std::is_same_v<V, RatingValueData::Great>) return RatingValue::Great::shared();
            else return RatingValue::Untouched::shared();
        },
        stored.variant());
}

// The work-order template and its public model share every field but the stored ids; nested
// records of the same name have the same fields on both sides.
template <class To, class From>
To convertWorkOrderTemplate(const From& from) {
    using ToAdditionalField = typename decltype(To::additionalFields)::value_type;
    using ToAttachment = typename decltype(To::attachments)::value_type;
    using ToApprovalCode = typename decltype(To::additionalApprovalCodes)::value_type;
    // Element types are taken from To, which lets one body serve both directions. This lambda
    // fills both lists of name and value pairs below.
    const auto field = [](const auto& f) { return ToAdditionalField{f.name, f.value}; };
    // The ids of the template itself are not touched here and keep the defaults of To. A caller
    // that needs one sets it on the result, as WorkOrderTemplateMapper::map does with id.
    To to;
    to.assetId = from.assetId;
    to.purchaseNumber = from.purchaseNumber;
    to.description = from.description;
    to.scheduledDate = from.scheduledDate;
    to.priority = from.priority;
    to.callerName = from.callerName;
    to.problemCode = from.problemCode;
    to.callDate = from.callDate;
    to.comment = from.comment;
    // The braces fill the nested record by position, as do those for issueRequestInfo and status
    // below. Reordering the fields of either side's type would put values in the wrong place, or
    // stop the build if the types differ.
    to.contractInfo = {from.contractInfo.locationId, from.contractInfo.providerId, from.contractInfo.tradeName};
    to.nte = from.nte;
    to.additionalFields = convertSiteAuditList<ToAdditionalField>(from.additionalFields, field);
    to.interactiveTroubleshootingFields = convertSiteAuditList<ToAdditionalField>(from.interactiveTroubleshootingFields, field);
    to.issueRequestInfo = {from.issueRequestInfo.areaId, from.issueRequestInfo.problemType,
                           from.issueRequestInfo.equipmentType, from.issueRequestInfo.extendedAreaName};
    to.currencyId = from.currencyId;
    to.problemSource = from.problemSource;
    to.status = {from.status.primary, from.status.extended};
    to.attachmentsForUpload = from.attachmentsForUpload;
    // Unlike the template's own ids, the attachment's id, template id and server id travel in both
    // directions.
    to.attachments = convertSiteAuditList<ToAttachment>(from.attachments, [](const auto& a) {
        return ToAttachment{a.id,         a.workOrderTemplateId, a.serverId,    a.fileName, a.filePath,
                            a.remoteName, a.mimeType,            a.description, a.url,      a.urlResized};
    });
    to.category = from.category;
    to.setupId = from.setupId;
    to.weatherTypeId = from.weatherTypeId;
    to.weatherTypeName = from.weatherTypeName;
    to.selection = from.selection;
    to.recallWorkOrderSelection = from.recallWorkOrderSelection;
    to.additionalApprovalCodes = convertSiteAuditList<ToApprovalCode>(
        from.additionalApprovalCodes, [](const auto& c) { return ToApprovalCode{c.title, c.value}; });
    to.glCode = from.glCode;
    to.providerEmails = from.providerEmails;
    to.workOrderNumber = from.workOrderNumber;
    return to;
}

// Statistic attachments of work orders and comments alike.
std::vector<StatisticItemAttachment> statisticAttachments(const StatisticItemAttachmentMapper& mapper,
                                                          const std::vector<StatisticItemAttachmentData>& attachments) {
    // The lambda may hold the mapper by reference because the conversion has finished before this
    // function returns.
    return convertSiteAuditList<StatisticItemAttachment>(attachments, [&mapper](const auto& a) { return mapper.map(a); });
}

}  // namespace

AuditCheckItem::StatisticItemShort StatisticItemShortMapper::map(const StatisticItemShortData& item) const {
    // Filled by position: the three counters for work orders, comments and attachments stand side
    // by side, so a swap among them could compile unnoticed.
    return {item.id,          item.auditCheckItemId, item.date,          item.status,           item.statusNumeric,
            item.isUseNumericRatingSystem, item.workOrderCount, item.commentsCount, item.attachmentsCount,
            item.quantityCount, item.score,          item.system,        item.range};
}

WorkOrderAttachmentInfo WorkOrderAttachmentMapper::map(const WorkOrderAttachmentInfoData& info) const {
    return {info.id, info.description, info.name, info.timeStamp, info.uri, info.urlResized};
}

ExistedWorkOrderMapper::ExistedWorkOrderMapper(WorkOrderAttachmentMapper attachmentMapper)
    : attachmentMapper_(attachmentMapper) {}

// Flattens the nested trade and problem of the server record into single fields. The attachments
// and the check item id come as separate arguments and are taken as given, without a check that
// they belong to this work order.
ExistedWorkOrder::Uploaded ExistedWorkOrderMapper::map(const WorkOrderData& workOrder,
                                                       const std::vector<WorkOrderAttachmentInfoData>& attachments,
                                                       const std::string& checkItemId) const {
    ExistedWorkOrder::Uploaded out;
    out.serverId = workOrder.id;
    out.checkItemId = checkItemId;
    out.priority = workOrder.subscriberPriorityName;
    out.trade = workOrder.trade.trade;
    out.scheduledDate = workOrder.scheduleDate;
    out.description = workOrder.problem.description;
    out.category = workOrder.categoryName;
    out.problemCode = workOrder.problem.code;
    out.tradeId = workOrder.trade.id;
    out.attachments = convertSiteAuditList<WorkOrderAttachmentInfo>(attachments, [this](const auto& a) { return attachmentMapper_.map(a); });
    return out;
}

ExistedWorkOrder ExistedWorkOrderMapper::mapStored(const ExistedWorkOrderData& stored) const {
    // getIf gives a null pointer when the record holds another alternative, so this branch both
    // tests and reads it. The work order then has just its two ids, with nullptr in the place of
    // the failure.
    if (const auto* notUploaded = stored.getIf<ExistedWorkOrderData::NotUploaded>()) {
        return ExistedWorkOrder::NotUploaded{notUploaded->serverId, notUploaded->checkItemId, nullptr};
    }
    // Past the early return the record is expected to be Uploaded. A further alternative would
    // need its own branch before this line.
    const auto& uploaded = stored.get<ExistedWorkOrderData::Uploaded>();
    ExistedWorkOrder::Uploaded out;
    out.serverId = uploaded.serverId;
    out.checkItemId = uploaded.checkItemId;
    out.priority = uploaded.priority;
    out.trade = uploaded.trade;
    out.scheduledDate = uploaded.scheduledDate;
    out.description = uploaded.description;
    out.category = uploaded.category;
    out.problemCode = uploaded.problemCode;
    out.tradeId = uploaded.tradeId;
    out.attachments =
        convertSiteAuditList<WorkOrderAttachmentInfo>(uploaded.attachments, [this](const auto& a) { return attachmentMapper_.map(a); });
    return out;
}

CommentAttachment CommentAttachmentMapper::map(const CommentAttachmentData& a) const {
    return {a.id, a.commentId, a.serverId, a.fileName, a.filePath, a.remoteName, a.mimeType, a.url, a.urlResized};
}

// Mirror of map with the same nine fields in the same order, so a comment attachment survives the
// trip there and back. A field added to one direction has to be added to the other.
CommentAttachmentData CommentAttachmentMapper::mapToData(const CommentAttachment& a) const {
    return {a.id, a.commentId, a.serverId, a.fileName, a.filePath, a.remoteName, a.mimeType, a.url, a.urlResized};
}

CheckItemCommentMapper::CheckItemCommentMapper(CommentAttachmentMapper attachmentMapper) : attachmentMapper_(attachmentMapper) {}

CheckItemComment CheckItemCommentMapper::map(const CheckItemCommentData& comment) const {
    CheckItemComment out;
    out.id = comment.id;
    out.auditCheckItemId = comment.auditCheckItemId;
    out.serverId = comment.serverId;
    out.description = comment.description;
    out.persistent = comment.persistent;
    out.date = comment.date;
    // The test guards the dereference and keeps two cases apart: a list that is present but empty
    // comes out present and empty.
    if (comment.commentAttachments) {
        out.commentAttachments = convertSiteAuditList<CommentAttachment>(
            *comment.commentAttachments, [this](const auto& a) { return attachmentMapper_.map(a); });
    }
    out.userName = comment.userName;
    return out;
}

WorkOrderTemplate WorkOrderTemplateMapper::map(const WorkOrderTemplateData& data) const {
    WorkOrderTemplate out = convertWorkOrderTemplate<WorkOrderTemplate>(data);
    out.id = data.id;
    return out;
}

// Leaves out the id that map copies, so mapping a template out and back does not restore the
// identity of its stored row.
WorkOrderTemplateData WorkOrderTemplateMapper::mapToData(const WorkOrderTemplate& model) const {
    return convertWorkOrderTemplate<WorkOrderTemplateData>(model);
}

// The four mappers are copied into members, so the arguments need not outlive the constructor.
AuditCheckItemMapper::AuditCheckItemMapper(StatisticItemShortMapper statisticItemShortMapper,
                                           CheckItemCommentMapper commentMapper,
                                           WorkOrderTemplateMapper workOrderTemplateMapper,
                                           ExistedWorkOrderMapper existedWorkOrderMapper)
    : statisticItemShortMapper_(statisticItemShortMapper),
      commentMapper_(commentMapper),
      workOrderTemplateMapper_(workOrderTemplateMapper),
      existedWorkOrderMapper_(existedWorkOrderMapper) {}

// Joins one stored item with templates the caller has loaded separately. They are not matched
// against the item here, so the caller must pass those of this very item.
AuditCheckItem AuditCheckItemMapper::map(const AuditCheckItemData& item,
                                         const std::vector<WorkOrderTemplateData>& workOrderTemplates) const {
    AuditCheckItem out;
    out.auditCheckItemId = item.auditCheckItemId;
    out.name = item.name;
    out.description = item.description;
    out.passThreshold = item.passThreshold;
    out.ratingValue = publicRatingValue(item.ratingValue);
    // The rating system is not copied but looked up again by its value, so stored and public
    // entries must agree on these values.
    out.ratingSystem = findAuditCheckItemRatingSystem(value(item.ratingSystem));
    // A quantity without a unit is no quantity, whatever its number.
    if (item.quantity && !item.quantity->first.empty()) {
        // A zero with a unit still counts: ("kg", 0) gives Exist, while ("", 5) and an absent pair
        // leave the quantity at the model's default.
        out.quantity = AuditCheckItem::Quantity::Exist{item.quantity->first, item.quantity->second};
    }
    out.date = item.date;
    out.range = item.range;
    // The impact text is reduced to two flags, and at most one can be set: "IGNORE" sets the
    // second, and any other text leaves both false.
    out.isImpactVeto = isImpactOfClass(item.impact, u"veto");
    out.isImpactIgnore = isImpactOfClass(item.impact, u"ignore");
    out.isUnlisted = item.isUnlisted;
    out.comments = convertSiteAuditList<CheckItemComment>(item.comments, [this](const auto& c) { return commentMapper_.map(c); });
    out.workOrderTemplates = convertSiteAuditList<WorkOrderTemplate>(
        workOrderTemplates, [this](const auto& t) { return workOrderTemplateMapper_.map(t); });
    out.shortStatisticItems = convertSiteAuditList<AuditCheckItem::StatisticItemShort>(
        item.shortStatisticItems, [this](const auto& s) { return statisticItemShortMapper_.map(s); });
    out.existedWorkOrders = convertSiteAuditList<ExistedWorkOrder>(
        item.existedWorkOrders, [this](const auto& w) { return existedWorkOrderMapper_.mapStored(w); });
    return out;
}

Audit AuditInfoMapper::map(const AuditData& a) const {
    // Seventeen fields by position, with the address before the state and zip.
    return {a.auditInfoId, a.serverId, a.locationId,  a.locationName, a.storeId,        a.city,
            a.address,     a.state,    a.zip,         a.country,      a.templateId,     a.templateName,
            a.emails,      a.isSendOnEmails, a.startDate, a.timeZone, a.itemsCount};
}

CommonAttachmentData AuditAttachmentMapper::mapToData(const AuditAttachment& attachment) const {
    CommonAttachmentData out;
    out.fileName = attachment.fileName;
    out.filePath = attachment.filePath;
    out.mimeType = attachment.mimeType;
    out.fileData = attachment.fileData;
    out.url = attachment.url;
    out.urlResized = attachment.urlResized;
    return out;
}

// Nothing is copied into fileData, so the file has to be found through its path or URLs.
CommonAttachmentData AuditAttachmentMapper::mapToCommonAttachmentData(const WorkOrderAttachment& attachment) const {
    CommonAttachmentData out;
    out.id = attachment.id;
    // The text field has no absent form here: server id 4711 becomes "4711", and both a missing id
    // and an id of 0 become "0".
    out.woAttachmentId = std::to_string(attachment.serverId.value_or(0));
    out.fileName = attachment.fileName;
    out.filePath = attachment.filePath;
    out.description = attachment.description;
    out.remoteName = attachment.remoteName;
    out.mimeType = attachment.mimeType;
    out.isPosted = true;
    out.url = attachment.url;
    out.urlResized = attachment.urlResized;
    return out;
}

CompletedSiteAudit CompletedSiteAuditMapper::map(const CompletedSiteAuditData& audit) const {
    const auto& l = audit.location;
    // Location has its own field order, with the address after the zip, unlike the audit above.
    // template_ ends in an underscore because template is a C++ keyword.
    return {audit.id,
            audit.startDate,
            audit.endDate,
            audit.locationName,
            CompletedSiteAudit::Location{l.id, l.storeId, l.name, l.city, l.state, l.zip, l.address, l.country},
            audit.template_,
            audit.userName,
            audit.status,
            audit.unauditedItems};
}

StatisticItemAttachment StatisticItemAttachmentMapper::map(const StatisticItemAttachmentData& a) const {
    // The file name is used twice, as the source of the MIME type and as the last field.
    return {a.id, a.serverId, a.url, getMimeType(a.fileName), a.fileName};
}

StatisticItemCommentMapper::StatisticItemCommentMapper(StatisticItemAttachmentMapper attachmentMapper)
    : attachmentMapper_(attachmentMapper) {}

StatisticItemComment StatisticItemCommentMapper::map(const StatisticItemCommentData& c) const {
    return {c.id,   c.serverId,    c.statisticItemId, c.auditCheckItemId,
            c.date, c.description, statisticAttachments(attachmentMapper_, c.attachments)};
}

StatisticItemWorkOrderMapper::StatisticItemWorkOrderMapper(StatisticItemAttachmentMapper attachmentMapper)
    : attachmentMapper_(attachmentMapper) {}

StatisticItemWorkOrder StatisticItemWorkOrderMapper::map(const StatisticItemWorkOrderData& w) const {
    return {w.id,       w.serverId,     w.statisticItemId, w.auditCheckItemId, w.description,
            w.priority, w.scheduleDate, w.problemCode,     statisticAttachments(attachmentMapper_, w.attachments)};
}

StatisticItemQuantity StatisticItemQuantityMapper::map(const StatisticItemQuantityData& q) const {
    return {q.id, q.serverId, q.statisticItemId, q.auditCheckItemId, q.currency, q.value};
}

StatisticItemComponentsMapper::StatisticItemComponentsMapper(StatisticItemCommentMapper commentMapper,
                                                             StatisticItemQuantityMapper quantityMapper,
                                                             StatisticItemWorkOrderMapper workOrderMapper)
    : commentMapper_(commentMapper), quantityMapper_(quantityMapper), workOrderMapper_(workOrderMapper) {}

StatisticItemComponents StatisticItemComponentsMapper::map(const StatisticItemComponentsData& components) const {
    StatisticItemComponents out;
    out.workOrders = convertSiteAuditList<StatisticItemWorkOrder>(components.workOrders,
                                                               [this](const auto& w) { return workOrderMapper_.map(w); });
    out.comments = convertSiteAuditList<StatisticItemComment>(components.comments,
                                                          [this](const auto& c) { return commentMapper_.map(c); });
    // Checked before the dereference; without a stored quantity the result keeps its default.
    if (components.quantity) out.quantity = quantityMapper_.map(*components.quantity);
    return out;
}

SearchHistoryItem SearchHistoryItemMapper::map(const SearchHistoryItemData& item) const {
    return {item.userId, item.date, item.text};
}

// Assigned by name on purpose: positional braces, as used by the mappers around it, could put one
// counter into the field of another.
AuditCheckList AuditCheckListMapper::map(const AuditCheckListData& l) const {
    AuditCheckList out;
    out.checkListId = l.checkListId;
    out.name = l.name;
    out.restOfCheckItems = l.restOfCheckItems;
    out.serverId = l.serverId;
    out.countCheckItems = l.countCheckItems;
    out.sortOrder = l.sortOrder;
    out.isUnlisted = l.isUnlisted;
    return out;
}

AuditAreaMapper::AuditAreaMapper(AuditCheckListMapper checkListMapper) : checkListMapper_(checkListMapper) {}

// An area without check lists gives an empty list, not a missing one.
AuditArea AuditAreaMapper::map(const AuditAreaData& area) const {
    return {area.auditAreaId, area.name,
            convertSiteAuditList<AuditCheckList>(area.checkLists, [this](const auto& l) { return checkListMapper_.map(l); }),
            area.sortOrder};
}

}  // namespace qorsdk
