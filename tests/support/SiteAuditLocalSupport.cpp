/*
 * Provides sample site-audit records with fixed values and saves them as a tree of audit, area,
 * check list and items. Child ids are derived from the audit's id, so a test can name a row
 * without asking for it.
 */
#include "SiteAuditLocalSupport.h"

namespace qorsdk::test {

AuditInfoLocalParams auditParams(std::int64_t auditInfoId, std::int32_t serverId) {
    AuditInfoLocalParams audit;
    audit.serverId = serverId;
    audit.auditInfoId = auditInfoId;
    audit.userId = 7;
    audit.templateId = 3;
    audit.templateName = "Store walk";
    audit.locationId = 40;
    audit.locationName = "Main street";
    audit.city = "Springfield";
    audit.startDate = "2024-05-01T08:00:00";
    audit.timeZone = "UTC";
    audit.emails = {"a@x.com", "b@x.com"};
    return audit;
}

// The name is derived from checkItemId, so items with different ids can be told apart by name as
// well.
AuditCheckItemInfoLocalParams checkItemParams(const std::string& checkItemId, const std::string& checkListId,
                                              std::int32_t score) {
    AuditCheckItemInfoLocalParams item;
    item.checkItemId = checkItemId;
    item.auditCheckListId = checkListId;
    item.name = "Item " + checkItemId;
    item.date = "2024-05-01";
    item.ratingSystem = 1;
    item.score = score;
    item.range = {0, 10};
    return item;
}

// Saves parents before children, as the child rows refer to them by id. For audit 5 with two items
// the ids are "5-a", "5-l", "5-i0" and "5-i1". Without withCheckList it stops after the area, and
// items is ignored.
void SiteAuditLocal::saveAudit(std::int64_t auditInfoId, std::int32_t serverId, bool withCheckList, int items) {
    const std::string id = std::to_string(auditInfoId);
    run(source.saveAuditInfo(auditParams(auditInfoId, serverId)));
    run(source.saveAuditAreaInfo({AuditAreaInfoLocalParams{id + "-a", auditInfoId, 11, "Area", 1}}));
    if (!withCheckList) return;
    run(source.saveAuditCheckListInfo({AuditCheckListInfoLocalParams{id + "-l", id + "-a", "List", 1, false, false, 21}}));
    std::vector<AuditCheckItemInfoLocalParams> rows;
    for (int n = 0; n < items; ++n) rows.push_back(checkItemParams(id + "-i" + std::to_string(n), id + "-l"));
    run(source.saveAuditCheckItemInfo(rows));
}

}  // namespace qorsdk::test
