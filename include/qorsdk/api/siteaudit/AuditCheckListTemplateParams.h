#pragma once
#include <cstdint>
#include <string>

#include "qorsdk/json/Record.h"

namespace qorsdk {

/// One check list to be created in an area from a template.
struct AuditCheckListTemplateParams {
    std::int32_t auditInfoTemplateId = 0;  // the audit template whose check-item templates are used
    std::int32_t checkListTemplateId = 0;
    std::string auditAreaId{};  // the area that receives the list
    std::string auditCheckListName{};
    QORSDK_RECORD(AuditCheckListTemplateParams)
};

}  // namespace qorsdk
