/*
 * Answers template requests by mapping service or store data to the types callers see. Where the
 * store is used, it is read first, and a non-empty result ends the call without a request.
 * Otherwise the service's answer is saved before it is mapped and returned, so a failed save fails
 * the whole call even though the data had arrived.
 */
#include "data/repositories/siteaudit/SiteAuditTemplatesRepositoryImpl.h"

#include <utility>

#include "data/mapper/MapAll.h"

namespace qorsdk {

SiteAuditTemplatesRepositoryImpl::SiteAuditTemplatesRepositoryImpl(
    std::shared_ptr<SiteAuditRemoteDataSource> remoteDataSource,
    std::shared_ptr<SiteAuditLocalDataSource> localDataSource, AuditInfoTemplateMapper auditInfoTemplateMapper,
    AuditCheckListTemplateMapper auditCheckListTemplateMapper,
    AuditCheckItemTemplateMapper auditCheckItemTemplateMapper)
    : remoteDataSource_(std::move(remoteDataSource)),
      localDataSource_(std::move(localDataSource)),
      auditInfoTemplateMapper_(auditInfoTemplateMapper),
      auditCheckListTemplateMapper_(auditCheckListTemplateMapper),
      auditCheckItemTemplateMapper_(auditCheckItemTemplateMapper) {}

Task<std::vector<AuditInfoTemplate>> SiteAuditTemplatesRepositoryImpl::getAuditInfoTemplates(std::int32_t locationId) {
    const auto fetched = co_await remoteDataSource_->getAuditInfoTemplates(locationId);
    co_return mapAll(fetched, auditInfoTemplateMapper_);
}

Task<std::vector<AuditCheckListTemplate>> SiteAuditTemplatesRepositoryImpl::getCheckListTemplates(
    std::int32_t templateId) {
    const auto stored = co_await localDataSource_->getAuditCheckListTemplates(templateId);
    // Emptiness is the only sign of a missing entry: stored templates are returned however old
    // they are, and nothing here refreshes them.
    if (!stored.empty()) co_return mapAll(stored, auditCheckListTemplateMapper_);
    const auto fetched = co_await remoteDataSource_->getAuditCheckListTemplates(templateId);
    co_await localDataSource_->saveAuditCheckListTemplates(templateId, fetched);
    co_return mapAll(fetched, auditCheckListTemplateMapper_);
}

Task<std::vector<AuditCheckItemTemplate>> SiteAuditTemplatesRepositoryImpl::getCheckItemTemplates(
    std::int32_t templateId, std::optional<std::int32_t> checkListTemplateId) {
    // Without a check-list template there is no key to read or save the items under, so this
    // answer is mapped and returned directly.
    if (!checkListTemplateId) {
        const auto fetched = co_await remoteDataSource_->getAuditCheckItemTemplates(templateId, std::nullopt);
        co_return mapAll(fetched, auditCheckItemTemplateMapper_);
    }
    const std::int32_t checkListId = *checkListTemplateId;
    // The lookup uses both ids, so items stored for one check-list template do not answer for
    // another of the same template.
    const auto stored = co_await localDataSource_->getAuditCheckItemTemplates(templateId, checkListId);
    if (!stored.empty()) co_return mapAll(stored, auditCheckItemTemplateMapper_);
    const auto fetched = co_await remoteDataSource_->getAuditCheckItemTemplates(templateId, checkListId);
    // The store takes the check-list template first.
    co_await localDataSource_->saveAuditCheckItemTemplates(checkListId, templateId, fetched);
    co_return mapAll(fetched, auditCheckItemTemplateMapper_);
}

}  // namespace qorsdk
