/*
 * Supplies sample rows and saves them through the store's query objects, so that tests name only
 * the keys and values they care about. The row builders touch no database; the fixture's methods
 * store what they build, parents before children, because each row refers to the key of the one
 * above it. A comment needs a stored item, and an attachment needs the id that addComment
 * returned. An old file has to be put in place before the first query, since opening the store
 * upgrades it.
 */
#include "SiteAuditStoreSupport.h"

#include "SchemaHistory.h"

namespace qorsdk::test {

AuditInfoLocal auditRow(std::int64_t auditInfoId, std::int32_t userId) {
    AuditInfoLocal row;
    row.auditInfoId = auditInfoId;
    // Audit 1 gets server id 1001, so the two ids cannot be mistaken for each other. The sum has
    // to fit in 32 bits.
    row.serverId = static_cast<std::int32_t>(auditInfoId) + 1000;
    row.userId = userId;
    row.templateId = 3;
    row.templateName = "Store walk";
    row.locationId = 40;
    row.locationName = "Main street";
    row.startDate = "2024-05-01T08:00:00";
    row.timeZone = "UTC";
    row.emails = {"a@x.com"};
    return row;
}

AuditAreaLocal areaRow(const std::string& auditAreaId, std::int64_t auditInfoId) {
    return AuditAreaLocal{auditAreaId, auditInfoId, 11, "Area " + auditAreaId, 1};
}

AuditCheckListLocal checkListRow(const std::string& checkListId, const std::string& auditAreaId) {
    return AuditCheckListLocal{checkListId, auditAreaId, "List " + checkListId, false, false, 1, 21};
}

// Quantity and existing work orders stay unset and are stored as NULL.
AuditCheckItemLocal checkItemRow(const std::string& checkItemId, const std::string& auditCheckListId,
                                 std::int32_t score, bool isUnlisted) {
    AuditCheckItemLocal row;
    row.checkItemId = checkItemId;
    row.auditCheckListId = auditCheckListId;
    row.name = "Item " + checkItemId;
    row.description = "Look at it";
    row.date = "2024-05-01";
    row.impact = "low";
    row.isUnlisted = isUnlisted;
    row.ratingSystem = 1;
    row.passThreshold = 3;
    row.score = score;
    row.range = {0, 5};
    return row;
}

SiteAuditWorkOrderTemplateLocal workOrderTemplateRow(std::int32_t id, const std::string& auditCheckItemId) {
    SiteAuditWorkOrderTemplateLocal row;
    row.id = id;
    row.serverId = -1;
    row.auditCheckItemId = auditCheckItemId;
    row.description = "Leaking tap";
    row.scheduledDate = "2024-05-10";
    row.priority = "High";
    row.callerName = "Ann";
    row.problemCode = "LEAK";
    row.callDate = "2024-05-02";
    row.comment = "Kitchen";
    // 1.1 has no exact binary form, so it reads back equal only if storing it adds no further
    // rounding.
    row.nte = 1.1f;
    row.currencyId = 1;
    row.problemSource = "Audit";
    row.primaryValue = "Open";
    row.extended = "Dispatched";
    row.category = "Repair";
    row.selection = "sel";
    row.recallWorkOrderSelection = "recall";
    row.glCode = "GL1";
    row.providerEmails = "p@x.com";
    row.workOrderNumber = "WO-1";
    return row;
}

void SiteAuditStore::startFromVersion(int version) { buildFileAtVersion(dir.file("qorsdkdatabase.db"), version); }

// For audit 1 the keys are 1-a, 1-l and 1-i. Calling it again for a stored id empties that audit
// first, because the header is replaced.
void SiteAuditStore::saveSmallAudit(std::int64_t auditId) {
    const std::string key = std::to_string(auditId);
    audits().insert(auditRow(auditId));
    areas().insert(areaRow(key + "-a", auditId));
    checkLists().insert(checkListRow(key + "-l", key + "-a"));
    checkItems().insert(checkItemRow(key + "-i", key + "-l"));
}

std::int32_t SiteAuditStore::addComment(const std::string& checkItemId) {
    // Insert and id lookup share one transaction, so no other insert can come between them and
    // change the last row id.
    return db->transaction([&] {
        comments().insert(checkItemId, "2024-05-02", "Ann", std::string("Broken"), false);
        return static_cast<std::int32_t>(comments().lastInsertRowId());
    });
}

void SiteAuditStore::addAttachment(std::int32_t commentId, const std::string& fileName, bool isPosted) {
    attachments().insert(commentId, fileName, "", "/tmp/" + fileName, "image/jpeg", isPosted, std::nullopt,
                         std::nullopt, std::nullopt);
}

// Gives one string per result row, its columns joined by a vertical bar. It works on the file by
// path, apart from the store's own connection, and so sees only committed rows.
std::vector<std::string> SiteAuditStore::sql(const std::string& statement) {
    db->driver().open();
    return sqlite3Cli(db->driver().filePath(), statement);
}

}  // namespace qorsdk::test
