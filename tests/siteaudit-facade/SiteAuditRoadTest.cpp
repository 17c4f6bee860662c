// The site-audit road as a host takes it: through the entry object or the root object only,
// over a real database in the data directory and a loopback server playing the service.
#include "AccountStack.h"
#include "HostFixture.h"
#include "LoopHelpers.h"
#include "SiteAuditService.h"
#include "qorsdk/adapters/QorAuthInteractor.h"
#include "qorsdk/adapters/QorSiteAuditInteractor.h"
#include "qorsdk/adapters/QorToolsInteractor.h"
#include "qorsdk/api/exceptions/UserFeatureException.h"
#include "qorsdk/sdk/IosQorSdk.h"
#include "qorsdk/sdk/QorSdk.h"

namespace site_audit_road_test {

using namespace qorsdk;
using namespace qorsdk::test;

namespace {

constexpr std::int64_t kAuditId = 1715679000000;

/// Creates the audit `kAuditId` of the service's one location and template through `facade`.
QoResult<Unit> createAudit(EntryObjectHost& host, QorSiteAuditInteractor& facade) {
    return host.call<Unit>([&](auto cb) {
        facade.createNewAuditInfo(kAuditId, 1041, "Harbor Street", "ST-0042", "New York", "12 Harbor Street", "NY",
                                  "10004", "US", 5, "Retail standard", "UTC", "2024-05-14T09:30:00Z", cb);
    });
}

struct SignedInHost : EntryObjectHost {
    void signIn(const SiteAuditService& service) {
        auto tools = sdk().provideToolsInteractor();
        auto set = call<Unit>([&](auto cb) { tools->setupUrls(serverUrls(service.server), cb); });
        ASSERT_TRUE(set.isSuccess()) << describeFailure(set.exceptionOrNull());
        auto auth = sdk().provideAuthInteractor();
        auto in = call<Unit>([&](auto cb) { auth->authWithUserId("jdoe", "secret", cb); });
        ASSERT_TRUE(in.isSuccess()) << describeFailure(in.exceptionOrNull());
    }
};

}  // namespace

TEST(SiteAuditRoad, TheEntryObjectsFacadeCreatesAnAuditThatEveryFacadeReadsBack) {
    SiteAuditService service;
    SignedInHost host;
    host.signIn(service);

    auto facade = host.sdk().provideQorSiteAuditInteractor();
    auto created = createAudit(host, *facade);
    ASSERT_TRUE(created.isSuccess()) << describeFailure(created.exceptionOrNull());
    EXPECT_EQ(service.count(kAuditTreePath), 1u);

    auto existence = host.call<AuditInfoExistence>([&](auto cb) { facade->getAuditInfoById(kAuditId, cb); });
    ASSERT_TRUE(existence.isSuccess()) << describeFailure(existence.exceptionOrNull());
    const std::optional<AuditInfoExistence> found = existence.getOrNull();
    const auto* exist = found->getIf<AuditInfoExistence::Exist>();
    ASSERT_NE(exist, nullptr) << existence.toString();
    EXPECT_EQ(exist->model.auditId, kAuditId);
    EXPECT_EQ(exist->model.serverId, 0);
    EXPECT_EQ(exist->model.locationName, "Harbor Street");

    // Another facade over another feature object sees the same offline audit.
    auto other = host.sdk().provideQorSiteAuditInteractor();
    auto listed = host.call<std::vector<Audit>>([&](auto cb) { other->getCurrentAuditInfo("", cb); });
    ASSERT_TRUE(listed.isSuccess()) << describeFailure(listed.exceptionOrNull());
    ASSERT_EQ(listed.getOrNull()->size(), 1u);
    EXPECT_EQ(listed.getOrNull()->front().auditId, kAuditId);
    EXPECT_EQ(listed.getOrNull()->front().itemsCount, 4);
}

TEST(SiteAuditRoad, SignedOutTheFacadeReportsTheSharedSignedInFailure) {
    EntryObjectHost host;
    auto facade = host.sdk().provideQorSiteAuditInteractor();
    auto existence = host.call<AuditInfoExistence>([&](auto cb) { facade->getAuditInfoById(kAuditId, cb); });
    EXPECT_EQ(existence.exceptionOrNull(), UserFeatureException::AuthorizedUserOnlyException::shared())
        << describeFailure(existence.exceptionOrNull());
    auto thumbnail = host.call<AttachmentBody>(
        [&](auto cb) { facade->getCommentAttachmentThumbnail(1, 2, "door.jpg", cb); });
    EXPECT_EQ(thumbnail.exceptionOrNull(), UserFeatureException::AuthorizedUserOnlyException::shared())
        << describeFailure(thumbnail.exceptionOrNull());
    auto upload = host.call<CommentAttachment>([&](auto cb) {
        facade->uploadAttachmentForComment(
            AuditAttachmentNsData("door.jpg", "photos/door.jpg", "image/jpeg", NsData::withBytes({1, 2})), cb);
    });
    EXPECT_EQ(upload.exceptionOrNull(), UserFeatureException::AuthorizedUserOnlyException::shared())
        << describeFailure(upload.exceptionOrNull());

    std::optional<QoFlow<std::vector<CheckItemComment>>> comments;
    facade->subscribeOnAllComments([&](auto flow) { comments.emplace(flow); });
    ASSERT_TRUE(runUntil([&] { return comments.has_value(); }));
    std::exception_ptr collected;
    try {
        runTask(comments->flow().first());
    } catch (...) {
        collected = std::current_exception();
    }
    EXPECT_EQ(collected, UserFeatureException::AuthorizedUserOnlyException::shared()) << describeFailure(collected);
}

TEST(SiteAuditRoad, AFacadeObtainedBeforeTheSettingsStoreIsReplacedKeepsReadingItsAudits) {
    SiteAuditService service;
    RootValues values;
    QorSdk sdk(values.engines.factory(), values.device, values.cache, values.exceptions, nullptr, false,
               createSqlDriver(values.dataDirectory.path()));
    EntryObjectHost caller;  // only its call helper
    QorToolsInteractor tools(sdk.provideTools());
    ASSERT_TRUE(caller.call<Unit>([&](auto cb) { tools.setupUrls(serverUrls(service.server), cb); }).isSuccess());
    QorAuthInteractor auth(sdk.provideAuth());
    auto in = caller.call<Unit>([&](auto cb) { auth.authWithUserId("jdoe", "secret", cb); });
    ASSERT_TRUE(in.isSuccess()) << describeFailure(in.exceptionOrNull());

    auto mapper = std::make_shared<const AuditAttachmentNsDataMapper>();
    QorSiteAuditInteractor facade(sdk.provideSiteAudit(), mapper,
                                  std::make_shared<const UpdateAuditAttachmentNsDataMapper>(mapper));
    auto created = createAudit(caller, facade);
    ASSERT_TRUE(created.isSuccess()) << describeFailure(created.exceptionOrNull());

    sdk.setEncryptedSettings(std::make_shared<MemorySettingsStore>());
    auto existence = caller.call<AuditInfoExistence>([&](auto cb) { facade.getAuditInfoById(kAuditId, cb); });
    ASSERT_TRUE(existence.isSuccess()) << describeFailure(existence.exceptionOrNull());
    EXPECT_TRUE(existence.getOrNull()->is<AuditInfoExistence::Exist>());
}


}  // namespace site_audit_road_test
