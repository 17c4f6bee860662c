#pragma once
// Statements of the table AuditCheckListTemplateLocal; a template is replaced by a later one
// of the same id, whatever its audit template.
#include <cstdint>

#include "db/siteaudit/AuditCheckListTemplateLocal.h"

namespace qorsdk {

class AuditCheckListTemplateQueries : public SiteAuditTableQueries {
public:
    static constexpr Statement kGetCheckListTemplatesByTemplateId = QORSDK_SELECT_ROWS(
        QORSDK_AUDIT_CHECK_LIST_TEMPLATE_COLUMNS, "AuditCheckListTemplateLocal", " WHERE auditInfoTemplateId = ?");
    static constexpr Statement kInsert =
        QORSDK_INSERT_ROW(QORSDK_AUDIT_CHECK_LIST_TEMPLATE_COLUMNS, "AuditCheckListTemplateLocal");

    using SiteAuditTableQueries::SiteAuditTableQueries;

    QORSDK_SITE_AUDIT_SELECT(AuditCheckListTemplateLocal, getCheckListTemplatesByTemplateId,
                             "AuditCheckListTemplate:getCheckListTemplatesByTemplateId",
                             kGetCheckListTemplatesByTemplateId, (std::int32_t auditInfoTemplateId),
                             auditInfoTemplateId)
    void insert(const AuditCheckListTemplateLocal& row) const { writeRow(kInsert, row); }
};

}  // namespace qorsdk
