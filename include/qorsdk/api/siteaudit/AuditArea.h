#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "qorsdk/api/siteaudit/AuditCheckList.h"
#include "qorsdk/json/Record.h"

namespace qorsdk {

/// One area of an audit with its check lists.
struct AuditArea {
    std::string auditAreaId{};
    std::string name{};
    std::vector<AuditCheckList> checkLists{};
    std::int32_t sortOrder = 0;  // position among the audit's areas
    QORSDK_RECORD(AuditArea)
};

}  // namespace qorsdk
