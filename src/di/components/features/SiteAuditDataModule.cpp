/*
 * Assembles the site-audit feature in layers: free functions build the nested mappers, the module
 * wraps the database and the HTTP client in data sources, and three repositories take those
 * sources and mappers. siteAudit() sets the chain going by asking for each repository, which in
 * turn asks for its sources. The repositories stay in the module's fields after their first
 * request, while a source is built anew whenever it is asked for. No operation has to be called
 * before another, since each one fetches what it needs.
 */
#include "di/components/features/SiteAuditDataModule.h"

#include "data/core/local/siteaudit/SignedInSiteAuditLocalDataSource.h"
#include "data/core/local/siteaudit/SiteAuditLocalDataSourceImpl.h"
#include "data/core/remote/siteaudit/SiteAuditRemoteDataSourceImpl.h"
#include "data/repositories/siteaudit/SiteAuditCompletedAuditsRepositoryImpl.h"
#include "data/repositories/siteaudit/SiteAuditRepositoryImpl.h"
#include "data/repositories/siteaudit/SiteAuditTemplatesRepositoryImpl.h"
#include "db/QorSdkDatabase.h"
#include "di/components/root/RootContainer.h"
#include "domain/interactor/SiteAuditInteractor.h"
#include "qorsdk/api/siteaudit/SiteAuditToolsProvider.h"

