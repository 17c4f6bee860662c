// Field tables of the parameter records of the site-audit offline store.
#include "data/core/local/siteaudit/SiteAuditLocalParams.h"

namespace qorsdk {

namespace j = json;
// Describes the parameter records to the record layer: a jsonRecord() builds a table that pairs
// members with their names and hands back a reference to it. The two macros shorten the entries
// and are undefined at the end. F relies on a local alias T for the record being described, so the
// alias has to come before the table. It also passes the member's own spelling as the field name,
// so renaming a member in the header changes the name in the table too.
#define F(member) j::plain(&T::member, #member)
// Joins two adjacent string literals at compile time, so Name has to be a literal and not a
// variable.
#define PARAMS(Name) "com.velmora.qorsdk.data.core.local.siteaudit." Name

const j::RecordInfo& AuditInfoLocalParams::jsonRecord() {
    using T = AuditInfoLocalParams;
    // A function-local static is built on the first call, once even when threads race, and lives
    // until the program ends, so the returned reference stays valid. The fields follow the order
    // of the struct; a member added there has to be added here as well, or the table will not know
    // it.
    static const auto info = j::record<T>(PARAMS("AuditInfoLocalParams"), F(serverId), F(auditInfoId), F(userId),
        F(templateId), F(templateName), F(locationId), F(locationName), F(storeId), F(city), F(address), F(state),
        F(zip), F(country), F(startDate), F(timeZone), F(endDate), F(isSendEmail), F(emails), F(isDataChange));
    return info;
}

const j::RecordInfo& AuditAreaInfoLocalParams::jsonRecord() {
    using T = AuditAreaInfoLocalParams;
    static const auto info = j::record<T>(PARAMS("AuditAreaInfoLocalParams"), F(auditAreaId), F(auditInfoId),
                                          F(serverId), F(name), F(sortOrder));
    return info;
}

const j::RecordInfo& AuditCheckListInfoLocalParams::jsonRecord() {
    using T = AuditCheckListInfoLocalParams;
    static const auto info = j::record<T>(PARAMS("AuditCheckListInfoLocalParams"), F(checkListId), F(auditAreaId),
                                          F(name), F(sortOrder), F(isCustom), F(isUnlisted), F(serverId));
    return info;
}

const j::RecordInfo& SiteAuditIssueLocalParams::jsonRecord() {
    using T = SiteAuditIssueLocalParams;
    static const auto info = j::record<T>(PARAMS("SiteAuditIssueLocalParams"), F(id), F(checkItemId),
                                          F(description), F(date), F(persistent), F(userName), F(attachments));
    return info;
}

const j::RecordInfo& SiteAuditStatisticItemLocalParams::jsonRecord() {
    using T = SiteAuditStatisticItemLocalParams;
    static const auto info = j::record<T>(PARAMS("SiteAuditStatisticItemLocalParams"), F(checkItemId), F(id),
        F(date), F(status), F(statusNumeric), F(isUseNumericRatingSystem), F(workOrderCount), F(commentsCount),
        F(attachmentsCount), F(quantityCount), F(score), F(system), F(range));
    return info;
}

const j::RecordInfo& AuditCheckItemInfoLocalParams::jsonRecord() {
    using T = AuditCheckItemInfoLocalParams;
    // The table describes the whole record, not a database row: status, isUseNumericRatingSystem
    // and workOrderIds are listed although the header marks them as not stored. The elements of
    // issues and statisticItems are records with tables of their own above.
    static const auto info = j::record<T>(PARAMS("AuditCheckItemInfoLocalParams"), F(checkItemId),
        F(auditCheckListId), F(name), F(description), F(date), F(impact), F(ratingSystem), F(passThreshold),
        F(status), F(score), F(range), F(sortOrder), F(isUseNumericRatingSystem), F(issues), F(statisticItems),
        F(quantity), F(quantityId), F(isUnlisted), F(workOrderIds), F(serverId), F(existedWorkOrderIds));
    return info;
}

const j::RecordInfo& CheckItemAddCommentLocalParams::jsonRecord() {
    using T = CheckItemAddCommentLocalParams;
    static const auto info = j::record<T>(PARAMS("CheckItemAddCommentLocalParams"), F(checkItemId),
                                          F(commentText), F(isPersistent), F(date), F(userName));
    return info;
}

const j::RecordInfo& CheckItemUpdateCommentLocalParams::jsonRecord() {
    using T = CheckItemUpdateCommentLocalParams;
    // commentText and commentAttachments are optionals, so an absent value stays distinct from an
    // empty text or an empty list.
    static const auto info = j::record<T>(PARAMS("CheckItemUpdateCommentLocalParams"), F(commentId),
        F(commentText), F(isPersistent), F(commentAttachments), F(isReplaceAllAttachments), F(isPosted));
    return info;
}

const j::RecordInfo& CommentAttachmentLocalParams::jsonRecord() {
    using T = CommentAttachmentLocalParams;
    static const auto info =
        j::record<T>(PARAMS("CommentAttachmentLocalParams"), F(id), F(url), F(remoteName), F(fileName));
    return info;
}

const j::RecordInfo& AuditAreaGroupByLocal::jsonRecord() {
    using T = AuditAreaGroupByLocal;
    // These are the area's own columns in a joined row. The audit's id is left out because the
    // area stream already reads a single audit.
    static const auto info =
        j::record<T>(PARAMS("AuditAreaGroupByLocal"), F(auditAreaId), F(serverId), F(name), F(sortOrder));
    return info;
}

#undef PARAMS
#undef F

}  // namespace qorsdk
