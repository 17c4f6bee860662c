#pragma once
// One audit template type: the entry of a location's template types and the element of the
// template-type lists beside the completed and filtered audits.
#include <cstdint>
#include <optional>
#include <string>

#include "qorsdk/json/Record.h"

namespace qorsdk::remote {

/// "Id" and "SubscriberId" are required; "Name" reads as null when absent.
struct AuditTemplateTypeRemote {
    std::int32_t id = 0;
    std::int32_t subscriberId = 0;
    std::optional<std::string> name{};
    QORSDK_RECORD(AuditTemplateTypeRemote)
};

}  // namespace qorsdk::remote
