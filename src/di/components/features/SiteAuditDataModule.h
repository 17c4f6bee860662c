#pragma once
// "siteAuditDataModule": what one call of SiteAuditComponent::provideSiteAudit builds. One
// module object serves one call.
//
// - The mappers, the tools provider and the two data sources are new at every request: each
//   repository gets a local and a remote data source of its own, and each consumer its own
//   mappers. Every local data source works on the component's database (which it keeps alive)
//   and so on the database's one query object per table; every remote data source shares the
//   root container's URL provider, HTTP client and failure mapping.
// - The three repositories exist once per module object, made at their first request.
// - The feature object is new at every request; its user repository, feature use case and
//   failure mapper come from the root container, the send locks from the component.
//
// Constructors take their collaborators as distinct types, in the order they declare them, so
// a swapped argument does not compile.
#include <memory>

namespace qorsdk {

class DeviceProvider;
class ProvidersRemoteDataSource;
class QorSdkDatabase;
class QorSiteAudit;
class RootContainer;
class SiteAuditCompletedAuditsRepository;
class SiteAuditLocalDataSource;
class SiteAuditRemoteDataSource;
class SiteAuditRepository;
class SiteAuditRepositoryImpl;
class SiteAuditSendLocks;
class SiteAuditTemplatesRepository;
class TokenRepository;
class WorkOrderRemoteDataSource;

/// The site-audit repository over these collaborators, with the mappers of its binding: what
/// SiteAuditDataModule::siteAuditRepository builds over the root container's.
std::shared_ptr<SiteAuditRepositoryImpl> makeSiteAuditRepository(
    std::shared_ptr<DeviceProvider> deviceProvider, std::shared_ptr<TokenRepository> tokenRepository,
    std::shared_ptr<SiteAuditLocalDataSource> localDataSource,
    std::shared_ptr<SiteAuditRemoteDataSource> remoteDataSource,
    std::shared_ptr<WorkOrderRemoteDataSource> workOrderRemoteDataSource,
    std::shared_ptr<ProvidersRemoteDataSource> providersRemoteDataSource,
    std::shared_ptr<SiteAuditSendLocks> sendLocks);

class SiteAuditDataModule {
public:
    SiteAuditDataModule(RootContainer& root, std::shared_ptr<QorSdkDatabase> database,
                        std::shared_ptr<SiteAuditSendLocks> sendLocks);
    virtual ~SiteAuditDataModule();
    SiteAuditDataModule(const SiteAuditDataModule&) = delete;
    SiteAuditDataModule& operator=(const SiteAuditDataModule&) = delete;

    /// A new offline store over the component's database.
    virtual std::shared_ptr<SiteAuditLocalDataSource> siteAuditLocalDataSource();
    /// A new client of the site-audit endpoints.
    virtual std::shared_ptr<SiteAuditRemoteDataSource> siteAuditRemoteDataSource();

    std::shared_ptr<SiteAuditRepository> siteAuditRepository();
    std::shared_ptr<SiteAuditTemplatesRepository> siteAuditTemplatesRepository();
    std::shared_ptr<SiteAuditCompletedAuditsRepository> siteAuditCompletedAuditsRepository();

    /// The facade binding: a new SiteAuditInteractor over this module's three repositories.
    std::shared_ptr<QorSiteAudit> siteAudit();

private:
    RootContainer& root_;
    std::shared_ptr<QorSdkDatabase> database_;
    std::shared_ptr<SiteAuditSendLocks> sendLocks_;
    std::shared_ptr<SiteAuditRepository> siteAuditRepository_;
    std::shared_ptr<SiteAuditTemplatesRepository> siteAuditTemplatesRepository_;
    std::shared_ptr<SiteAuditCompletedAuditsRepository> siteAuditCompletedAuditsRepository_;
};

}  // namespace qorsdk