namespace qorsdk {

namespace site_audit_data_module {

// The mappers, each built with the collaborators of its binding. They are value types: every
// call makes new ones, so no two consumers share one.

AuditCheckListRemoteParamsMapper auditCheckListRemoteParamsMapper() {
    return AuditCheckListRemoteParamsMapper(AuditCheckItemRemoteParamsMapper{});
}

ServiceRequestInfoMapper serviceRequestInfoMapper() {
    return ServiceRequestInfoMapper(IssueFieldMapper{}, servicerequestinfo::ProviderMapper{}, AssetMapper{});
}

ExistedWorkOrderMapper existedWorkOrderMapper() { return ExistedWorkOrderMapper(WorkOrderAttachmentMapper{}); }

CheckItemCommentMapper checkItemCommentMapper() { return CheckItemCommentMapper(CommentAttachmentMapper{}); }

// The comment and work-order mappers have collaborators of their own, so they come from the
// functions above instead of empty braces. makeSiteAuditRepository calls the same two functions,
// so a change to their wiring reaches both places.
AuditCheckItemMapper auditCheckItemMapper() {
    return AuditCheckItemMapper(StatisticItemShortMapper{}, checkItemCommentMapper(), WorkOrderTemplateMapper{},
                                existedWorkOrderMapper());
}

// The tools provider goes in as a shared pointer to const, the other two collaborators as plain
// values.
AuditCheckItemParamsMapper auditCheckItemParamsMapper() {
    return AuditCheckItemParamsMapper(std::make_shared<const SiteAuditToolsProviderImpl>(),
                                      StatisticItemLocalParamsMapper{}, IssueLocalParamsMapper{});
}

// The comment mapper and the work-order mapper each wrap an attachment mapper of their own; the
// quantity mapper takes none.
StatisticItemComponentsMapper statisticItemComponentsMapper() {
    return StatisticItemComponentsMapper(StatisticItemCommentMapper(StatisticItemAttachmentMapper{}),
                                         StatisticItemQuantityMapper{},
                                         StatisticItemWorkOrderMapper(StatisticItemAttachmentMapper{}));
}

// Makes two StatisticItemsRemoteMapper objects: one inside the issue mapper and one for the audit
// mapper itself. These remote mappers are handed over as shared pointers to const, unlike the
// value mappers above.
std::shared_ptr<const AuditInfoRemoteMapper> auditInfoRemoteMapper() {
    auto issues =
        std::make_shared<const SiteAuditIssueRemoteMapper>(std::make_shared<const StatisticItemsRemoteMapper>());
    return std::make_shared<const AuditInfoRemoteMapper>(std::move(issues),
                                                         std::make_shared<const StatisticItemsRemoteMapper>());
}

std::shared_ptr<const AuditInfoTemplatesRemoteMapper> auditInfoTemplatesRemoteMapper() {
    return std::make_shared<const AuditInfoTemplatesRemoteMapper>(
        std::make_shared<const AuditTemplateTypeRemoteMapper>());
}

}  // namespace site_audit_data_module

// The root container is held by reference and must outlive the module; the database and the locks
// are held by shares.
SiteAuditDataModule::SiteAuditDataModule(RootContainer& root, std::shared_ptr<QorSdkDatabase> database,
                                         std::shared_ptr<SiteAuditSendLocks> sendLocks)
    : root_(root), database_(std::move(database)), sendLocks_(std::move(sendLocks)) {}

SiteAuditDataModule::~SiteAuditDataModule() = default;

std::shared_ptr<SiteAuditLocalDataSource> SiteAuditDataModule::siteAuditLocalDataSource() {
    // The query objects are references into the database, which the data source holds. The
    // store keeps every account's audits; the features see it only as the signed-in user.
    auto store = std::make_shared<SiteAuditLocalDataSourceImpl>(database_, AuditInfoLocalMapper{},
                                                                AuditCheckItemLocalMapper{},
                                                                AuditCheckItemTemplateLocalMapper{},
                                                                CheckItemCommentLocalMapper{},
                                                                CommentAttachmentLocalMapper{}, WorkOrderLocalMapper{});
    // database_ is copied for the store and again for this wrapper, never moved: the operation
    // runs more than once per module, and a move would leave the next call with a null database.
    return std::make_shared<SignedInSiteAuditLocalDataSource>(std::move(store), database_);
}

// One siteAudit() call on a new module runs this three times, once per repository, and the local
// counterpart twice, because the completed-audits repository takes no local source. Both are
// virtual, so a derived module that overrides one replaces it for every repository that uses it.
std::shared_ptr<SiteAuditRemoteDataSource> SiteAuditDataModule::siteAuditRemoteDataSource() {
    using namespace site_audit_data_module;
    return std::make_shared<SiteAuditRemoteDataSourceImpl>(
        root_.siteAuditProviderDelegate(), root_.httpClient(), root_.httpExceptionMapper(), auditInfoRemoteMapper(),
        std::make_shared<const AuditCheckItemTemplatesRemoteMapper>(), auditInfoTemplatesRemoteMapper(),
        std::make_shared<const CompletedAuditInfoRemoteMapper>(),
        std::make_shared<const FilteredAuditInfoRemoteMapper>(), std::make_shared<const StatisticItemRemoteMapper>(),
        root_.auditAttachmentRemoteMapper());
}

// Stands outside the module so that the repository can be built over whatever collaborators the
// caller passes. It returns the concrete type, which the module then stores as the interface.
std::shared_ptr<SiteAuditRepositoryImpl> makeSiteAuditRepository(
    std::shared_ptr<DeviceProvider> deviceProvider, std::shared_ptr<TokenRepository> tokenRepository,
    std::shared_ptr<SiteAuditLocalDataSource> localDataSource,
    std::shared_ptr<SiteAuditRemoteDataSource> remoteDataSource,
    std::shared_ptr<WorkOrderRemoteDataSource> workOrderRemoteDataSource,
    std::shared_ptr<ProvidersRemoteDataSource> providersRemoteDataSource,
    std::shared_ptr<SiteAuditSendLocks> sendLocks) {
    using namespace site_audit_data_module;
    // The repository gets its own comment and work-order mappers although auditCheckItemMapper()
    // already contains one of each; as value types they need not be shared. The locks go in as
    // received: making new ones here would cut this repository off from the others that send the
    // same audits.
    return std::make_shared<SiteAuditRepositoryImpl>(
        std::move(deviceProvider), std::move(tokenRepository), std::move(localDataSource),
        std::move(remoteDataSource), std::move(workOrderRemoteDataSource), std::move(providersRemoteDataSource),
        AuditInfoMapper{}, AuditAreaMapper(AuditCheckListMapper{}), auditCheckItemMapper(),
        auditCheckItemParamsMapper(), AuditCheckListParamsMapper{}, AuditAreaParamsMapper{}, CommentParamsMapper{},
        WorkOrderTemplateMapper{}, checkItemCommentMapper(), AuditAttachmentMapper{}, WorkOrderTemplateParamsMapper{},
        auditCheckListRemoteParamsMapper(), WorkOrderAttachmentMapper{}, serviceRequestInfoMapper(),
        CommentAttachmentMapper{}, SearchHistoryItemMapper{}, statisticItemComponentsMapper(),
        existedWorkOrderMapper(), std::move(sendLocks));
}

// Later requests return the repository of the first. The null check takes no lock, so one module
// should not be used from two threads at once; the same holds for the two repositories below.
std::shared_ptr<SiteAuditRepository> SiteAuditDataModule::siteAuditRepository() {
    if (!siteAuditRepository_) {
        siteAuditRepository_ = makeSiteAuditRepository(
            root_.deviceProvider(), root_.tokenRepository(), siteAuditLocalDataSource(), siteAuditRemoteDataSource(),
            root_.workOrderRemoteDataSource(), root_.providersRemoteDataSource(), sendLocks_);
    }
    return siteAuditRepository_;
}

// Asks for new sources instead of borrowing those of siteAuditRepository(). Both repositories
// still see the same offline audits, because their local sources work on the same database_.
std::shared_ptr<SiteAuditTemplatesRepository> SiteAuditDataModule::siteAuditTemplatesRepository() {
    if (!siteAuditTemplatesRepository_) {
        siteAuditTemplatesRepository_ = std::make_shared<SiteAuditTemplatesRepositoryImpl>(
            siteAuditRemoteDataSource(), siteAuditLocalDataSource(), AuditInfoTemplateMapper{},
            AuditCheckListTemplateMapper{}, AuditCheckItemTemplateMapper{});
    }
    return siteAuditTemplatesRepository_;
}

std::shared_ptr<SiteAuditCompletedAuditsRepository> SiteAuditDataModule::siteAuditCompletedAuditsRepository() {
    if (!siteAuditCompletedAuditsRepository_) {
        siteAuditCompletedAuditsRepository_ = std::make_shared<SiteAuditCompletedAuditsRepositoryImpl>(
            siteAuditRemoteDataSource(), CompletedSiteAuditMapper{});
    }
    return siteAuditCompletedAuditsRepository_;
}

// A second call on the same module would give a new interactor over the same three repositories.
// The argument calls may run in any order, which works because no repository getter reads a field
// that another one fills.
std::shared_ptr<QorSiteAudit> SiteAuditDataModule::siteAudit() {
    return std::make_shared<SiteAuditInteractor>(
        siteAuditRepository(), siteAuditCompletedAuditsRepository(), siteAuditTemplatesRepository(),
        root_.userFeaturesUseCase(), root_.userRepository(),
        root_.failureMapper());
}

}  // namespace qorsdk

