// Field tables of the public site-audit models of the audit tree, comments, attachments, lookups,
// posting results, completed audits and the search history.
#include "data/model/siteaudit/SharedFieldTables.h"
#include "qorsdk/api/siteaudit/AttachmentUrl.h"
#include "qorsdk/api/siteaudit/Audit.h"
#include "qorsdk/api/siteaudit/AuditArea.h"
#include "qorsdk/api/siteaudit/AuditAttachmentForUpdate.h"
#include "qorsdk/api/siteaudit/AuditCheckItem.h"
#include "qorsdk/api/siteaudit/AuditInfoExistence.h"
#include "qorsdk/api/siteaudit/CheckAuditInfo.h"
#include "qorsdk/api/siteaudit/CompletedSiteAudit.h"
#include "qorsdk/api/siteaudit/PostAuditInfo.h"
#include "qorsdk/api/siteaudit/PostCreatedAuditInfo.h"
#include "qorsdk/api/siteaudit/SearchHistoryItem.h"
#include "qorsdk/api/siteaudit/SearchHistoryItemParams.h"
#include "qorsdk/api/siteaudit/UpdateAuditAttachment.h"
#include "qorsdk/api/siteaudit/UploadWorkOrderTemplateInfo.h"
#include "qorsdk/api/siteaudit/WorkOrderTemplateExistence.h"

