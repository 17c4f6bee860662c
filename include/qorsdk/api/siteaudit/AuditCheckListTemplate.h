#pragma once
#include <cstdint>
#include <string>

#include "qorsdk/json/Record.h"

namespace qorsdk {

/// A check-list template of an audit template.
struct AuditCheckListTemplate {
    std::int32_t id = 0;
    std::string name{};
    std::int32_t sortOrder = 0;  // position among the template's check lists
    QORSDK_RECORD(AuditCheckListTemplate)
};

}  // namespace qorsdk
