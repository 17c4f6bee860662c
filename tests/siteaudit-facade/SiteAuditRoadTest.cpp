// The site-audit road as a host takes it: through the entry object or the root object only,
// over a real database in the data directory and a loopback server playing the service.
#include "AccountStack.h"
#include "HostFixture.h"
#include "LoopHelpers.h"
#include "SiteAuditService.h"
#include "qorsdk/adapters/QorAuthInteractor.h"
#include "qorsdk/adapters/QorAuthorizedUserInteractor.h"
#include "qorsdk/adapters/QorSiteAuditInteractor.h"
#include "qorsdk/adapters/QorToolsInteractor.h"
#include "qorsdk/api/exceptions/UserFeatureException.h"
#include "qorsdk/sdk/IosQorSdk.h"
#include "qorsdk/sdk/QorSdk.h"

namespace site_audit_road_test {

using namespace qorsdk;
using namespace qorsdk::test;

namespace {

// The value does not fit in 32 bits, so each test that reads it back also shows that the id keeps
// its full width on the way through facade and store.
constexpr std::int64_t kAuditId = 1715679000000;

/// Creates the audit `kAuditId` of the service's one location and template through `facade`.
QoResult<Unit> createAudit(EntryObjectHost& host, QorSiteAuditInteractor& facade) {
    // Location 1041, store ST-0042 and template 5 repeat what SiteAuditService serves. call()
    // supplies the callback and returns the result that reaches it, which lets a test treat the
    // asynchronous creation as a plain function.
    return host.call<Unit>([&](auto cb) {
        facade.createNewAuditInfo(kAuditId, 1041, "Harbor Street", "ST-0042", "New York", "12 Harbor Street", "NY",
                                  "10004", "US", 5, "Retail standard", "UTC", "2024-05-14T09:30:00Z", cb);
    });
}

// An entry object host with the steps a signed-in test needs. signIn() has to come before any
// facade call that requires an account; first() and valueOf() turn streams and callbacks into
// plain values.
struct SignedInHost : EntryObjectHost {
    // Returns void because the ASSERT macros leave the function with a bare return. A failed
    // assertion ends only this helper, while the test that called it goes on with the failure
    // recorded.
    void signIn(const SiteAuditService& service) {
        // The addresses are set before authentication, so that the sign-in request goes to the
        // loopback server.
        auto tools = sdk().provideToolsInteractor();
        auto set = call<Unit>([&](auto cb) { tools->setupUrls(serverUrls(service.server), cb); });
        ASSERT_TRUE(set.isSuccess()) << describeFailure(set.exceptionOrNull());
        auto auth = sdk().provideAuthInteractor();
        auto in = call<Unit>([&](auto cb) { auth->authWithUserId("jdoe", "secret", cb); });
        ASSERT_TRUE(in.isSuccess()) << describeFailure(in.exceptionOrNull());
    }

    /// Signs out, then in as the account whose profile the service answers with `userId`.
    void signInAs(SiteAuditService& service, int userId) {
        auto out = call<Unit>([&](auto cb) { sdk().provideAuthorizedUserInteractor()->logout(cb); });
        ASSERT_TRUE(out.isSuccess()) << describeFailure(out.exceptionOrNull());
        // The profile route changes between sign-out and sign-in. Changed any later, the sign-in
        // would still be answered with the earlier user's profile.
        service.serve("GET", kProfile, profileJson(userId, false));
        signIn(service);
    }

    /// The first value of a facade's stream.
    template <class T>
    T first(const std::function<void(QorSiteAuditInteractor::FlowCallback<T>)>& subscribe) {
        // Starts empty because the flow arrives through the callback; has_value() doubles as the
        // signal that ends the wait.
        std::optional<QoFlow<T>> flow;
        subscribe([&](QoFlow<T> f) { flow.emplace(std::move(f)); });
        EXPECT_TRUE(runUntil([&] { return flow.has_value(); }));
        // Only the first value is taken, which turns an open stream into a snapshot that can be
        // compared with another one.
        return runTask(flow->flow().first());
    }

