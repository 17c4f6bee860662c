#pragma once
// One check-list template of an audit template; the answer is a bare array of these.
#include <cstdint>
#include <string>

#include "qorsdk/json/Record.h"

namespace qorsdk::remote {

/// All three keys are required.
struct AuditCheckListTemplatesRemote {
    std::int32_t id = 0;
    std::string name{};
    std::int32_t sortOrder = 0;
    QORSDK_RECORD(AuditCheckListTemplatesRemote)
};

}  // namespace qorsdk::remote
