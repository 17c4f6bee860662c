/*
 * Forwards each call to the remote data source, which it co-owns, and turns the fetched lists of
 * both audit queries into CompletedSiteAudit objects with one stored mapper; it keeps no results,
 * so each query asks the source again.
 */
#include "data/repositories/siteaudit/SiteAuditCompletedAuditsRepositoryImpl.h"

#include <utility>

#include "data/mapper/MapAll.h"

namespace qorsdk {

SiteAuditCompletedAuditsRepositoryImpl::SiteAuditCompletedAuditsRepositoryImpl(
    std::shared_ptr<SiteAuditRemoteDataSource> remoteDataSource, CompletedSiteAuditMapper completedSiteAuditMapper)
    : remoteDataSource_(std::move(remoteDataSource)), completedSiteAuditMapper_(completedSiteAuditMapper) {}

Task<void> SiteAuditCompletedAuditsRepositoryImpl::deleteOpenAudit(std::int32_t auditId) {
    // There is nothing to map, so the source's own task is handed to the caller.
    return remoteDataSource_->deleteOpenAudit(auditId);
}

Task<std::vector<CompletedSiteAudit>> SiteAuditCompletedAuditsRepositoryImpl::getCompletedAudits(std::int32_t days) {
    const auto fetched = co_await remoteDataSource_->getCompletedAuditInfo(days);
    co_return mapAll(fetched, completedSiteAuditMapper_);
}

Task<std::vector<CompletedSiteAudit>> SiteAuditCompletedAuditsRepositoryImpl::getFilteredAudits(
    std::optional<std::string> searchValue, std::int32_t status, std::int32_t pageIndex) {
    const auto fetched = co_await remoteDataSource_->getFilteredAudits(std::move(searchValue), status, pageIndex);
    co_return mapAll(fetched, completedSiteAuditMapper_);
}

}  // namespace qorsdk
