#pragma once
// Audit templates of a location, and the check-list and check-item templates of a template,
// the latter two kept in the offline store once fetched.
#include <cstdint>
#include <optional>
#include <vector>

#include "qorsdk/api/siteaudit/AuditCheckItemTemplate.h"
#include "qorsdk/api/siteaudit/AuditCheckListTemplate.h"
#include "qorsdk/api/siteaudit/AuditInfoTemplate.h"
#include "qorsdk/core/Task.h"

namespace qorsdk {

class SiteAuditTemplatesRepository {
public:
    virtual ~SiteAuditTemplatesRepository() = default;

    virtual Task<std::vector<AuditInfoTemplate>> getAuditInfoTemplates(std::int32_t locationId) = 0;
    virtual Task<std::vector<AuditCheckItemTemplate>> getCheckItemTemplates(
        std::int32_t templateId, std::optional<std::int32_t> checkListTemplateId) = 0;
    virtual Task<std::vector<AuditCheckListTemplate>> getCheckListTemplates(std::int32_t templateId) = 0;
};

}  // namespace qorsdk
