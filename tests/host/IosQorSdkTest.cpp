// The entry object: built from the host's descriptors alone, it touches nothing until used and
// hands out a new facade over a new feature object at every call.
#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

#include "LoopHelpers.h"
#include "ScopedEnv.h"
#include "TemporaryDirectory.h"
#include "qorsdk/adapters/QorTokenInteractor.h"
#include "qorsdk/adapters/QorToolsInteractor.h"
#include "qorsdk/sdk/IosQorSdk.h"
#include "qorsdk/api/exceptions/SdkException.h"
#include "qorsdk/settings/SettingsStore.h"

// Everything of this file lives in a namespace of its own: the build compiles several
// test files as one unit.
namespace ios_qor_sdk_test {

using namespace qorsdk;
using namespace qorsdk::test;

namespace {

std::unique_ptr<IosQorSdk> entry(const std::filesystem::path& dataDirectory, bool enableLogging = false,
                                 std::function<void(http::EngineConfiguration&)> hook = nullptr) {
    return std::make_unique<IosQorSdk>(enableLogging, "1.2.3", "CLIENT-CREDENTIAL", "A test device", "Tablet",
                                       "Model-X", "17.0", "en", "US", std::map<std::string, std::string>{},
                                       std::move(hook), dataDirectory);
}

bool isEmpty(const std::filesystem::path& directory) {
    return !std::filesystem::exists(directory) || std::filesystem::is_empty(directory);
}

}  // namespace

TEST(IosQorSdk, ConstructionAndAccessorsOpenNoFile) {
    TemporaryDirectory home;
    const auto data = home.path() / "data";
    bool hookCalled = false;
    auto sdk = entry(data, false, [&](http::EngineConfiguration&) { hookCalled = true; });
    auto tools = sdk->provideToolsInteractor();
    auto token = sdk->provideTokenInteractor();
    drain();
    EXPECT_TRUE(isEmpty(data));
    EXPECT_FALSE(hookCalled);
    EXPECT_EQ(sdk->dataDirectory(), data);
}

TEST(IosQorSdk, EveryAccessorCallGivesANewFacadeOverANewFeatureObject) {
    TemporaryDirectory home;
    auto sdk = entry(home.path());
    auto first = sdk->provideToolsInteractor();
    auto second = sdk->provideToolsInteractor();
    EXPECT_NE(first, second);
    EXPECT_NE(first->feature(), second->feature());
    EXPECT_NE(sdk->provideTokenInteractor()->feature(), sdk->provideTokenInteractor()->feature());
}

TEST(IosQorSdk, WithoutADataDirectoryTheFilesLiveUnderXdgDataHome) {
    TemporaryDirectory home;
    ScopedEnv dataHome("XDG_DATA_HOME");
    dataHome.set(home.path().string());
    IosQorSdk sdk(false, "1.2.3", "CLIENT-CREDENTIAL", "A test device", "Tablet", "Model-X", "17.0", "en", "US", {},
                  nullptr);
    EXPECT_EQ(sdk.dataDirectory(), home.path() / "qorsdk");

    std::optional<QoResult<Unit>> stored;
    sdk.provideToolsInteractor()->setupUrls(
        ConfigurationBaseUrlsParams{"https://u.example.com", "https://a.example.com", "https://z.example.com",
                                    "https://j.example.com"},
        [&](QoResult<Unit> r) { stored = r; });
    ASSERT_TRUE(runUntil([&] { return stored.has_value(); }));
    EXPECT_TRUE(stored->isSuccess()) << describeFailure(stored->exceptionOrNull());
    EXPECT_TRUE(std::filesystem::exists(home.path() / "qorsdk" / "settings.json"));
}


// One data directory serves one process at a time: the settings store locks it. A second
// process on the same directory is refused at its first use with the store's typed failure,
// and the first process goes on as before.
constexpr const char* kSecondProcessDirectory = "QORSDK_TEST_SECOND_PROCESS_DIRECTORY";

ConfigurationBaseUrlsParams someUrls() {
    return {"https://u.example.com", "https://a.example.com", "https://z.example.com", "https://j.example.com"};
}

std::optional<QoResult<Unit>> setUrls(IosQorSdk& sdk) {
    std::optional<QoResult<Unit>> outcome;
    sdk.provideToolsInteractor()->setupUrls(someUrls(), [&](QoResult<Unit> r) { outcome = r; });
    if (!runUntil([&] { return outcome.has_value(); })) return std::nullopt;
    return outcome;
}

// The second process: this program run again with only this case and the directory in its
// environment. Exit status 7: refused as it should be.
TEST(IosQorSdk, DISABLED_SecondProcessOnADataDirectory) {
    const char* directory = std::getenv(kSecondProcessDirectory);
    if (directory == nullptr) GTEST_SKIP();
    auto sdk = entry(directory);
    const auto outcome = setUrls(*sdk);
    if (!outcome) std::_Exit(1);
    // The facades hand a failure they have no case for on as an unknown one, with the cause.
    const auto* unknown = failureAs<SdkException::UnknownException>(outcome->exceptionOrNull());
    const auto* failure = unknown ? failureAs<SettingsStoreException>(unknown->throwable()) : nullptr;
    if (failure == nullptr) {
        std::cerr << describeFailure(outcome->exceptionOrNull()) << std::endl;
        std::_Exit(2);
    }
    const std::string text = failure->toString();
    if (text.find("in use by another settings store") == std::string::npos || text.find(directory) == std::string::npos)
        std::_Exit(3);
    std::_Exit(7);
}

TEST(IosQorSdk, ASecondProcessOnTheSameDataDirectoryIsRefusedAtItsFirstUse) {
    TemporaryDirectory home;
    auto first = entry(home.path());
    const auto stored = setUrls(*first);
    ASSERT_TRUE(stored.has_value());
    ASSERT_TRUE(stored->isSuccess()) << describeFailure(stored->exceptionOrNull());
    const auto settingsBefore = std::filesystem::last_write_time(home.path() / "settings.json");

    // No facade of the first object is alive now: the object itself keeps the directory.
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    const std::string environment = std::string(kSecondProcessDirectory) + "=" + home.path().string();
    std::vector<std::string> words = {self, "--gtest_also_run_disabled_tests",
                                      "--gtest_filter=IosQorSdk.DISABLED_SecondProcessOnADataDirectory"};
    std::vector<char*> argv;
    for (auto& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    std::vector<char*> envp;
    // Without the runner's sharding and output settings, which would make the child skip its case.
    for (char** e = environ; *e != nullptr; ++e)
        if (std::string_view(*e).substr(0, 6) != "GTEST_") envp.push_back(*e);
    std::string assignment = environment;
    envp.push_back(assignment.data());
    envp.push_back(nullptr);
    pid_t child = 0;
    ASSERT_EQ(::posix_spawn(&child, self.c_str(), nullptr, nullptr, argv.data(), envp.data()), 0);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 7) << "1: no answer, 2: not the store's failure, 3: the wrong message";
    EXPECT_EQ(std::filesystem::last_write_time(home.path() / "settings.json"), settingsBefore);

    const auto again = setUrls(*first);
    ASSERT_TRUE(again.has_value());
    EXPECT_TRUE(again->isSuccess()) << describeFailure(again->exceptionOrNull());
}

}  // namespace ios_qor_sdk_test
