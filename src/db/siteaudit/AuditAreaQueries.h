#pragma once
// Statements of the table AuditAreaLocal: the areas of an audit, and each area's check lists
// with their item counts. A write tells the selects of the tables it names: the area table,
// and for a delete also the check lists, whose key points at it.
#include <cstdint>
#include <string>

#include "db/siteaudit/AuditAreaLocal.h"

namespace qorsdk {

class AuditAreaQueries : public SiteAuditTableQueries {
public:
#define QORSDK_AUDIT_AREA_SELECT(where) QORSDK_SELECT_ROWS(QORSDK_AUDIT_AREA_COLUMNS, "AuditAreaLocal", " WHERE " where)
    static constexpr Statement kGetAreaById = QORSDK_AUDIT_AREA_SELECT("auditAreaId == ? LIMIT 1");
    static constexpr Statement kGetAreasByAuditId = QORSDK_AUDIT_AREA_SELECT("auditInfoId == ?");
#undef QORSDK_AUDIT_AREA_SELECT
    // Without the ORDER BY the join would give the check lists grouped by area where the indexes
    // let SQLite start from the audit's areas; stored order is what a scan of the check lists gave.
    static constexpr Statement kGetAreaWithCheckList{
        "SELECT\n"
        "AreaWithCheckList.auditAreaId,\n"
        "AreaWithCheckList.name,\n"
        "AreaWithCheckList.sortOrder,\n"
        "AreaWithCheckList.serverId,\n"
        "AuditCheckListLocal.name AS checkListName,\n"
        "AuditCheckListLocal.checkListId AS checkListId,\n"
        "AuditCheckListLocal.isUnlisted AS isUnlisted,\n"
        "AuditCheckListLocal.sortOrder AS checkListLocalSortOrder,\n"
        "(SELECT COUNT(*) FROM AuditCheckItemLocal\n"
        "WHERE AuditCheckItemLocal.auditCheckListId == AuditCheckListLocal.checkListId\n"
        "AND AuditCheckItemLocal.score == -1 AND AuditCheckItemLocal.isUnlisted = 0) AS restOfCheckItems,\n"
        "(SELECT COUNT(*) FROM AuditCheckItemLocal\n"
        "WHERE AuditCheckItemLocal.auditCheckListId == AuditCheckListLocal.checkListId) AS checkListCount\n"
        "FROM AuditAreaLocal AS AreaWithCheckList\n"
        "JOIN AuditCheckListLocal ON AreaWithCheckList.auditAreaId == AuditCheckListLocal.auditAreaId\n"
        "WHERE AreaWithCheckList.auditInfoId == ?\n"
        "ORDER BY AuditCheckListLocal.rowid",
        {"AuditAreaLocal", "AuditCheckListLocal", "AuditCheckItemLocal"}};
    static constexpr Statement kInsert = QORSDK_INSERT_ROW(QORSDK_AUDIT_AREA_COLUMNS, "AuditAreaLocal");
    static constexpr Statement kDeleteById{"DELETE FROM AuditAreaLocal WHERE auditAreaId == ?",
                                           {"AuditAreaLocal", "AuditCheckListLocal"}};

    using SiteAuditTableQueries::SiteAuditTableQueries;

    QORSDK_SITE_AUDIT_SELECT(AuditAreaLocal, getAreaById, "AuditArea:getAreaById", kGetAreaById,
                             (const std::string& auditAreaId), auditAreaId)
    QORSDK_SITE_AUDIT_SELECT(AuditAreaLocal, getAreasByAuditId, "AuditArea:getAreasByAuditId", kGetAreasByAuditId,
                             (std::int64_t auditInfoId), auditInfoId)
    /// One row per check list of the audit, with its area's columns, in the order the check
    /// lists are stored; areas without a check list give none.
    QORSDK_SITE_AUDIT_SELECT(GetAreaWithCheckList, getAreaWithCheckList, "AuditArea:getAreaWithCheckList",
                             kGetAreaWithCheckList, (std::int64_t auditInfoId), auditInfoId)

    /// Stores `row`; a stored area of the same key is replaced, and its check lists and
    /// everything under them go with the old row.
    void insert(const AuditAreaLocal& row) const { writeRow(kInsert, row); }
    void deleteById(const std::string& auditAreaId) const { execute(kDeleteById, auditAreaId); }
};

}  // namespace qorsdk
