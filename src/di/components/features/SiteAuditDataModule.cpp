#include "di/components/features/SiteAuditDataModule.h"

#include <type_traits>

#include "data/core/local/siteaudit/SiteAuditLocalDataSourceImpl.h"
#include "data/core/remote/siteaudit/SiteAuditRemoteDataSourceImpl.h"
#include "data/repositories/siteaudit/SiteAuditPendingOperation.h"
#include "data/repositories/siteaudit/SiteAuditRepositoryImpl.h"
#include "db/QorSdkDatabase.h"
#include "di/components/root/RootContainer.h"
#include "domain/interactor/SiteAuditInteractor.h"
#include "qorsdk/api/siteaudit/SiteAuditToolsProvider.h"

// ---- The template and completed-audit repositories ---------------------------------------
// Their implementations land on their own. While their headers are missing, bindings #65 and
// #66 build the stand-ins below, whose every operation fails as not available in this build.
// Once a header is in place the real repository is built with the collaborators of its table:
// SiteAuditTemplatesRepositoryImpl(remote source, local source, AuditInfoTemplateMapper,
// AuditCheckListTemplateMapper, AuditCheckItemTemplateMapper) and
// SiteAuditCompletedAuditsRepositoryImpl(remote source, CompletedSiteAuditMapper).
#if __has_include("data/repositories/siteaudit/SiteAuditTemplatesRepositoryImpl.h")
#include "data/repositories/siteaudit/SiteAuditTemplatesRepositoryImpl.h"
#define QORSDK_SITE_AUDIT_TEMPLATES_REPOSITORY_LANDED 1
#else
#define QORSDK_SITE_AUDIT_TEMPLATES_REPOSITORY_LANDED 0
#endif
#if __has_include("data/repositories/siteaudit/SiteAuditCompletedAuditsRepositoryImpl.h")
#include "data/repositories/siteaudit/SiteAuditCompletedAuditsRepositoryImpl.h"
#define QORSDK_SITE_AUDIT_COMPLETED_REPOSITORY_LANDED 1
#else
#define QORSDK_SITE_AUDIT_COMPLETED_REPOSITORY_LANDED 0
#endif

namespace qorsdk {

namespace site_audit_data_module {

// The mappers, each built with the collaborators of its binding. They are value types: every
// call makes new ones, so no two consumers share one.

template <class Mapper = AuditCheckListRemoteParamsMapper>
Mapper auditCheckListRemoteParamsMapper() {
    // Takes the check-item part's mapper once its builder has one.
    if constexpr (std::is_constructible_v<Mapper, AuditCheckItemRemoteParamsMapper>)
        return Mapper(AuditCheckItemRemoteParamsMapper{});
    else
        return Mapper{};
}

ServiceRequestInfoMapper serviceRequestInfoMapper() {
    // Its issue-field, provider and asset mappers, in that order, once it has them.
#if __has_include("data/mapper/siteaudit/IssueFieldMapper.h") && __has_include("data/mapper/siteaudit/AssetMapper.h")
    return ServiceRequestInfoMapper(IssueFieldMapper{}, servicerequestinfo::ProviderMapper{}, AssetMapper{});
#else
    return ServiceRequestInfoMapper{};
#endif
}

ExistedWorkOrderMapper existedWorkOrderMapper() { return ExistedWorkOrderMapper(WorkOrderAttachmentMapper{}); }

CheckItemCommentMapper checkItemCommentMapper() { return CheckItemCommentMapper(CommentAttachmentMapper{}); }

AuditCheckItemMapper auditCheckItemMapper() {
    return AuditCheckItemMapper(StatisticItemShortMapper{}, checkItemCommentMapper(), WorkOrderTemplateMapper{},
                                existedWorkOrderMapper());
}

AuditCheckItemParamsMapper auditCheckItemParamsMapper() {
    return AuditCheckItemParamsMapper(std::make_shared<const SiteAuditToolsProviderImpl>(),
                                      StatisticItemLocalParamsMapper{}, IssueLocalParamsMapper{});
}

StatisticItemComponentsMapper statisticItemComponentsMapper() {
    return StatisticItemComponentsMapper(StatisticItemCommentMapper(StatisticItemAttachmentMapper{}),
                                         StatisticItemQuantityMapper{},
                                         StatisticItemWorkOrderMapper(StatisticItemAttachmentMapper{}));
}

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

/// Stands in for the template repository until its implementation lands; it takes the data
/// sources the real one takes, so that the module builds the same objects either way.
class PendingTemplatesRepository final : public SiteAuditTemplatesRepository {
public:
    PendingTemplatesRepository(std::shared_ptr<SiteAuditRemoteDataSource> remote,
                               std::shared_ptr<SiteAuditLocalDataSource> local)
        : remote_(std::move(remote)), local_(std::move(local)) {}

