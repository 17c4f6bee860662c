#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "qorsdk/api/siteaudit/AuditCheckItemRatingSystem.h"
#include "qorsdk/json/Record.h"

namespace qorsdk {

/// A check-item template of a check-list template.
struct AuditCheckItemTemplate {
    std::int32_t checkListTemplateId = 0;
    std::string name{};
    std::string description{};
    std::int32_t passThreshold = 0;  // a score
    AuditCheckItemRatingSystem ratingSystem = AuditCheckItemRatingSystem::UNKNOWN;
    std::vector<std::int32_t> range{};  // the scores of its rating choices
    QORSDK_RECORD(AuditCheckItemTemplate)
};

}  // namespace qorsdk
