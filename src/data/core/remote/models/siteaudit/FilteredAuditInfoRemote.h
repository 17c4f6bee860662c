#pragma once
// One page of the audits found by a search, with the locations and template types their rows
// refer to. Shaped as the completed-audit list, but its own type: the two never compare equal.
#include <optional>
#include <string>
#include <vector>

#include "data/core/remote/models/locations/LocationRemote.h"
#include "data/core/remote/models/siteaudit/AuditTemplateTypeRemote.h"
#include "data/core/remote/models/siteaudit/CompletedAuditRemote.h"
#include "qorsdk/json/Record.h"

namespace qorsdk::remote {

/// The three lists are required and may be empty; "UserName" reads as null when absent.
struct FilteredAuditInfoRemote {
    std::optional<std::string> userName{};
    std::vector<LocationRemote> locations{};
    std::vector<AuditTemplateTypeRemote> templateTypes{};
    std::vector<CompletedAuditRemote> completedAuditRemotes{};  // "FilteredAudits"
    QORSDK_RECORD(FilteredAuditInfoRemote)
};

}  // namespace qorsdk::remote
