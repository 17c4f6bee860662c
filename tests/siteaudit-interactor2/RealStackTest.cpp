// The site-audit interactor over the real account and site-audit repositories: a real database
// file, the library's HTTP stack and a loopback server that records every request. A comment's
// author comes from the real profile store, and an audit holding a comment file that exists
// only on the device is refused before anything reaches the service.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "AccountStack.h"
#include "SiteAuditInteractor2Fakes.h"
#include "SiteAuditLocalSupport.h"
#include "data/core/local/siteaudit/SiteAuditLocalDataSourceImpl.h"
#include "data/core/providers/ProvidersUrlProviderDelegate.h"
#include "data/core/providers/SiteAuditProviderDelegate.h"
#include "data/core/providers/WorkOrderUrlProviderDelegate.h"
#include "data/core/remote/providers/ProvidersRemoteDataSourceImpl.h"
#include "data/core/remote/siteaudit/SiteAuditRemoteDataSourceImpl.h"
#include "data/core/remote/workorder/WorkOrderRemoteDataSourceImpl.h"
#include "data/repositories/siteaudit/SiteAuditRepositoryImpl.h"
#include "di/components/features/SiteAuditDataModule.h"
#include "providers/ExceptionsProviderImpl.h"
#include "qorsdk/api/siteaudit/SiteAuditToolsProvider.h"
#include "qorsdk/api/exceptions/SiteAuditException.h"
#include "qorsdk/api/provider/ProviderRemoteMapper.h"

namespace qorsdk::test::sa2 {

namespace {

/// The real site-audit repository over the stack's database and HTTP client.
std::shared_ptr<SiteAuditRepositoryImpl> realSiteAuditRepository(AccountStack& stack,
                                                                  std::shared_ptr<SiteAuditLocalDataSource> local) {
    // All three remote data sources share this mapper and the stack's HTTP client, so a request
    // from any of them travels the same way to the server.
    const auto exceptionMapper = std::make_shared<const HttpExceptionMapper>(
        stack.errorCodeMapper, std::make_shared<const ExceptionsProviderImpl>());
    // The one statistics mapper goes both into the issue mapper and into the audit mapper below,
    // which is why it is built before them.
    const auto statistics = std::make_shared<StatisticItemsRemoteMapper>();
    const auto issues = std::make_shared<SiteAuditIssueRemoteMapper>(statistics);
    const auto remote = std::make_shared<SiteAuditRemoteDataSourceImpl>(
        std::make_shared<SiteAuditProviderDelegateImpl>(stack.urlSettings), stack.client, exceptionMapper,
        std::make_shared<AuditInfoRemoteMapper>(issues, statistics),
        std::make_shared<AuditCheckItemTemplatesRemoteMapper>(),
        std::make_shared<AuditInfoTemplatesRemoteMapper>(std::make_shared<AuditTemplateTypeRemoteMapper>()),
        std::make_shared<CompletedAuditInfoRemoteMapper>(), std::make_shared<FilteredAuditInfoRemoteMapper>(),
        std::make_shared<StatisticItemRemoteMapper>(), std::make_shared<AuditAttachmentRemoteMapper>());
    const auto workOrders = std::make_shared<WorkOrderRemoteDataSourceImpl>(
        stack.client, exceptionMapper, std::make_shared<WorkOrderProviderDelegateImpl>(stack.urlSettings),
        std::make_shared<WorkOrderAttachmentRemoteMapper>(), std::make_shared<ServiceRequestInfoDataMapper>(),
        std::make_shared<WorkOrderRemoteMapper>(), std::make_shared<TradeRemoteMapper>(),
        std::make_shared<PriorityRemoteMapper>(), std::make_shared<WorkOrderNotesRemoteMapper>(),
        std::make_shared<ValidationStatusRemoteMapper>(), std::make_shared<WorkOrderActivityRemoteMapper>(),
        std::make_shared<WorkOrderStatusRemoteMapper>(), std::make_shared<FeedbackRemoteMapper>(),
        std::make_shared<WorkOrderLocationRemoteMapper>());
    const auto providers = std::make_shared<ProvidersRemoteDataSourceImpl>(
        stack.client, std::make_shared<ProvidersUrlProviderDelegateImpl>(stack.urlSettings), exceptionMapper,
        std::make_shared<ProviderRemoteMapper>(), std::make_shared<ProviderDataMapper>());
    // Each call makes its own SiteAuditSendLocks, so two repositories built here would not share
    // send locks, even over the same database.
    return qorsdk::makeSiteAuditRepository(stack.deviceProvider, stack.tokenRepository, std::move(local), remote,
                                           workOrders, providers, std::make_shared<SiteAuditSendLocks>());
}

class SiteAuditRealStackTest : public ::testing::Test {
protected:
    SiteAuditRealStackTest() {
        // The base address is switched before signing in, so that nothing after this point is
        // aimed at another host.
        stack.useServerAsBase();
        stack.signIn();
        // While this flag is false the interactor refuses to add a comment, as the end of the
        // first test shows.
        stack.authSettings->setIsAuthorized(true);
    }

    std::shared_ptr<SiteAuditInteractor> interactorOver(std::shared_ptr<SiteAuditRepository> siteAudit) {
        return std::make_shared<SiteAuditInteractor>(std::move(siteAudit), fakes.completed, fakes.templates,
                                                     stack.userFeatures, stack.userRepository,
                                                     std::make_shared<FailureMapperImpl>());
    }