namespace qorsdk {

namespace j = json;
namespace sa = detail::siteaudit;
// Describes the public site-audit models to the json layer: the audit tree, comments and
// attachments, posting results, completed audits and search history. Most methods list their
// fields with F, which turns one member name into both a pointer and a text. Four others pass T
// and a record name to a helper in the sa namespace, which supplies the field list. Either way the
// table is made once, on the first call, and returned by reference.
#define F(member) j::plain(&T::member, #member)
// Takes a string literal only, since the two parts are joined at compile time: MODEL("Audit") ends
// in "siteaudit.model.Audit".
#define MODEL(Name) "com.velmora.qorsdk.api.features.siteaudit.model." Name

const j::RecordInfo& Audit::jsonRecord() {
    using T = Audit;
    // auditId and serverId are separate entries, so code that reads this table must not take one
    // for the other. The place is copied into flat fields such as city, zip and country, not held
    // as a nested location.
    static const auto info = j::record<T>(MODEL("Audit"),
        F(auditId),
        F(serverId),
        F(locationId),
        F(locationName),
        F(storeId),
        F(city),
        F(address),
        F(state),
        F(zip),
        F(country),
        F(templateId),
        F(templateName),
        F(emails),
        F(isSendOnEmails),
        F(startDate),
        F(timeZone),
        F(itemsCount));
    return info;
}

const j::RecordInfo& AuditArea::jsonRecord() {
    using T = AuditArea;
    static const auto info = j::record<T>(MODEL("AuditArea"), F(auditAreaId), F(name), F(checkLists), F(sortOrder));
    return info;
}

const j::RecordInfo& AuditCheckList::jsonRecord() {
    using T = AuditCheckList;
    // restOfCheckItems and countCheckItems are two stored members. Nothing here keeps them in
    // step, so code that changes one has to take care of the other.
    static const auto info = j::record<T>(MODEL("AuditCheckList"),
        F(checkListId),
        F(name),
        F(restOfCheckItems),
        F(serverId),
        F(countCheckItems),
        F(sortOrder),
        F(isUnlisted));
    return info;
}

const j::RecordInfo& AuditCheckItem::jsonRecord() {
    using T = AuditCheckItem;
    // Unlike AuditCheckList and CheckItemComment, this table has no serverId entry.
    static const auto info = j::record<T>(MODEL("AuditCheckItem"),
        F(auditCheckItemId),
        F(name),
        F(description),
        F(passThreshold),
        F(ratingValue),
        F(ratingSystem),
        F(quantity),
        F(date),
        F(range),
        F(isImpactVeto),
        F(isImpactIgnore),
        F(isUnlisted),
        F(comments),
        F(workOrderTemplates),
        F(shortStatisticItems),
        F(existedWorkOrders));
    return info;
}

const j::RecordInfo& AuditCheckItem::StatisticItemShort::jsonRecord() {
    using T = AuditCheckItem::StatisticItemShort;
    // The fields come from the shared helper, so T must have the members that the helper names. A
    // field added to this struct alone stays out of the table until the helper lists it, and a
    // change there reaches every struct that uses it.
    static const auto info = sa::statisticItemShortFields<T>(MODEL("AuditCheckItem.StatisticItemShort"));
    return info;
}

const j::RecordInfo& AuditCheckItemQuantityExist::jsonRecord() {
    using T = AuditCheckItemQuantityExist;
    // The C++ struct is one flat name, but the record name has three dotted parts,
    // AuditCheckItem.Quantity.Exist. The text is typed by hand and does not follow a rename in
    // C++.
    static const auto info = j::record<T>(MODEL("AuditCheckItem.Quantity.Exist"), F(title), F(value));
    return info;
}

const j::RecordInfo& CheckItemComment::jsonRecord() {
    using T = CheckItemComment;
    // Both id and auditCheckItemId are listed: the first belongs to the comment itself, the second
    // is a separate member. Attachments sit under commentAttachments, a name the other tables here
    // do not use.
    static const auto info = j::record<T>(MODEL("CheckItemComment"),
        F(id),
        F(auditCheckItemId),
        F(serverId),
        F(description),
        F(persistent),
        F(date),
        F(commentAttachments),
        F(userName));
    return info;
}

const j::RecordInfo& CommentAttachment::jsonRecord() {
    using T = CommentAttachment;
    // Passes its own T and name to a shared helper, as the work order attachment below does with a
    // different one; the two field lists are therefore changed in separate places.
    static const auto info = sa::commentAttachmentFields<T>(MODEL("CommentAttachment"));
    return info;
}

const j::RecordInfo& WorkOrderAttachment::jsonRecord() {
    using T = WorkOrderAttachment;
    static const auto info = sa::workOrderAttachmentFields<T>(MODEL("WorkOrderAttachment"));
    return info;
}

const j::RecordInfo& AuditAttachmentForUpdate::jsonRecord() {
    using T = AuditAttachmentForUpdate;
    // The auditAttachment entry has the same name in UpdateAuditAttachment. What differs is the
    // partner field: localId here, isNeedToUpload there.
    static const auto info = j::record<T>(MODEL("AuditAttachmentForUpdate"), F(localId), F(auditAttachment));
    return info;
}

const j::RecordInfo& UpdateAuditAttachment::jsonRecord() {
    using T = UpdateAuditAttachment;
    static const auto info = j::record<T>(MODEL("UpdateAuditAttachment"), F(auditAttachment), F(isNeedToUpload));
    return info;
}

const j::RecordInfo& AttachmentUrl::jsonRecord() {
    using T = AttachmentUrl;
    static const auto info = j::record<T>(MODEL("AttachmentUrl"), F(attachmentId), F(url), F(urlResized));
    return info;
}

const j::RecordInfo& UploadWorkOrderTemplateInfo::jsonRecord() {
    using T = UploadWorkOrderTemplateInfo;
    static const auto info =
        j::record<T>(MODEL("UploadWorkOrderTemplateInfo"), F(workOrderTemplateInfo), F(uploadedAttachments));
    return info;
}

const j::RecordInfo& AuditInfoExistenceExist::jsonRecord() {
    using T = AuditInfoExistenceExist;
    // Lists model alone, just as WorkOrderTemplateExistenceExist does. With the same member name
    // in both structs, a wrong T would still compile, so T and the record name have to be checked
    // by eye.
    static const auto info = j::record<T>(MODEL("AuditInfoExistence.Exist"), F(model));
    return info;
}

const j::RecordInfo& WorkOrderTemplateExistenceExist::jsonRecord() {
    using T = WorkOrderTemplateExistenceExist;
    static const auto info = j::record<T>(MODEL("WorkOrderTemplateExistence.Exist"), F(model));
    return info;
}

const j::RecordInfo& CheckAuditInfo::jsonRecord() {
    using T = CheckAuditInfo;
    // Three independent flags. The table does not derive isCanBeCreated from the other two, so
    // whoever fills the struct must keep them consistent.
    static const auto info =
        j::record<T>(MODEL("CheckAuditInfo"), F(isCanBeCreated), F(isOpenAuditMaxCount), F(isOpenAuditExists));
    return info;
}

const j::RecordInfo& PostAuditInfo::jsonRecord() {
    using T = PostAuditInfo;
    // These six entries are repeated at the start of PostCreatedAuditInfo. The tables share no
    // code, so a change to the common part has to be made twice.
    static const auto info = j::record<T>(MODEL("PostAuditInfo"),
        F(isSaved),
        F(message),
        F(checkListsCount),
        F(areasCount),
        F(workOrdersCount),
        F(commentsCount));
    return info;
}

const j::RecordInfo& PostCreatedAuditInfo::jsonRecord() {
    using T = PostCreatedAuditInfo;
    // Adds auditId after the six entries it has in common with PostAuditInfo.
    static const auto info = j::record<T>(MODEL("PostCreatedAuditInfo"),
        F(isSaved),
        F(message),
        F(checkListsCount),
        F(areasCount),
        F(workOrdersCount),
        F(commentsCount),
        F(auditId));
    return info;
}

const j::RecordInfo& CompletedSiteAudit::jsonRecord() {
    using T = CompletedSiteAudit;
    // The outer struct takes its fields from the shared helper, whereas its nested Location lists
    // its own below, so the two are maintained in different places.
    static const auto info = sa::completedSiteAuditFields<T>(MODEL("CompletedSiteAudit"));
    return info;
}

const j::RecordInfo& CompletedSiteAudit::Location::jsonRecord() {
    using T = CompletedSiteAudit::Location;
    // The country entry is countryCode here but country in Audit; code that looks fields up by
    // name cannot treat the two alike.
    static const auto info = j::record<T>(MODEL("CompletedSiteAudit.Location"),
        F(id),
        F(storeId),
        F(name),
        F(city),
        F(state),
        F(zip),
        F(address),
        F(countryCode));
    return info;
}

const j::RecordInfo& SearchHistoryItem::jsonRecord() {
    using T = SearchHistoryItem;
    static const auto info = j::record<T>(MODEL("SearchHistoryItem"), F(userId), F(date), F(text));
    return info;
}

const j::RecordInfo& SearchHistoryItemParams::jsonRecord() {
    using T = SearchHistoryItemParams;
    // The same as SearchHistoryItem without userId, so an object of this kind does not say whose
    // search it was.
    static const auto info = j::record<T>(MODEL("SearchHistoryItemParams"), F(date), F(text));
    return info;
}

}  // namespace qorsdk

#undef F
#undef MODEL
