#pragma once
// Audit templates from the service; check-list templates and the check-item templates of one
// check-list template from the offline store, fetched from the service and kept there when the
// store has none. Nothing is caught: failures of the service or the store reach the caller.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "data/datasources/local/siteaudit/SiteAuditLocalDataSource.h"
#include "data/datasources/remote/siteaudit/SiteAuditRemoteDataSource.h"
#include "data/mapper/siteaudit/SiteAuditTemplateMappers.h"
#include "domain/repository/SiteAuditTemplatesRepository.h"

namespace qorsdk {

class SiteAuditTemplatesRepositoryImpl final : public SiteAuditTemplatesRepository {
public:
    SiteAuditTemplatesRepositoryImpl(std::shared_ptr<SiteAuditRemoteDataSource> remoteDataSource,
                                     std::shared_ptr<SiteAuditLocalDataSource> localDataSource,
                                     AuditInfoTemplateMapper auditInfoTemplateMapper,
                                     AuditCheckListTemplateMapper auditCheckListTemplateMapper,
                                     AuditCheckItemTemplateMapper auditCheckItemTemplateMapper);

    /// Always from the service; the store is not touched.
    Task<std::vector<AuditInfoTemplate>> getAuditInfoTemplates(std::int32_t locationId) override;
    /// Without a check-list template, always from the service and the store is not touched.
    /// With one, as the check-list templates: stored ones first, else fetched and stored.
    Task<std::vector<AuditCheckItemTemplate>> getCheckItemTemplates(
        std::int32_t templateId, std::optional<std::int32_t> checkListTemplateId) override;
    /// The stored templates when there are any; otherwise the service's answer, stored (an
    /// empty one too, which leaves the next call to ask again) and returned as fetched.
    Task<std::vector<AuditCheckListTemplate>> getCheckListTemplates(std::int32_t templateId) override;

private:
    std::shared_ptr<SiteAuditRemoteDataSource> remoteDataSource_;
    std::shared_ptr<SiteAuditLocalDataSource> localDataSource_;
    AuditInfoTemplateMapper auditInfoTemplateMapper_;
    AuditCheckListTemplateMapper auditCheckListTemplateMapper_;
    AuditCheckItemTemplateMapper auditCheckItemTemplateMapper_;
};

}  // namespace qorsdk
