// The site-audit road as a host takes it: through the entry object or the root object only,
// over a real database in the data directory and a loopback server playing the service; and the
// example host, run twice on one data directory.
#include <sys/wait.h>

#include <cstdio>
#include <regex>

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

#ifdef QORSDK_EXAMPLE_HOST
namespace {

struct ExampleRun {
    int status = -1;
    std::string output;
};

ExampleRun runExampleHost(const std::string& arguments) {
    ExampleRun run;
    FILE* pipe = ::popen((std::string("'") + QORSDK_EXAMPLE_HOST + "' " + arguments + " 2>&1").c_str(), "r");
    if (!pipe) return run;
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe)) run.output += buffer;
    const int status = ::pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

/// Where `text` first occurs in `output` at or after `from`; npos when it does not.
std::size_t find(const std::string& output, const std::string& text, std::size_t from = 0) {
    return output.find(text, from);
}

}  // namespace

TEST(ExampleHostSiteAudit, FillsInAnAuditOfflineAndFindsItAgainOnTheSecondRun) {
    SiteAuditService service;
    TemporaryDirectory data;
    const std::string base = service.server.baseUrl();
    const std::string arguments =
        "--base-url " + base + " --auth-url " + base + "/auth --data-dir '" + data.path().string() + "' jdoe secret";

    const auto first = runExampleHost(arguments);
    ASSERT_EQ(first.status, 0) << first.output;
    const std::string& out = first.output;
    std::smatch match;
    ASSERT_TRUE(std::regex_search(out, match, std::regex("Created the audit (\\d+)"))) << out;
    const std::string auditId = match[1];

    // The watched audit's untouched items fall to 0 as the items are rated.
    const auto four = find(out, "[audits] Harbor Street / Retail standard: 4 untouched;");
    ASSERT_NE(four, std::string::npos) << out;
    EXPECT_NE(find(out, "[audits] Harbor Street / Retail standard: 0 untouched;", four), std::string::npos) << out;
    EXPECT_NE(find(out, "[areas] Front of house: Entrance 2/2; Windows 1/1; Back of house: Storage 1/1;"),
              std::string::npos)
        << out;
    EXPECT_NE(find(out, "Windows taken out;"), std::string::npos) << out;
    EXPECT_NE(find(out, "[items of Entrance] Doors clean: Untouched;"), std::string::npos) << out;
    EXPECT_NE(find(out, "[items of Entrance] Doors clean: Checked;"), std::string::npos) << out;

    // The audit as stored, and the refused post.
    const std::vector<std::string> answers = {
        "Audit " + auditId + " of Harbor Street (Retail standard):\n",
        "    Entrance: 0 of 2 untouched\n",
        "      Doors clean (PASS_FAIL): Checked; quantity Bulbs 3; comment \"Smudges on the left door\" by User 42 "
        "with door.jpg (not uploaded)\n",
        "; work order \"Replace the flickering lamp\"\n",
        "    Windows: taken out\n",
        "    Extra checks: 0 of 1 untouched\n",
        "      Fire exit clear (PASS_FAIL): Checked\n",
        "    Storage: 0 of 1 untouched\n",
        "All check items completed: yes\n",
    };
    for (const auto& answer : answers) EXPECT_NE(find(out, answer), std::string::npos) << answer << "\n" << out;
    EXPECT_NE(find(out, "Posting was refused: "), std::string::npos) << out;
    EXPECT_NE(find(out, "SiteAuditNotAllAttachmentsUploaded"), std::string::npos) << out;

    // From the audit's creation on nothing reaches the service: its tree was the last request.
    const auto requests = service.requests();
    ASSERT_FALSE(requests.empty());
    EXPECT_EQ(requests.back().path, kAuditTreePath);
    EXPECT_EQ(service.count(kAuditTreePath), 1u);

    // Again on the same data directory: the same audit with its answers, none created.
    const auto second = runExampleHost(arguments);
    ASSERT_EQ(second.status, 0) << second.output;
    EXPECT_NE(find(second.output, "Found the stored audit " + auditId + "\n"), std::string::npos) << second.output;
    EXPECT_EQ(find(second.output, "Created the audit"), std::string::npos) << second.output;
    for (const auto& answer : answers)
        EXPECT_NE(find(second.output, answer), std::string::npos) << answer << "\n" << second.output;
    EXPECT_NE(find(second.output, "SiteAuditNotAllAttachmentsUploaded"), std::string::npos) << second.output;
    EXPECT_EQ(service.count(kAuditTreePath), 1u);
}
#endif

}  // namespace site_audit_road_test
