// The root object: what construction does and does not do, new feature objects per accessor,
// the host's settings store for objects made afterwards, and the log sink.
#include <fstream>

#include "HostFixture.h"
#include "LoopHelpers.h"
#include "data/core/settings/AuthSettingsImpl.h"
#include "di/components/features/AuthComponent.h"
#include "di/components/features/UserComponent.h"
#include "di/components/root/MigrationComponent.h"
#include "di/components/root/RootComponent.h"
#include "di/components/root/ToolsComponent.h"
#include "qorsdk/api/QorAuth.h"
#include "qorsdk/api/QorAuthorizedUser.h"
#include "qorsdk/api/QorMigration.h"
#include "qorsdk/api/QorUnauthorizedUser.h"
#include "qorsdk/api/QorUserAccess.h"
#include "platform/DefaultSettingsStore.h"
#include "qorsdk/adapters/QorTokenInteractor.h"
#include "qorsdk/adapters/QorToolsInteractor.h"
#include "qorsdk/api/QorToken.h"
#include "qorsdk/api/QorTools.h"
#include "qorsdk/settings/FileSettingsStore.h"

// Everything of this file lives in a namespace of its own: the build compiles several
// test files as one unit.
namespace qor_sdk_test {

using namespace qorsdk;
using namespace qorsdk::test;

namespace {

// Runs a root object over the fixture's own host values, with a loopback server to answer its
// requests. The root is declared last, so it is destroyed first, while the server, the sink and
// the host values still exist.
struct Sdk {
    explicit Sdk(bool enableLogging = false) { make(enableLogging); }

    void make(bool enableLogging) {
        // The driver points at the fixture's directory, which is why a settings file written by
        // the root turns up there. The sink is ready here because member initializers run before
        // the constructor's body.
        sdk = std::make_unique<QorSdk>(host.engines.factory(), host.device, host.cache, host.exceptions, sink,
                                       enableLogging, createSqlDriver(host.dataDirectory.path()));
    }

    /// Stores the base addresses through a tools object of the root, as a host does.
    void setupUrls(const std::shared_ptr<QorTools>& tools) { runTask(tools->setupUrls(serverUrls(server))); }

