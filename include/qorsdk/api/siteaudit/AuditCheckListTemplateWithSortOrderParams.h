#pragma once
#include <cstdint>
#include <string>

#include "qorsdk/json/Record.h"

namespace qorsdk {

/// One check list to be created, where the audit template and the area are named once.
struct AuditCheckListTemplateWithSortOrderParams {
    std::int32_t checkListTemplateId = 0;
    std::string auditCheckListName{};
    std::int32_t sortOrder = 0;  // the new list's position
    bool isCustom = false;       // created empty, without the template's check items
    QORSDK_RECORD(AuditCheckListTemplateWithSortOrderParams)
};

}  // namespace qorsdk
