#pragma once
#include <cstdint>
#include <string>

#include "qorsdk/json/Record.h"

namespace qorsdk {

/// An audit template.
struct AuditInfoTemplate {
    std::int32_t id = 0;
    std::string name{};
    QORSDK_RECORD(AuditInfoTemplate)
};

}  // namespace qorsdk