    RootValues host;
    LoopbackServer server;
    std::shared_ptr<RecordingSink> sink = std::make_shared<RecordingSink>();
    std::unique_ptr<QorSdk> sdk;
};

// Reads the whole file through stream iterators. A file that cannot be opened gives an empty
// string, so a search in it finds nothing and the calling test fails on its check instead of
// throwing.
std::string fileContent(const std::filesystem::path& file) {
    std::ifstream in(file);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

TEST(QorSdk, ConstructionOpensNoFileMakesNoEngineAndSendsNothing) {
    Sdk s;
    // The checks come after the drain, so work that construction had queued on the loop would
    // count against it too.
    drain();
    EXPECT_TRUE(s.host.files().empty());
    EXPECT_EQ(*s.host.engines.made, 0);
    EXPECT_EQ(s.server.requests().size(), 0u);
}

TEST(QorSdk, EveryAccessorCallGivesANewFeatureObject) {
    Sdk s;
    // Both temporaries live until the end of the full expression, so the second object cannot
    // reuse the first one's address and look equal by accident.
    EXPECT_NE(s.sdk->provideAuth(), s.sdk->provideAuth());
    EXPECT_NE(s.sdk->provideTools(), s.sdk->provideTools());
    EXPECT_NE(s.sdk->provideToken(), s.sdk->provideToken());
    EXPECT_NE(s.sdk->provideMigration(), s.sdk->provideMigration());
    EXPECT_NE(s.sdk->provideAuthorizedUser(), s.sdk->provideAuthorizedUser());
    EXPECT_NE(s.sdk->provideUnauthorizedUser(), s.sdk->provideUnauthorizedUser());
    EXPECT_NE(s.sdk->provideUserAccess(), s.sdk->provideUserAccess());
    drain();
    EXPECT_TRUE(s.host.files().empty()) << "building feature objects opens no file";
    EXPECT_EQ(s.server.requests().size(), 0u);
}

TEST(RootComponent, MakesEachComponentAtItsFirstRequestAndKeepsIt) {
    RootValues host;
    RootComponent root(host.values());
    // Holding the component keeps its address taken, which makes the later comparison with the
    // other root's component meaningful.
    const auto auth = root.authComponent();
    EXPECT_EQ(root.authComponent(), auth);
    EXPECT_EQ(root.userComponent(), root.userComponent());
    EXPECT_EQ(root.toolsComponent(), root.toolsComponent());
    EXPECT_EQ(root.migrationComponent(), root.migrationComponent());
    RootComponent other(host.values());
    EXPECT_NE(other.authComponent(), auth);
    EXPECT_NE(other.rootContainer(), root.rootContainer());
}

TEST(QorSdk, FeatureObjectsOfOneGraphShareItsStoreAndClient) {
    Sdk s;
    // The addresses must be stored before the refresh, which finds the loopback server through
    // them. They go in through one tools object and are read by a separately made token object.
    s.setupUrls(s.sdk->provideTools());
    s.server.route("POST", "/auth/oauth/token", [](auto&) {
        return ScriptedReply::json(R"({"access_token":"AT2","token_type":"Bearer","refresh_token":"RT2"})");
    });
    // The process's one store of that directory: the root's own.
    AuthSettingsImpl(std::make_shared<DefaultSettingsStore>(s.host.dataDirectory.path()))
        .updateAccessToken(AccessTokenLocal{"AT1", "Bearer", "RT1", AccessTokenType::BEARER, "", "", ""});

    // Trace: the store holds RT1, the request body carries refresh_token=RT1, the reply brings AT2
    // with type Bearer, and the facade answers "Bearer AT2".
    QorTokenInteractor facade(s.sdk->provideToken());
    std::optional<QoResult<QorSdkToken>> answer;
    facade.refreshToken([&](QoResult<QorSdkToken> r) { answer = r; });
    ASSERT_TRUE(runUntil([&] { return answer.has_value(); }));
    ASSERT_TRUE(answer->isSuccess()) << describeFailure(answer->exceptionOrNull());
    EXPECT_EQ(answer->getOrNull()->authorization, "Bearer AT2");
    // Asserted before the indexing below, which also relies on the refresh being the first request
    // the server receives.
    ASSERT_EQ(s.server.count("/auth/oauth/token"), 1u);
    EXPECT_NE(s.server.requests()[0].body.find("refresh_token=RT1"), std::string::npos);
    EXPECT_EQ(*s.host.engines.made, 1);
}

TEST(QorSdk, ASettingsStoreGivenLaterServesOnlyObjectsMadeAfterwards) {
    Sdk s;
    // Made before the host's store is set, so it stays with the settings file even when it is
    // first used after the switch.
    auto before = s.sdk->provideTools();
    auto hostStore = std::make_shared<MemorySettingsStore>();
    s.sdk->setEncryptedSettings(hostStore);
    auto after = s.sdk->provideTools();

    runTask(after->setupUrls(serverUrls(s.server)));
    EXPECT_EQ(std::get<std::string>(hostStore->values().at("qoAuthorizedUrl")), s.server.baseUrl());
    // This has to come before the older object writes, because that write creates the file.
    EXPECT_TRUE(s.host.files().empty()) << "nothing reached the settings file";

    // Different addresses tell the two stores apart: z.example.com must appear in the file, while
    // the host's store must still hold the server's address.
    runTask(before->setupUrls(ConfigurationBaseUrlsParams{"https://u.example.com", "https://a.example.com",
                                                          "https://z.example.com", "https://j.example.com"}));
    EXPECT_NE(
        fileContent(s.host.dataDirectory.file(std::string(FileSettingsStore::kFileName))).find("https://z.example.com"),
        std::string::npos);
    EXPECT_EQ(std::get<std::string>(hostStore->values().at("qoAuthorizedUrl")), s.server.baseUrl());

    auto second = std::make_shared<MemorySettingsStore>();
    s.sdk->setEncryptedSettings(second);
    runTask(s.sdk->provideTools()->setupUrls(serverUrls(s.server)));
    EXPECT_TRUE(second->values().contains("qoAuthorizedUrl")) << "the second store replaces the first";
}

TEST(QorSdk, TheLogSinkIsInstalledOnlyWithLoggingOn) {
    // The installed sinks are shared by the whole process, so any left by an earlier test are
    // removed first.
    Log::uninstall();
    {
        Sdk quiet(false);
        Log::i("Test", "while logging is off");
        EXPECT_TRUE(quiet.sink->lines.empty());
        EXPECT_FALSE(Log::isEnabled());
    }
    Sdk first(true);
    Sdk second(true);
    Log::i("Test", "one line");
    EXPECT_EQ(first.sink->lines, std::vector<std::string>{"Test: one line"});
    EXPECT_EQ(second.sink->lines, std::vector<std::string>{"Test: one line"}) << "every installed sink gets each line";
    // Both objects are still alive here. The explicit removal keeps their sinks from receiving
    // lines logged by later tests.
    Log::uninstall();
}

}  // namespace qor_sdk_test
