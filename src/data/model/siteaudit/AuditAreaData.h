#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "data/model/siteaudit/AuditCheckListData.h"
#include "qorsdk/json/Record.h"

namespace qorsdk {

/// An area of an audit with its check lists.
struct AuditAreaData {
    std::string auditAreaId{};  // the key in the offline store
    std::int32_t serverId = 0;
    std::string name{};
    std::int32_t sortOrder = 0;
    std::vector<AuditCheckListData> checkLists{};  // empty when the area was read alone
    QORSDK_RECORD(AuditAreaData)
};

}  // namespace qorsdk
