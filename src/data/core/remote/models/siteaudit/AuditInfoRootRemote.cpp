// Field tables of the audit tree: root, areas, check lists and check items.
#include "data/core/remote/models/siteaudit/AuditInfoRootRemote.h"

namespace qorsdk::remote {

namespace j = qorsdk::json;
// Describes the audit tree from the innermost record outwards: items, lists, areas, root. The
// prefix has no final dot, so the root uses it unchanged as its own name and each nested record
// adds its path, starting with a dot. The items are lenient throughout, while areas and root
// insist on a few keys.
#define PACKAGE "com.velmora.qorsdk.data.core.remote.models.response.siteaudit.AuditInfoRootRemote"
#define O(member, key) j::nullableDefaultNull(&T::member, #member, key)

const j::RecordInfo& AuditInfoRootRemote::CheckLists::CheckListItems::jsonRecord() {
    using T = AuditInfoRootRemote::CheckLists::CheckListItems;
    static const auto info = j::record<T>(PACKAGE ".CheckLists.CheckListItems",
        O(id, "Id"),
        O(name, "Name"),
        O(description, "Description"),
        O(score, "Score"),
        O(system, "System"),
        O(status, "Status"),
        O(date, "Date"),
        O(unlisted, "Unlisted"),
        O(checkListItemImpact, "CheckListItemImpact"),
        O(issues, "Issues"),
        O(statisticItems, "StatisticItems"),
        O(range, "Range"),
        O(passThreshold, "PassThreshold"),
        O(quantity, "Quantity"),
        O(useNumericRatingSystem, "UseNumericRatingSystem"),
        O(workOrderIds, "WorkOrderIds"));
    return info;
}

const j::RecordInfo& AuditInfoRootRemote::CheckLists::jsonRecord() {
    using T = AuditInfoRootRemote::CheckLists;
    // The member isUnlisted reads "Unlisted", the same key that an item reads into unlisted, so
    // the recorded names differ although the keys agree.
    static const auto info = j::record<T>(PACKAGE ".CheckLists",
        O(id, "Id"),
        O(name, "Name"),
        O(templateName, "TemplateName"),
        O(isUnlisted, "Unlisted"),
        O(sortOrder, "SortOrder"),
        O(checkListItems, "CheckListItems"));
    return info;
}

const j::RecordInfo& AuditInfoRootRemote::AuditAreas::jsonRecord() {
    using T = AuditInfoRootRemote::AuditAreas;
    // An area without lists must still send "CheckLists": [], since leaving the key out breaks the
    // required entry.
    static const auto info = j::record<T>(PACKAGE ".AuditAreas",
        j::required(&T::id, "id", "Id"),
        O(name, "Name"),
        O(sortOrder, "SortOrder"),
        j::required(&T::checkLists, "checkLists", "CheckLists"));
    return info;
}

const j::RecordInfo& AuditInfoRootRemote::jsonRecord() {
    using T = AuditInfoRootRemote;
    // The areas come under "Areas", not under the member's name. The required entries are written
    // out because the only field macro here makes nullable ones.
    static const auto info = j::record<T>(PACKAGE,
        j::required(&T::id, "id", "Id"),
        j::required(&T::auditAreas, "auditAreas", "Areas"),
        j::required(&T::startDate, "startDate", "StartDate"),
        O(emails, "Emails"));
    return info;
}

#undef O
#undef PACKAGE

}  // namespace qorsdk::remote
