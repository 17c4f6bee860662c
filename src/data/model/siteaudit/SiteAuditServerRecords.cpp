// Field tables of the site-audit records that come from the server or are about to be written
// into the offline store: the audit tree, earlier results, completed audits, templates and the
// answers of posting, creating and checking audits.
#include "data/model/siteaudit/SharedFieldTables.h"
#include "data/model/siteaudit/StatisticItemData.h"
#include "data/model/siteaudit/completedaudits/CompletedSiteAuditData.h"
#include "data/model/siteaudit/local/AuditInfoRootData.h"
#include "data/model/siteaudit/local/CheckAuditInfoData.h"
#include "data/model/siteaudit/local/postaudit/PostAuditData.h"
#include "data/model/siteaudit/local/templates/AuditCheckItemTemplateData.h"
#include "data/model/siteaudit/local/templates/AuditCheckListTemplateData.h"
#include "data/model/siteaudit/templates/AuditInfoTemplateTypeData.h"
#include "qorsdk/api/siteaudit/PostNewAuditData.h"

namespace qorsdk {

namespace j = json;
namespace sa = detail::siteaudit;
// Takes the pointer from the alias T at the top of each function and the name from the member's
// spelling. The alias keeps deeply nested types short: in the check item's table F(issues) stands
// for the issues member of AuditInfoRootData::Area::CheckLists::CheckItem, under the name
// "issues".
#define F(member) j::plain(&T::member, #member)
// Appends a string literal to the package prefix. Nested types are written with dots where C++ has
// ::, and the subpackage ("local.", "templates.", "local.templates.") differs between records, so
// each use has to spell it out.
#define DATA(Name) "com.velmora.qorsdk.data.model.siteaudit." Name

// Top of the audit tree: areas leads to Area, checkLists to CheckLists and checkListItems to
// CheckItem. Each level has its own jsonRecord, so a new field goes into the table of its own
// level only.
const j::RecordInfo& AuditInfoRootData::jsonRecord() {
    using T = AuditInfoRootData;
    // The static keeps the table alive after the function has returned a reference to it; with an
    // ordinary local that reference would dangle. Later calls return the same object.
    static const auto info = j::record<T>(DATA("local.AuditInfoRootData"), F(serverId), F(emails), F(startDate), F(areas));
    return info;
}

const j::RecordInfo& AuditInfoRootData::Area::jsonRecord() {
    using T = AuditInfoRootData::Area;
    // Carries auditAreaId beside serverId; the check lists and check items below list no such
    // second key of their own.
    static const auto info = j::record<T>(DATA("local.AuditInfoRootData.Area"),
        F(serverId),
        F(auditAreaId),
        F(name),
        F(sortOrder),
        F(checkLists));
    return info;
}

const j::RecordInfo& AuditInfoRootData::Area::CheckLists::jsonRecord() {
    using T = AuditInfoRootData::Area::CheckLists;
    static const auto info = j::record<T>(DATA("local.AuditInfoRootData.Area.CheckLists"),
        F(serverId),
        F(name),
        F(templateName),
        F(isUnlisted),
        F(sortOrder),
        F(checkListItems));
    return info;
}

const j::RecordInfo& AuditInfoRootData::Area::CheckLists::CheckItem::jsonRecord() {
    using T = AuditInfoRootData::Area::CheckLists::CheckItem;
    // Lists the rating as score, system, status and range, whereas the offline AuditCheckItemData
    // has score, ratingSystem, ratingValue and range. The names differ, so one table cannot stand
    // in for the other.
    static const auto info = j::record<T>(DATA("local.AuditInfoRootData.Area.CheckLists.CheckItem"),
        F(serverId),
        F(name),
        F(description),
        F(score),
        F(system),
        F(status),
        F(date),
        F(isUnlisted),
        F(isUseNumericRatingSystem),
        F(impact),
        F(passThreshold),
        F(range),
        F(quantity),
        F(quantityId),
        F(issues),
        F(statisticItems),
        F(workOrderIds));
    return info;
}

const j::RecordInfo& SiteAuditIssueData::jsonRecord() {
    using T = SiteAuditIssueData;
    // A record of its own and not a nested type of the audit tree, hence the name without the
    // AuditInfoRootData part.
    static const auto info = j::record<T>(DATA("local.SiteAuditIssueData"),
        F(id),
        F(date),
        F(description),
        F(persistent),
        F(userName),
        F(attachments),
        F(statisticItems));
    return info;
}

const j::RecordInfo& SiteAuditIssueData::Attachment::jsonRecord() {
    using T = SiteAuditIssueData::Attachment;
    // timestamp is all lower case here, while the work-order attachment list in
    // SharedFieldTables.h has timeStamp. The text follows the member, so these are two different
    // names.
    static const auto info = j::record<T>(DATA("local.SiteAuditIssueData.Attachment"),
        F(id),
        F(name),
        F(description),
        F(timestamp),
        F(uri),
        F(noteId),
        F(type),
        F(path),
        F(remoteName),
        F(fileName),
        F(contentUrl));
    return info;
}

const j::RecordInfo& SiteAuditStatisticItemData::jsonRecord() {
    using T = SiteAuditStatisticItemData;
    // Close to statisticItemShortFields, but without id and with checkItemId and
    // useNumericRatingSystem as spellings, so the list is kept separately.
    static const auto info = j::record<T>(DATA("local.SiteAuditStatisticItemData"),
        F(checkItemId),
        F(date),
        F(status),
        F(statusNumeric),
        F(useNumericRatingSystem),
        F(workOrderCount),
        F(commentsCount),
        F(attachmentsCount),
        F(quantityCount),
        F(score),
        F(system),
        F(range));
    return info;
}

const j::RecordInfo& StatisticItemData::jsonRecord() {
    using T = StatisticItemData;
    // Has the three parts of StatisticItemComponentsData plus an id, which the shared list would
    // leave out.
    static const auto info = j::record<T>(DATA("StatisticItemData"), F(id), F(workOrders), F(comments), F(quantity));
    return info;
}

const j::RecordInfo& StatisticItemData::WorkOrder::jsonRecord() {
    using T = StatisticItemData::WorkOrder;
    static const auto info = j::record<T>(DATA("StatisticItemData.WorkOrder"),
        F(id),
        F(problemCode),
        F(priority),
        F(scheduledDate),
        F(description));
    return info;
}

const j::RecordInfo& StatisticItemData::Comment::jsonRecord() {
    using T = StatisticItemData::Comment;
    // Unlike the shared statisticitem comment list, this one has persistent and userName, and no
    // statisticItemId or auditCheckItemId to point back to an owner.
    static const auto info = j::record<T>(DATA("StatisticItemData.Comment"),
        F(id),
        F(attachments),
        F(date),
        F(description),
        F(persistent),
        F(userName));
    return info;
}

const j::RecordInfo& CompletedSiteAuditData::jsonRecord() {
    using T = CompletedSiteAuditData;
    // The member template_ appears as "template" through the shared list. location has its own
    // table below and is listed beside the separate locationName.
    static const auto info = sa::completedSiteAuditFields<T>(DATA("completedaudits.CompletedSiteAuditData"));
    return info;
}

const j::RecordInfo& CompletedSiteAuditData::Location::jsonRecord() {
    using T = CompletedSiteAuditData::Location;
    static const auto info = j::record<T>(DATA("completedaudits.CompletedSiteAuditData.Location"),
        F(id),
        F(subscriberId),
        F(storeId),
        F(name),
        F(latitude),
        F(longitude),
        F(address),
        F(city),
        F(state),
        F(region),
        F(district),
        F(zip),
        F(country),
        F(phone),
        F(contact),
        F(openDate),
        F(closeDate),
        F(distance));
    return info;
}

const j::RecordInfo& AuditCheckListTemplateData::jsonRecord() {
    using T = AuditCheckListTemplateData;
    // The shared template is instantiated with this type, so the member pointers and the table are
    // its own even though the list also serves the public model.
    static const auto info = sa::auditCheckListTemplateFields<T>(DATA("local.templates.AuditCheckListTemplateData"));
    return info;
}

const j::RecordInfo& AuditCheckItemTemplateData::jsonRecord() {
    using T = AuditCheckItemTemplateData;
    static const auto info = sa::auditCheckItemTemplateFields<T>(DATA("local.templates.AuditCheckItemTemplateData"));
    return info;
}

const j::RecordInfo& AuditInfoTemplateTypeData::jsonRecord() {
    using T = AuditInfoTemplateTypeData;
    // The subpackage is templates, not local.templates as for the two records before it.
    static const auto info = j::record<T>(DATA("templates.AuditInfoTemplateTypeData"), F(id), F(name));
    return info;
}

const j::RecordInfo& PostAuditData::jsonRecord() {
    using T = PostAuditData;
    static const auto info = j::record<T>(DATA("local.postaudit.PostAuditData"), F(isSaved), F(message));
    return info;
}

const j::RecordInfo& PostNewAuditData::jsonRecord() {
    using T = PostNewAuditData;
    // The entries of PostAuditData plus auditId. The type is declared among the api headers while
    // its name stays in the data package.
    static const auto info =
        j::record<T>(DATA("local.postaudit.PostNewAuditData"), F(isSaved), F(message), F(auditId));
    return info;
}

const j::RecordInfo& CheckAuditInfoData::jsonRecord() {
    using T = CheckAuditInfoData;
    static const auto info = j::record<T>(DATA("local.CheckAuditInfoData"),
        F(isSuccess),
        F(isOpenAuditMaxCount),
        F(isOpenAuditExists));
    return info;
}

}  // namespace qorsdk

#undef F
#undef DATA
