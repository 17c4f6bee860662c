#pragma once
// One audit row of the completed-audit list and of the filtered-audit pages.
#include <cstdint>
#include <optional>
#include <string>

#include "qorsdk/json/Record.h"

namespace qorsdk::remote {

/// "Id", "LocationId" and "TemplateTypeId" are required; the other five read as null when absent.
struct CompletedAuditRemote {
    std::int32_t id = 0;
    std::int32_t locationId = 0;  // an "Id" of the envelope's "Locations"
    std::optional<std::string> startDate{};
    std::optional<std::string> endDate{};
    std::int32_t templateTypeId = 0;  // an "Id" of the envelope's "TemplateTypes"
    std::optional<std::string> userName{};
    std::optional<std::int32_t> status{};
    std::optional<std::int32_t> unauditedItems{};
    QORSDK_RECORD(CompletedAuditRemote)
};

}  // namespace qorsdk::remote