    Task<std::vector<AuditInfoTemplate>> getAuditInfoTemplates(std::int32_t) override {
        throw pendingOperation("getAuditInfoTemplates");
    }
    Task<std::vector<AuditCheckItemTemplate>> getCheckItemTemplates(std::int32_t,
                                                                    std::optional<std::int32_t>) override {
        throw pendingOperation("getCheckItemTemplates");
    }
    Task<std::vector<AuditCheckListTemplate>> getCheckListTemplates(std::int32_t) override {
        throw pendingOperation("getCheckListTemplates");
    }

private:
    std::shared_ptr<SiteAuditRemoteDataSource> remote_;
    std::shared_ptr<SiteAuditLocalDataSource> local_;
};

/// Stands in for the completed-audit repository until its implementation lands, over the data
/// source the real one takes.
class PendingCompletedAuditsRepository final : public SiteAuditCompletedAuditsRepository {
public:
    explicit PendingCompletedAuditsRepository(std::shared_ptr<SiteAuditRemoteDataSource> remote)
        : remote_(std::move(remote)) {}

    Task<void> deleteOpenAudit(std::int32_t) override { throw pendingOperation("deleteOpenAudit"); }
    Task<std::vector<CompletedSiteAudit>> getCompletedAudits(std::int32_t) override {
        throw pendingOperation("getCompletedAudits");
    }
    Task<std::vector<CompletedSiteAudit>> getFilteredAudits(std::optional<std::string>, std::int32_t,
                                                            std::int32_t) override {
        throw pendingOperation("getFilteredAudits");
    }

private:
    std::shared_ptr<SiteAuditRemoteDataSource> remote_;
};

/// The general failure mapper in the form the interactor takes it. FailureMapper::map is const,
/// so a mutable handle gives the interactor no more than the shared one.
template <class Interactor>
auto failureMapperFor(std::shared_ptr<const FailureMapper> mapper) {
    if constexpr (std::is_constructible_v<Interactor, std::shared_ptr<SiteAuditRepository>,
                                          std::shared_ptr<SiteAuditCompletedAuditsRepository>,
                                          std::shared_ptr<SiteAuditTemplatesRepository>,
                                          std::shared_ptr<UserFeaturesUseCase>, std::shared_ptr<UserRepository>,
                                          std::shared_ptr<const FailureMapper>>)
        return mapper;
    else
        return std::const_pointer_cast<FailureMapper>(mapper);
}

}  // namespace site_audit_data_module

SiteAuditDataModule::SiteAuditDataModule(RootContainer& root, std::shared_ptr<QorSdkDatabase> database,
                                         std::shared_ptr<SiteAuditSendLocks> sendLocks)
    : root_(root), database_(std::move(database)), sendLocks_(std::move(sendLocks)) {}

SiteAuditDataModule::~SiteAuditDataModule() = default;

std::shared_ptr<SiteAuditLocalDataSource> SiteAuditDataModule::siteAuditLocalDataSource() {
    // The query objects are references into the database, which the data source holds.
    return std::make_shared<SiteAuditLocalDataSourceImpl>(database_, AuditInfoLocalMapper{},
                                                          AuditCheckItemLocalMapper{},
                                                          AuditCheckItemTemplateLocalMapper{},
                                                          CheckItemCommentLocalMapper{},
                                                          CommentAttachmentLocalMapper{}, WorkOrderLocalMapper{});
}

std::shared_ptr<SiteAuditRemoteDataSource> SiteAuditDataModule::siteAuditRemoteDataSource() {
    using namespace site_audit_data_module;
    return std::make_shared<SiteAuditRemoteDataSourceImpl>(
        root_.siteAuditProviderDelegate(), root_.httpClient(), root_.httpExceptionMapper(), auditInfoRemoteMapper(),
        std::make_shared<const AuditCheckItemTemplatesRemoteMapper>(), auditInfoTemplatesRemoteMapper(),
        std::make_shared<const CompletedAuditInfoRemoteMapper>(),
        std::make_shared<const FilteredAuditInfoRemoteMapper>(), std::make_shared<const StatisticItemRemoteMapper>(),
        root_.auditAttachmentRemoteMapper());
}

std::shared_ptr<SiteAuditRepository> SiteAuditDataModule::siteAuditRepository() {
    using namespace site_audit_data_module;
    if (!siteAuditRepository_) {
        siteAuditRepository_ = std::make_shared<SiteAuditRepositoryImpl>(
            root_.deviceProvider(), root_.tokenRepository(), siteAuditLocalDataSource(), siteAuditRemoteDataSource(),
            root_.workOrderRemoteDataSource(), root_.providersRemoteDataSource(), AuditInfoMapper{},
            AuditAreaMapper(AuditCheckListMapper{}), auditCheckItemMapper(), auditCheckItemParamsMapper(),
            AuditCheckListParamsMapper{}, AuditAreaParamsMapper{}, CommentParamsMapper{}, WorkOrderTemplateMapper{},
            checkItemCommentMapper(), AuditAttachmentMapper{}, WorkOrderTemplateParamsMapper{},
            auditCheckListRemoteParamsMapper(), WorkOrderAttachmentMapper{}, serviceRequestInfoMapper(),
            CommentAttachmentMapper{}, SearchHistoryItemMapper{}, statisticItemComponentsMapper(),
            existedWorkOrderMapper(), sendLocks_);
    }
    return siteAuditRepository_;
}

std::shared_ptr<SiteAuditTemplatesRepository> SiteAuditDataModule::siteAuditTemplatesRepository() {
    if (!siteAuditTemplatesRepository_) {
#if QORSDK_SITE_AUDIT_TEMPLATES_REPOSITORY_LANDED
        siteAuditTemplatesRepository_ = std::make_shared<SiteAuditTemplatesRepositoryImpl>(
            siteAuditRemoteDataSource(), siteAuditLocalDataSource(), AuditInfoTemplateMapper{},
            AuditCheckListTemplateMapper{}, AuditCheckItemTemplateMapper{});
#else
        siteAuditTemplatesRepository_ = std::make_shared<site_audit_data_module::PendingTemplatesRepository>(
            siteAuditRemoteDataSource(), siteAuditLocalDataSource());
#endif
    }
    return siteAuditTemplatesRepository_;
}

std::shared_ptr<SiteAuditCompletedAuditsRepository> SiteAuditDataModule::siteAuditCompletedAuditsRepository() {
    if (!siteAuditCompletedAuditsRepository_) {
#if QORSDK_SITE_AUDIT_COMPLETED_REPOSITORY_LANDED
        siteAuditCompletedAuditsRepository_ = std::make_shared<SiteAuditCompletedAuditsRepositoryImpl>(
            siteAuditRemoteDataSource(), CompletedSiteAuditMapper{});
#else
        siteAuditCompletedAuditsRepository_ =
            std::make_shared<site_audit_data_module::PendingCompletedAuditsRepository>(siteAuditRemoteDataSource());
#endif
    }
    return siteAuditCompletedAuditsRepository_;
}

std::shared_ptr<QorSiteAudit> SiteAuditDataModule::siteAudit() {
    return std::make_shared<SiteAuditInteractor>(
        siteAuditRepository(), siteAuditCompletedAuditsRepository(), siteAuditTemplatesRepository(),
        root_.userFeaturesUseCase(), root_.userRepository(),
        site_audit_data_module::failureMapperFor<SiteAuditInteractor>(root_.failureMapper()));
}

}  // namespace qorsdk

#undef QORSDK_SITE_AUDIT_TEMPLATES_REPOSITORY_LANDED
#undef QORSDK_SITE_AUDIT_COMPLETED_REPOSITORY_LANDED
