// The entry object: built from the host's descriptors alone, it touches nothing until used and
// hands out a new facade over a new feature object at every call.
#include <cstdlib>

#include "LoopHelpers.h"
#include "TemporaryDirectory.h"
#include "qorsdk/adapters/QorTokenInteractor.h"
#include "qorsdk/adapters/QorToolsInteractor.h"
#include "qorsdk/sdk/IosQorSdk.h"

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
    ::setenv("XDG_DATA_HOME", home.path().c_str(), 1);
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

}  // namespace ios_qor_sdk_test
