// The durable flushes of a sign-in, and the grouped write of the settings file.
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

#include "AccountStack.h"
#include "DurableFlushes.h"
#include "HostFixture.h"
#include "LoopHelpers.h"
#include "data/core/local/account/AccountTables.h"
#include "db/QorSdkDatabase.h"
#include "db/user/AccountQueries.h"
#include "db/workorder/TradeLocalQueries.h"
#include "qorsdk/api/QorAuth.h"
#include "qorsdk/api/QorAuthorizedUser.h"
#include "qorsdk/api/QorTools.h"
#include "qorsdk/sdk/QorSdk.h"
#include "qorsdk/settings/FileSettingsStore.h"

// Everything of this file lives in a namespace of its own: the build compiles several
// test files as one unit.
namespace durable_flushes_test {

using namespace qorsdk;
using namespace qorsdk::test;

namespace {

/// Counts the replacements of its file.
class CountingFileStore final : public FileSettingsStore {
public:
    using FileSettingsStore::FileSettingsStore;
    int replacements = 0;

protected:
    void beforeReplace(const std::filesystem::path&) override { ++replacements; }
};

}  // namespace

TEST(DurableFlushes, AGroupedWriteIsOneReplacementOfTheFileAndTwoFlushes) {
    TemporaryDirectory directory;
    auto opened = std::make_unique<CountingFileStore>(directory.path());
    CountingFileStore& store = *opened;
    store.putString("kept", "as it was");

    const long before = durableFlushes();
    store.apply(SettingsChanges()
                    .putString("accessToken", "AT")
                    .putString("refreshToken", "RT")
                    .putBoolean("isAuthorized", false)
                    .remove("kept")
                    .putString("accessToken", "AT2"));
    EXPECT_EQ(store.replacements, 2);  // the first put, then the whole group
    EXPECT_EQ(durableFlushes() - before, 2) << "the file and its directory";
    EXPECT_EQ(store.getString("accessToken", ""), "AT2") << "a later change of a key wins";
    EXPECT_EQ(store.getString("kept", "gone"), "gone");

    // A group that changes nothing writes nothing.
    store.apply(SettingsChanges().putString("refreshToken", "RT").remove("absent"));
    EXPECT_EQ(store.replacements, 2);

    // What a new store reads back is the whole group.
    opened.reset();
    const CountingFileStore reopened(directory.path());
    EXPECT_EQ(reopened.getString("accessToken", ""), "AT2");
    EXPECT_EQ(reopened.getString("refreshToken", ""), "RT");
    EXPECT_FALSE(reopened.getBoolean("isAuthorized", true));
}

TEST(DurableFlushes, ASignInFlushesAtMostTenTimes) {
    AccountStack service;
    service.serveOrdinaryAccount();
    RootValues host;
    QorSdk sdk(host.engines.factory(), host.device, host.cache, host.exceptions, nullptr, false,
               createSqlDriver(host.dataDirectory.path()));
    runTask(sdk.provideTools()->setupUrls(serverUrls(service.server)));
    // The database file is made and laid out at its first use; a sign-out while signed out
    // makes that use here, so that the sign-in is measured over an existing file.
    runTask(sdk.provideAuthorizedUser()->logout());

    const long before = durableFlushes();
    runTask(sdk.provideAuth()->authWithUserId("jdoe", "secret"));
    const long flushes = durableFlushes() - before;
    EXPECT_LE(flushes, 10);
    std::printf("[ sign-in ] %ld durable flushes\n", flushes);
}

TEST(DurableFlushes, EmptyingTheAccountTablesWritesOnlyWhenOneHoldsARow) {
    TemporaryDirectory directory;
    const auto database = QorSdkDatabase::inDirectory(directory.path());
    database->driver().open();

    long before = durableFlushes();
    wipeAccountTables(*database);
    wipeSubscriberTables(*database);
    EXPECT_EQ(durableFlushes() - before, 0) << "empty tables are left as they are";

    struct Case {
        const char* what;
        std::function<void()> store;
        std::function<bool()> stored;
        std::function<void(QorSdkDatabase&)> wipe;
    };
    auto& trades = database->queries<TradeLocalQueries>();
    auto& accounts = database->queries<AccountQueries>();
    const Case cases[] = {
        {"a trade, the account wiped", [&] { trades.insertTrade(std::nullopt, 7, "Plumbing", 1); },
         [&] { return !trades.getAllTrades().executeAsList().empty(); }, wipeAccountTables},
        {"a trade, the subscriber's lists wiped", [&] { trades.insertTrade(std::nullopt, 7, "Plumbing", 1); },
         [&] { return !trades.getAllTrades().executeAsList().empty(); }, wipeSubscriberTables},
        {"an account row", [&] { accounts.insertAccount(AccountLocal{42, false}); },
         [&] { return accounts.getAccount().executeAsOneOrNull().has_value(); }, wipeAccountTables},
    };
    for (const Case& c : cases) {
        c.store();
        ASSERT_TRUE(c.stored()) << c.what;
        before = durableFlushes();
        c.wipe(*database);
        EXPECT_EQ(durableFlushes() - before, 1) << c.what << ": one commit";
        EXPECT_FALSE(c.stored()) << c.what;
    }
}

// What the settings file holds while the profile is requested, the file read by the service.
TEST(DurableFlushes, ASignInAfterASignOutStoresItsSessionWithTheFlagInOneWrite) {
    AccountStack service;
    service.serveOrdinaryAccount();
    RootValues host;
    const auto file = host.dataDirectory.path() / std::string(FileSettingsStore::kFileName);
    std::mutex mutex;
    std::vector<std::string> seen;  // the file at each profile request
    service.server.route("GET", kProfile, [&](const RecordedRequest&) {
        std::ifstream in(file);
        std::stringstream text;
        text << in.rdbuf();
        std::lock_guard lock(mutex);
        seen.push_back(text.str());
        return ScriptedReply::json(profileJson(42, false));
    });
    QorSdk sdk(host.engines.factory(), host.device, host.cache, host.exceptions, nullptr, false,
               createSqlDriver(host.dataDirectory.path()));
    runTask(sdk.provideTools()->setupUrls(serverUrls(service.server)));
    runTask(sdk.provideAuthorizedUser()->logout());

    const long before = durableFlushes();
    runTask(sdk.provideAuth()->authWithUserId("jdoe", "secret"));
    const long flushes = durableFlushes() - before;
    // Over another account's session the new session is written at once, the flag cleared.
    runTask(sdk.provideAuth()->authWithUserId("jdoe", "secret"));

    std::lock_guard lock(mutex);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].find("accessToken"), std::string::npos) << seen[0];
    EXPECT_EQ(seen[0].find("\"isAuthorized\": true"), std::string::npos) << seen[0];
    EXPECT_NE(seen[1].find("accessToken"), std::string::npos) << seen[1];
    EXPECT_NE(seen[1].find("\"isAuthorized\": false"), std::string::npos) << seen[1];
    std::printf("[ sign-in after a sign-out ] %ld durable flushes\n", flushes);
}

}  // namespace durable_flushes_test
