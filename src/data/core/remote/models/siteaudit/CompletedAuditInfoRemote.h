#pragma once
// The completed audits of a period, with the locations and template types their rows refer to.
#include <optional>
#include <string>
#include <vector>

#include "data/core/remote/models/locations/LocationRemote.h"
#include "data/core/remote/models/siteaudit/AuditTemplateTypeRemote.h"
#include "data/core/remote/models/siteaudit/CompletedAuditRemote.h"
#include "qorsdk/json/Record.h"

namespace qorsdk::remote {

/// The three lists are required and may be empty; "UserName" reads as null when absent.
struct CompletedAuditInfoRemote {
    std::optional<std::string> userName{};
    std::vector<LocationRemote> locations{};
    std::vector<AuditTemplateTypeRemote> templateTypes{};
    std::vector<CompletedAuditRemote> completedAuditRemotes{};  // "CompletedAudits"
    QORSDK_RECORD(CompletedAuditInfoRemote)
};

}  // namespace qorsdk::remote
