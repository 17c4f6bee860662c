#pragma once
// An area of an audit (table AuditAreaLocal), and the projection of an area joined with one
// of its check lists and that list's item counts.
#include <cstdint>
#include <string>

#include "db/siteaudit/SiteAuditTableQueries.h"

#define QORSDK_AUDIT_AREA_COLUMNS(X, SEP) \
    X(auditAreaId) SEP() X(auditInfoId) SEP() X(serverId) SEP() X(name) SEP() X(sortOrder)

#define QORSDK_GET_AREA_WITH_CHECK_LIST_COLUMNS(X, SEP)                                              \
    X(auditAreaId) SEP() X(name) SEP() X(sortOrder) SEP() X(serverId) SEP() X(checkListName) SEP() \
    X(checkListId) SEP() X(isUnlisted) SEP() X(checkListLocalSortOrder) SEP() X(restOfCheckItems) SEP() X(checkListCount)

namespace qorsdk {

struct AuditAreaLocal {
    std::string auditAreaId{};  // composed by the caller from the audit's and the area's ids
    std::int64_t auditInfoId = 0;
    std::int32_t serverId = 0;
    std::string name{};
    std::int32_t sortOrder = 0;
    QORSDK_ROW_RECORD(AuditAreaLocal)
    QORSDK_ROW_COLUMNS(QORSDK_AUDIT_AREA_COLUMNS)
};

/// One check list of an audit with its area's columns: `restOfCheckItems` counts its listed
/// items nobody has rated yet, `checkListCount` all its items.
struct GetAreaWithCheckList {
    std::string auditAreaId{};
    std::string name{};
    std::int32_t sortOrder = 0;  // the area's
    std::int32_t serverId = 0;   // the area's
    std::string checkListName{};
    std::string checkListId{};
    bool isUnlisted = false;
    std::int32_t checkListLocalSortOrder = 0;
    std::int64_t restOfCheckItems = 0;
    std::int64_t checkListCount = 0;
    QORSDK_ROW_RECORD(GetAreaWithCheckList)
    QORSDK_ROW_COLUMNS(QORSDK_GET_AREA_WITH_CHECK_LIST_COLUMNS)
};

}  // namespace qorsdk