    // Must stay above `local`, whose initializer reads `stack.db`. Members are built in
    // declaration order.
    AccountStack stack;
    StandIns fakes;
    std::shared_ptr<SiteAuditLocalDataSourceImpl> local = std::make_shared<SiteAuditLocalDataSourceImpl>(
        stack.db, AuditInfoLocalMapper{}, AuditCheckItemLocalMapper{}, AuditCheckItemTemplateLocalMapper{},
        CheckItemCommentLocalMapper{}, CommentAttachmentLocalMapper{}, WorkOrderLocalMapper{});
};

// Signing in alone stores no profile here. Both ways of adding a comment must still finish,
// leaving the author blank.
TEST_F(SiteAuditRealStackTest, WithAnEmptyProfileTableACommentGoesAtOnceWithoutAnAuthor) {
    const std::shared_ptr<SiteAuditInteractor> interactor = interactorOver(fakes.siteAudit);
    runTask(interactor->addComment("ci", "Leak", true, "d", {}, 1));
    runTask(interactor->addCommentWithUploadedAttachments("ci", "Leak", true, "d", {}));
    // Each operation notes two calls, the date update first and then the comment. The blank
    // between the two commas after "d" is the empty author name, "[]" is the empty attachment
    // list, and the closing 1 is the chunk capacity, which the second operation does not take.
    EXPECT_EQ(fakes.log->calls, (std::vector<std::string>{
                                    "updateCheckItemDate(ci, d)",
                                    "addComment(ci, Leak, true, d, , [], 1)",
                                    "updateCheckItemDate(ci, d)",
                                    "addCommentWithUploadedAttachments(ci, Leak, true, d, , [])",
                                }));

    stack.authSettings->setIsAuthorized(false);
    // Without this the four earlier entries would still be in the log and the emptiness check
    // below would fail.
    fakes.log->calls.clear();
    EXPECT_EQ(failureOf(interactor->addComment("ci", "Leak", true, "d", {}, 1)),
              UserFeatureException::AuthorizedUserOnlyException::shared());
    // The refusal comes before any repository work, so not even the date update is noted.
    EXPECT_TRUE(fakes.log->calls.empty());
}

TEST_F(SiteAuditRealStackTest, AStoredAuditWithACommentFileOnlyOnTheDeviceIsNotPosted) {
    // Keys as the store makes them; the second list was taken out of the audit.
    const std::string area = "auditId=5_areaId=1";
    // Each key embeds its parent's key, so the lobby list becomes
    // "areaId=auditId=5_areaId=1_checkListName=Lobby".
    const std::string lobby = "areaId=" + area + "_checkListName=Lobby";
    const std::string roof = "areaId=" + area + "_checkListName=Roof";
    const std::string floor = "checkListId=" + lobby + "_checkItemName=Floor";
    const std::string gutter = "checkListId=" + roof + "_checkItemName=Gutter";
    // Rows are saved from the top down, audit, area, lists, then items, because each level refers
    // to the key of the one above it.
    runTask(local->saveAuditInfo(auditParams(5)));
    runTask(local->saveAuditAreaInfo({AuditAreaInfoLocalParams{area, 5, 1, "Area", 1}}));
    runTask(local->saveAuditCheckListInfo({AuditCheckListInfoLocalParams{lobby, area, "Lobby", 1, false, false, 21},
                                           AuditCheckListInfoLocalParams{roof, area, "Roof", 2, false, false, 22}}));
    runTask(local->saveAuditCheckItemInfo({checkItemParams(floor, lobby, 3), checkItemParams(gutter, roof, 3)}));
    // Unlisting comes after the items are saved, so the gutter item already exists when its list
    // leaves the audit. The comment below is attached to that item, which makes the test cover
    // files under a list that is no longer part of the audit.
    runTask(local->unlistAuditCheckListItems(roof, "d"));
    // `isPosted = false` marks the file as one that exists only on the device, and that is what
    // both sending operations must stumble over.
    const std::int32_t commentId =
        runTask(local->saveComment(CheckItemAddCommentLocalParams{gutter, "Blocked", false, "d", "Ann"},
                                   {CommonAttachmentData{.fileName = "gutter.jpg", .mimeType = "image/jpeg",
                                                         .fileData = {1, 2}, .isPosted = false}}));
    // Stops the test here if no comment was stored, since the refusals below depend on it.
    ASSERT_GT(commentId, 0);

    // The repository gets the same `local` that was filled above, so it sees the rows just saved.
    const std::shared_ptr<SiteAuditRepositoryImpl> repository = realSiteAuditRepository(stack, local);
    const std::shared_ptr<SiteAuditInteractor> interactor = interactorOver(repository);
    // The setup may already have caused requests, so the test compares counts instead of expecting
    // zero.
    const std::size_t before = stack.server.requests().size();
    EXPECT_EQ(failureOf(interactor->postAudit(5, "2024-05-03", "en")),
              SiteAuditException::SiteAuditNotAllAttachmentsUploaded::shared());
    // Completing is tried on the same stored audit after the first refusal, so both operations
    // must refuse by themselves.
    EXPECT_EQ(failureOf(interactor->completeOpenAudit(5, "2024-05-03", "en")),
              SiteAuditException::SiteAuditNotAllAttachmentsUploaded::shared());
    EXPECT_EQ(stack.server.requests().size(), before) << "nothing reached the service";
    // Read through the real repository, so the answer comes from the database; a refused audit
    // must not be removed from the device.
    EXPECT_TRUE(runTask(repository->getAuditInfoById(5)).is<AuditInfoExistence::Exist>()) << "the audit stays";
}

}  // namespace

}  // namespace qorsdk::test::sa2