    /// The value of a facade call that must succeed.
    template <class T>
    T valueOf(const std::function<void(QoCallback<T>)>& operation) {
        QoResult<T> result = call<T>(operation);
        // A failure is recorded but does not stop the test, and T{} stands in for the missing
        // value, so T must have a default. A failed list call returns an empty list, which could
        // pass a later comparison with nothing, but the test has failed already.
        EXPECT_TRUE(result.isSuccess()) << describeFailure(result.exceptionOrNull());
        return result.isSuccess() ? *result.getOrNull() : T{};
    }
};

/// All that one account reads of its offline audit `kAuditId` through the facade.
struct AuditView {
    std::vector<Audit> ofLocation;
    // Empty means that the lookup itself failed. A lookup that worked and found no audit holds
    // NotExist, and the two do not compare equal.
    std::optional<AuditInfoExistence> existence;
    std::vector<AuditArea> areas;
    std::vector<AuditCheckItem> items;
    std::vector<CheckItemComment> itemComments;
    std::vector<CheckItemComment> allComments;
    // The defaulted comparison covers each field declared above, so a field added later joins the
    // before and after check without further work.
    bool operator==(const AuditView&) const = default;

    // The check list and check item ids are passed in and not looked up, because another account
    // sees no areas or items from which to learn them. Asking with the owner's real ids is what
    // makes an empty answer meaningful.
    static AuditView read(SignedInHost& host, QorSiteAuditInteractor& facade, const std::string& checkListId,
                          const std::string& checkItemId) {
        AuditView view;
        view.ofLocation = host.valueOf<std::vector<Audit>>(
            [&](auto cb) { facade.getAuditInfoByLocationAndTemplateId(1041, 5, true, cb); });
        // Goes through call() and getOrNull() so that a failure stays visible as an empty
        // optional; valueOf() would replace it with a default value.
        view.existence =
            host.call<AuditInfoExistence>([&](auto cb) { facade.getAuditInfoById(kAuditId, cb); }).getOrNull();
        view.areas = host.first<std::vector<AuditArea>>([&](auto cb) { facade.subscribeOnAuditAreas(kAuditId, cb); });
        view.items = host.first<std::vector<AuditCheckItem>>(
            [&](auto cb) { facade.subscribeOnAuditCheckItems(checkListId, cb); });
        view.itemComments = host.first<std::vector<CheckItemComment>>(
            [&](auto cb) { facade.subscribeOnCheckItemComments(checkItemId, cb); });
        view.allComments =
            host.first<std::vector<CheckItemComment>>([&](auto cb) { facade.subscribeOnAllComments(cb); });
        return view;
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
    // Creating the audit fetches the tree exactly once; a second fetch would make this count 2.
    EXPECT_EQ(service.count(kAuditTreePath), 1u);

    auto existence = host.call<AuditInfoExistence>([&](auto cb) { facade->getAuditInfoById(kAuditId, cb); });
    ASSERT_TRUE(existence.isSuccess()) << describeFailure(existence.exceptionOrNull());
    // exist points into this optional, so it needs a name and a life as long as the checks below.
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
    // The served tree holds 2 items in Entrance, 1 in Windows and 1 in Storage, so the count runs
    // over both areas: 2 + 1 + 1 = 4.
    EXPECT_EQ(listed.getOrNull()->front().itemsCount, 4);
}

TEST(SiteAuditRoad, EachAccountReadsOnlyItsOwnOfflineAuditsAndFindsThemWholeAfterAnotherAccount) {
    SiteAuditService service;
    SignedInHost host;
    host.signIn(service);  // user 42
    auto facade = host.sdk().provideQorSiteAuditInteractor();
    ASSERT_TRUE(createAudit(host, *facade).isSuccess());
    const auto areas =
        host.first<std::vector<AuditArea>>([&](auto cb) { facade->subscribeOnAuditAreas(kAuditId, cb); });
    // front() on an empty list is undefined, so each level is checked before its first element is
    // used.
    ASSERT_FALSE(areas.empty());
    ASSERT_FALSE(areas.front().checkLists.empty());
    const std::string checkListId = areas.front().checkLists.front().checkListId;
    const auto items =
        host.first<std::vector<AuditCheckItem>>([&](auto cb) { facade->subscribeOnAuditCheckItems(checkListId, cb); });
    ASSERT_FALSE(items.empty());
    const std::string checkItemId = items.front().auditCheckItemId;
    // The comment is added before the snapshot, so that the comparison at the end also covers
    // comments. Its id is kept to try reading and deleting it from the other account.
    const UploadCommentInfo comment = host.valueOf<UploadCommentInfo>([&](auto cb) {
        facade->addCommentWithoutUploadedAttachments(checkItemId, "Door scratched", false, "2024-05-14T10:00:00Z", {},
                                                     cb);
    });
    const AuditView mine = AuditView::read(host, *facade, checkListId, checkItemId);
    ASSERT_EQ(mine.ofLocation.size(), 1u);
    ASSERT_TRUE(mine.existence && mine.existence->is<AuditInfoExistence::Exist>());
    ASSERT_EQ(mine.itemComments.size(), 1u);
    EXPECT_EQ(mine.itemComments.front().description, "Door scratched");
    // The audit has just one comment, so the list for the item and the list of all comments must
    // be equal.
    EXPECT_EQ(mine.allComments, mine.itemComments);

    // User 43 on the same device: nothing of user 42's audit, as for an audit never stored.
    host.signInAs(service, 43);
    auto other = host.sdk().provideQorSiteAuditInteractor();
    // The values follow the order of the fields. Existence is filled with NotExist, so user 43's
    // lookup has to succeed and report no audit; a failed lookup would not match.
    const AuditView nothing{{}, AuditInfoExistence(AuditInfoExistence::NotExist::shared()), {}, {}, {}, {}};
    EXPECT_EQ(AuditView::read(host, *other, checkListId, checkItemId), nothing);
    EXPECT_EQ(host.valueOf<std::vector<Audit>>([&](auto cb) { other->getCurrentAuditInfo("", cb); }),
              std::vector<Audit>{});
    EXPECT_EQ(host.first<std::vector<CommentAttachment>>(
                  [&](auto cb) { other->subscribeOnCommentAttachmentsByCommentId(comment.commentId, cb); }),
              std::vector<CommentAttachment>{});
    EXPECT_FALSE(host.valueOf<bool>([&](auto cb) { other->isAllCheckItemsCompleted(kAuditId, cb); }));
    // Operations by id on user 42's rows answer as for rows that are not stored, and change nothing.
    const auto sameFailure = [&](const QoResult<Unit>& theirs, const QoResult<Unit>& unknown) {
        // Without this check two successes would pass, since neither carries an exception to tell
        // them apart.
        ASSERT_TRUE(theirs.isFailure());
        // The descriptions are compared, so the two failures may be separate objects. A text that
        // quoted the id asked for would break the match, as the two ids differ.
        EXPECT_EQ(describeFailure(theirs.exceptionOrNull()), describeFailure(unknown.exceptionOrNull()));
    };
    const auto read = [&](const std::string& id) {
        return host.call<Unit>([&](auto cb) {
            // The item result is reduced to Unit so that sameFailure() can take it. cb is captured
            // by copy because the outer lambda may have returned before the answer comes.
            other->getCheckItemById(id, "d", [cb](QoResult<AuditCheckItem> r) {
                cb(r.isSuccess() ? QoResult<Unit>::success(Unit{}) : QoResult<Unit>::failure(r.exceptionOrNull()));
            });
        });
    };
    // Each pair runs the same operation twice, first with user 42's real id and then with an id
    // that was never stored. Equal answers mean that user 43 cannot tell an existing row of
    // another account from none.
    sameFailure(read(checkItemId), read("no-such-item"));
    const auto rate = [&](const std::string& id) {
        return host.call<Unit>(
            [&](auto cb) { other->setRatingValue(id, RatingValue(RatingValue::Good::shared()), "d", cb); });
    };
    sameFailure(rate(checkItemId), rate("no-such-item"));
    const auto removeList = [&](const std::string& id) {
        return host.call<Unit>([&](auto cb) { other->removeAuditCheckList(id, "d", cb); });
    };
    sameFailure(removeList(checkListId), removeList("no-such-list"));
    // Both deletions report success, so the result alone does not show whether a row was removed.
    // The comparison after user 42 returns settles that.
    EXPECT_TRUE(host.call<Unit>([&](auto cb) { other->deleteComment(comment.commentId, cb); }).isSuccess());
    EXPECT_TRUE(host.call<Unit>([&](auto cb) { other->removeAuditInfo(kAuditId, cb); }).isSuccess());

    // User 42 again: the audit is whole.
    host.signInAs(service, 42);
    auto again = host.sdk().provideQorSiteAuditInteractor();
    // Equality here means that the Good rating was not applied, the check list is still in its
    // area, the comment still exists and the audit was not removed.
    EXPECT_EQ(AuditView::read(host, *again, checkListId, checkItemId), mine);
}

// No sign-in takes place. Three calls with a single result and one stream have to end in the same
// failure, though they deliver it in different ways.
TEST(SiteAuditRoad, SignedOutTheFacadeReportsTheSharedSignedInFailure) {
    EntryObjectHost host;
    auto facade = host.sdk().provideQorSiteAuditInteractor();
    auto existence = host.call<AuditInfoExistence>([&](auto cb) { facade->getAuditInfoById(kAuditId, cb); });
    // Exception pointers are equal only when they refer to the same exception object, so a new
    // exception of the same type would not pass.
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

    // Subscribing without an account still hands over a flow; the failure appears only when the
    // flow is collected. That is why the test waits for the flow first and collects it as a
    // separate step.
    std::optional<QoFlow<std::vector<CheckItemComment>>> comments;
    facade->subscribeOnAllComments([&](auto flow) { comments.emplace(flow); });
    ASSERT_TRUE(runUntil([&] { return comments.has_value(); }));
    std::exception_ptr collected;
    // runTask() throws the flow's failure here. If nothing is thrown, collected stays null and the
    // comparison below fails, so a missing exception is noticed as well.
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
    // The root object is built directly with a database in the data directory, as a host without
    // the entry object would do it. The interactors below are therefore wrapped by hand.
    QorSdk sdk(values.engines.factory(), values.device, values.cache, values.exceptions, nullptr, false,
               createSqlDriver(values.dataDirectory.path()));
    EntryObjectHost caller;  // only its call helper
    QorToolsInteractor tools(sdk.provideTools());
    ASSERT_TRUE(caller.call<Unit>([&](auto cb) { tools.setupUrls(serverUrls(service.server), cb); }).isSuccess());
    QorAuthInteractor auth(sdk.provideAuth());
    auto in = caller.call<Unit>([&](auto cb) { auth.authWithUserId("jdoe", "secret", cb); });
    ASSERT_TRUE(in.isSuccess()) << describeFailure(in.exceptionOrNull());

    // One mapper goes to both the facade and its update mapper, the same sharing that the
    // component test expects of facades from the entry object.
    auto mapper = std::make_shared<const AuditAttachmentNsDataMapper>();
    QorSiteAuditInteractor facade(sdk.provideSiteAudit(), mapper,
                                  std::make_shared<const UpdateAuditAttachmentNsDataMapper>(mapper));
    auto created = createAudit(caller, facade);
    ASSERT_TRUE(created.isSuccess()) << describeFailure(created.exceptionOrNull());

    // The store is replaced after the facade was obtained and the audit created, and the same
    // facade is used again afterwards. A facade fetched after this line would not test the case.
    sdk.setEncryptedSettings(std::make_shared<MemorySettingsStore>());
    auto existence = caller.call<AuditInfoExistence>([&](auto cb) { facade.getAuditInfoById(kAuditId, cb); });
    ASSERT_TRUE(existence.isSuccess()) << describeFailure(existence.exceptionOrNull());
    // A signed-out lookup fails, as the test above shows, so Exist means that the old facade still
    // has both its account and its stored audit.
    EXPECT_TRUE(existence.getOrNull()->is<AuditInfoExistence::Exist>());
}


}  // namespace site_audit_road_test
