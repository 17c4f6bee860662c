// Field tables of the records nested in check items: issues with their attachments, statistic
// summaries and quantities.
#include "data/core/remote/models/siteaudit/SiteAuditIssueRemote.h"

#include "data/core/remote/models/siteaudit/QuantityRemote.h"
#include "data/core/remote/models/siteaudit/SiteAuditStatisticItemRemote.h"

namespace qorsdk::remote {

namespace j = qorsdk::json;
// Supplies the field tables for what hangs beneath a check item: quantities, statistic summaries,
// and issues with their attachments. An issue's table reaches the attachment and statistic tables
// through its two list members, so a change to either of those also changes how issues are read.
// Nearly all keys are optional with default null; the exceptions are the attachment's id and the
// quantity's value.
#define PACKAGE "com.velmora.qorsdk.data.core.remote.models.response.siteaudit."
#define O(member, key) j::nullableDefaultNull(&T::member, #member, key)

const j::RecordInfo& QuantityRemote::jsonRecord() {
    using T = QuantityRemote;
    // "Value" needs the variant with a default: through O an absent key would read as null. The
    // default itself is not named here; it is the member's initialiser in the struct, 0. So
    // {"Unit":"kg"} gives a value of 0, and {"Value":5} gives 5.
    static const auto info = j::record<T>(PACKAGE "QuantityRemote",
        O(id, "Id"),
        O(unit, "Unit"),
        j::nullableWithDefault(&T::value, "value", "Value"));
    return info;
}

const j::RecordInfo& SiteAuditStatisticItemRemote::jsonRecord() {
    using T = SiteAuditStatisticItemRemote;
    static const auto info = j::record<T>(PACKAGE "SiteAuditStatisticItemRemote",
        O(checkItemId, "CheckListItemId"),
        O(date, "Date"),
        O(status, "Status"),
        O(statusNumeric, "StatusNumeric"),
        O(useNumericRatingSystem, "UseNumericRatingSystem"),
        O(workOrderCount, "WorkOrdersCount"),
        O(commentsCount, "CommentsCount"),
        O(attachmentsCount, "AttachmentsCount"),
        O(quantityCount, "QuantityCount"),
        O(score, "Score"),
        O(system, "System"),
        O(range, "Range"));
    return info;
}

const j::RecordInfo& SiteAuditIssueRemote::Attachment::jsonRecord() {
    using T = SiteAuditIssueRemote::Attachment;
    // The id is a plain integer that cannot hold a null, hence required; an attachment without
    // "Id" does not satisfy this table.
    static const auto info = j::record<T>(PACKAGE "SiteAuditIssueRemote.Attachment",
        j::required(&T::id, "id", "Id"),
        O(name, "Name"),
        O(description, "Description"),
        O(timestamp, "TimeStamp"),
        O(uri, "Uri"),
        O(noteId, "NoteId"),
        O(type, "Type"),
        O(path, "Path"),
        O(remoteName, "RemoteName"),
        O(fileName, "FileName"),
        O(contentUrl, "ContentUrl"));
    return info;
}

const j::RecordInfo& SiteAuditIssueRemote::jsonRecord() {
    using T = SiteAuditIssueRemote;
    // A null `attachments` means the key was absent or null, while "Attachments":[] gives an empty
    // list, so readers must check for null before iterating.
    static const auto info = j::record<T>(PACKAGE "SiteAuditIssueRemote",
        O(id, "Id"),
        O(date, "Date"),
        O(description, "Description"),
        O(persistent, "Persistent"),
        O(userName, "UserName"),
        O(attachments, "Attachments"),
        O(statisticItems, "StatisticItems"));
    return info;
}

#undef O
#undef PACKAGE

}  // namespace qorsdk::remote
