#pragma once
// A check list of an audit area (table AuditCheckListLocal).
#include <cstdint>
#include <string>

#include "db/siteaudit/SiteAuditTableQueries.h"

#define QORSDK_AUDIT_CHECK_LIST_COLUMNS(X, SEP) \
    X(checkListId) SEP() X(auditAreaId) SEP() X(name) SEP() X(isCustom) SEP() X(isUnlisted) SEP() X(sortOrder) SEP() X(serverId)

namespace qorsdk {

struct AuditCheckListLocal {
    std::string checkListId{};  // composed by the caller
    std::string auditAreaId{};
    std::string name{};
    bool isCustom = false;
    bool isUnlisted = false;
    std::int32_t sortOrder = 0;
    std::int32_t serverId = 0;
    QORSDK_ROW_RECORD(AuditCheckListLocal)
    QORSDK_ROW_COLUMNS(QORSDK_AUDIT_CHECK_LIST_COLUMNS)
};

}  // namespace qorsdk
