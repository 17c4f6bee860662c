#pragma once
// Completed and searched audits as the service lists them, and the deletion of an open audit
// on the service. Nothing is caught: the service's failures reach the caller unchanged.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/datasources/remote/siteaudit/SiteAuditRemoteDataSource.h"
#include "data/mapper/siteaudit/SiteAuditModelMappers.h"
#include "domain/repository/SiteAuditCompletedAuditsRepository.h"

namespace qorsdk {

class SiteAuditCompletedAuditsRepositoryImpl final : public SiteAuditCompletedAuditsRepository {
public:
    SiteAuditCompletedAuditsRepositoryImpl(std::shared_ptr<SiteAuditRemoteDataSource> remoteDataSource,
                                           CompletedSiteAuditMapper completedSiteAuditMapper);

    Task<void> deleteOpenAudit(std::int32_t auditId) override;
    /// In the service's order.
    Task<std::vector<CompletedSiteAudit>> getCompletedAudits(std::int32_t days) override;
    /// In the service's order.
    Task<std::vector<CompletedSiteAudit>> getFilteredAudits(std::optional<std::string> searchValue, std::int32_t status,
                                                            std::int32_t pageIndex) override;

private:
    std::shared_ptr<SiteAuditRemoteDataSource> remoteDataSource_;
    CompletedSiteAuditMapper completedSiteAuditMapper_;
};

}  // namespace qorsdk
