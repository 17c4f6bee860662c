#pragma once
// Completed and searched audits as the service lists them, and the deletion of an open audit
// on the service.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "qorsdk/api/siteaudit/CompletedSiteAudit.h"
#include "qorsdk/core/Task.h"

namespace qorsdk {

class SiteAuditCompletedAuditsRepository {
public:
    virtual ~SiteAuditCompletedAuditsRepository() = default;

    virtual Task<void> deleteOpenAudit(std::int32_t auditId) = 0;
    virtual Task<std::vector<CompletedSiteAudit>> getCompletedAudits(std::int32_t days) = 0;
    virtual Task<std::vector<CompletedSiteAudit>> getFilteredAudits(std::optional<std::string> searchValue,
                                                                    std::int32_t status, std::int32_t pageIndex) = 0;
};

}  // namespace qorsdk
