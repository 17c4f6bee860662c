#pragma once
#include <cstdint>
#include <string>

#include "qorsdk/json/Record.h"

namespace qorsdk {

/// An audit template type that a new audit can be created from.
struct AuditInfoTemplateTypeData {
    std::int32_t id = 0;
    std::string name{};
    QORSDK_RECORD(AuditInfoTemplateTypeData)
};

}  // namespace qorsdk
