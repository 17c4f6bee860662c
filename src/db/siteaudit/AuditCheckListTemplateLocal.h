#pragma once
// A check-list template of an audit template, as the server gave it (table
// AuditCheckListTemplateLocal). It stands outside the audit tree.
#include <cstdint>
#include <string>

#include "db/siteaudit/SiteAuditTableQueries.h"

#define QORSDK_AUDIT_CHECK_LIST_TEMPLATE_COLUMNS(X, SEP) X(id) SEP() X(auditInfoTemplateId) SEP() X(name) SEP() X(sortOrder)

namespace qorsdk {

struct AuditCheckListTemplateLocal {
    std::int32_t id = 0;  // the server's id
    std::int32_t auditInfoTemplateId = 0;
    std::string name{};
    std::int32_t sortOrder = 0;
    QORSDK_ROW_RECORD(AuditCheckListTemplateLocal)
    QORSDK_ROW_COLUMNS(QORSDK_AUDIT_CHECK_LIST_TEMPLATE_COLUMNS)
};

}  // namespace qorsdk
