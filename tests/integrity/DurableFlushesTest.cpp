// The durable flushes of a sign-in, and the grouped write of the settings file.
#include <filesystem>
#include <memory>

#include "AccountStack.h"
#include "DurableFlushes.h"
#include "HostFixture.h"
#include "LoopHelpers.h"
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

}  // namespace durable_flushes_test
