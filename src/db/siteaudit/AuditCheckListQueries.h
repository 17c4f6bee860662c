#pragma once
// Statements of the table AuditCheckListLocal. A write tells the selects of the tables it
// names: the check-list table, and for a delete also the check items, whose key points at it.
#include <string>

#include "db/siteaudit/AuditCheckListLocal.h"

namespace qorsdk {

class AuditCheckListQueries : public SiteAuditTableQueries {
public:
#define QORSDK_AUDIT_CHECK_LIST_SELECT(where) \
    QORSDK_SELECT_ROWS(QORSDK_AUDIT_CHECK_LIST_COLUMNS, "AuditCheckListLocal", " WHERE " where)
#define QORSDK_AUDIT_CHECK_LIST_SETTER(column) \
    Statement { "UPDATE AuditCheckListLocal\nSET " column " = ?\nWHERE checkListId = ?", "AuditCheckListLocal" }
    static constexpr Statement kDeleteById{"DELETE FROM AuditCheckListLocal WHERE checkListId == ?",
                                           {"AuditCheckListLocal", "AuditCheckItemLocal"}};
    static constexpr Statement kGetById = QORSDK_AUDIT_CHECK_LIST_SELECT("checkListId == ? LIMIT 1");
    static constexpr Statement kGetItemsByAuditAreaId = QORSDK_AUDIT_CHECK_LIST_SELECT("auditAreaId == ?");
    static constexpr Statement kInsert = QORSDK_INSERT_ROW(QORSDK_AUDIT_CHECK_LIST_COLUMNS, "AuditCheckListLocal");
    static constexpr Statement kSetUnlist = QORSDK_AUDIT_CHECK_LIST_SETTER("isUnlisted");
    static constexpr Statement kUpdateName = QORSDK_AUDIT_CHECK_LIST_SETTER("name");
#undef QORSDK_AUDIT_CHECK_LIST_SETTER
#undef QORSDK_AUDIT_CHECK_LIST_SELECT

    using SiteAuditTableQueries::SiteAuditTableQueries;

    void deleteById(const std::string& checkListId) const { execute(kDeleteById, checkListId); }
    QORSDK_SITE_AUDIT_SELECT(AuditCheckListLocal, getById, "AuditCheckList:getById", kGetById,
                             (const std::string& checkListId), checkListId)
    /// Every check list of the area, unlisted ones included.
    QORSDK_SITE_AUDIT_SELECT(AuditCheckListLocal, getItemsByAuditAreaId, "AuditCheckList:getItemsByAuditAreaId",
                             kGetItemsByAuditAreaId, (const std::string& auditAreaId), auditAreaId)
    /// Stores `row`; a stored check list of the same key is replaced, and its items and
    /// everything under them go with the old row.
    void insert(const AuditCheckListLocal& row) const { writeRow(kInsert, row); }
    void setUnlist(bool isUnlisted, const std::string& checkListId) const {
        execute(kSetUnlist, isUnlisted, checkListId);
    }
    void updateName(const std::string& name, const std::string& checkListId) const {
        execute(kUpdateName, name, checkListId);
    }
};

}  // namespace qorsdk
