// The root container's scopes, its host values, its settings store and the lifetime of the
// objects it hands out.
#include <fstream>
#include <functional>
#include <thread>

#include "HostFixture.h"
#include "LoopHelpers.h"
#include "data/core/providers/UrlProvider.h"
#include "data/mapper/notes/NotesMapper.h"
#include "data/mapper/workorder/PriorityMapper.h"
#include "data/mapper/workorder/TradeMapper.h"
#include "data/mapper/workorder/ValidationStatusMapper.h"
#include "data/mapper/workorder/WorkOrderActivityMapper.h"
#include "data/mapper/workorder/WorkOrderMapper.h"
#include "data/mapper/workorder/WorkOrderStatusMapper.h"
#include "data/datasources/remote/user/UserRemoteDataSource.h"
#include "domain/repository/ChildUserRepository.h"
#include "domain/repository/UserRepository.h"
#include "domain/usecase/account/AuthChildSubscriberUseCase.h"
#include "domain/usecase/account/GetAccountDataUseCase.h"
#include "domain/usecase/account/GetChildProfileUseCase.h"
#include "domain/usecase/account/GetProfileUseCase.h"
#include "data/core/remote/mapper/notes/WorkOrderNotesRemoteMapper.h"
#include "data/core/remote/mapper/servicerequestinfo/ServiceRequestInfoDataMapper.h"
#include "data/core/remote/mapper/siteaudit/WorkOrderAttachmentRemoteMapper.h"
#include "data/core/remote/mapper/workorder/FeedbackRemoteMapper.h"
#include "data/core/remote/mapper/workorder/PriorityRemoteMapper.h"
#include "data/core/remote/mapper/workorder/TradeRemoteMapper.h"
#include "data/core/remote/mapper/workorder/ValidationStatusRemoteMapper.h"
#include "data/core/remote/mapper/workorder/WorkOrderActivityRemoteMapper.h"
#include "data/core/remote/mapper/workorder/WorkOrderLocationRemoteMapper.h"
#include "data/core/remote/mapper/workorder/WorkOrderRemoteMapper.h"
#include "data/core/remote/mapper/workorder/WorkOrderStatusRemoteMapper.h"
#include "data/core/remote/providers/ProvidersRemoteDataSourceImpl.h"
#include "data/core/remote/workorder/WorkOrderRemoteDataSourceImpl.h"
#include "data/mapper/ProviderMapper.h"
#include "data/repositories/providers/ProvidersRepositoryImpl.h"
#include "qorsdk/api/provider/ProviderRemoteMapper.h"
#include "data/mapper/locations/NotesRemoteMapper.h"
#include "data/mapper/locations/NotesMapper.h"
#include "data/mapper/locations/LocationsRemoteMapper.h"
#include "data/mapper/locations/LocationsMapper.h"
#include "data/mapper/locations/DistrictsRemoteMapper.h"
#include "domain/repository/CategoriesRepository.h"
#include "domain/repository/SubscribersRepository.h"
#include "domain/repository/LocationsRepository.h"
#include "data/core/remote/locations/LocationsRemoteDataSource.h"
#include "data/datasources/remote/createworkorder/SubscribersRemoteDataSource.h"
#include "data/datasources/remote/createworkorder/GlCodesRemoteDataSource.h"
#include "data/datasources/remote/categories/CategoriesRemoteDataSource.h"
#include "data/datasources/remote/asset/AssetRemoteDataSource.h"
#include "data/core/remote/errors/HttpExceptionMapper.h"
#include "data/datasources/local/StoreLocationsLocalDataSource.h"
#include "data/datasources/local/categories/CategoriesLocalDataSource.h"
#include "data/datasources/local/createworkorder/SubscribersLocalDataSource.h"
#include "data/datasources/local/invoices/InvoiceFiltersLocalDataSource.h"
#include "data/datasources/local/providers/ProvidersLocalDataSource.h"
#include "data/datasources/local/user/UserLocalDataSource.h"
#include "data/datasources/local/workorder/WorkOrderLocalDataSource.h"
#include "data/datasources/remote/auth/AuthRemoteDataSource.h"
#include "data/datasources/remote/auth/RefreshTokenRemoteDataSource.h"
#include "data/datasources/settings/AuthSettings.h"
#include "data/datasources/settings/UrlSettings.h"
#include "data/mapper/account/UserTokenLocalMapper.h"
#include "domain/repository/AuthRepository.h"
#include "domain/repository/DeviceRepository.h"
#include "domain/repository/TokenRepository.h"
#include "domain/usecase/account/GetDefaultPermissionsUseCase.h"
#include "domain/usecase/account/GetDefaultUserFeaturesUseCase.h"
#include "domain/usecase/account/GetDefaultUserSettingsUseCase.h"
#include "domain/usecase/auth/GetDeviceIdUseCase.h"
#include "domain/validator/Validator.h"
#include "exceptions/FailureMapperImpl.h"
#include "data/core/settings/SessionSettingsStore.h"
#include "platform/DefaultSettingsStore.h"
#include "qorsdk/http/HttpClient.h"
#include "qorsdk/settings/FileSettingsStore.h"
#include "qorsdk/settings/ProfileSettings.h"

// Everything of this file lives in a namespace of its own: the build compiles several
// test files as one unit.
namespace root_container_test {

using namespace qorsdk;
using namespace qorsdk::test;

namespace {

using Request = std::function<std::shared_ptr<const void>(RootContainer&)>;

// Wraps an accessor so that its typed shared pointer converts to a shared pointer to const void.
// This lets one table hold accessors of unrelated types. The conversion keeps both ownership and
// address, so two results of the same accessor can still be compared for identity, and a held
// result keeps its object alive.
template <class F>
Request request(F f) {
    return [f](RootContainer& root) -> std::shared_ptr<const void> { return f(root); };
}

// One accessor of the container with the name shown in failure traces. The flag decides whether
// the accessor is left out of the pass that must make no engine. An accessor that builds the
// client but lacks the flag breaks that pass, whereas a needless flag goes unnoticed.
struct Binding {
    const char* name;
    Request get;
    bool overTheClient = false;  // made over the shared HTTP client
};

// Accessors that must return the same object for the life of a container. The table is built once,
// at the first call, and handed out by reference. It is kept by hand, so a new singleton accessor
// is covered by these tests once it is added here. Scope cannot be told from a name:
// workOrderStatusRemoteMapper is listed here, but workOrderStatusMapper is among the providers.
const std::vector<Binding>& singletons() {
    static const std::vector<Binding> list = {
        {"settingsStore", request([](RootContainer& r) { return r.settingsStore(); })},
        {"errorCodeMapper", request([](RootContainer& r) { return r.errorCodeMapper(); })},
        {"httpExceptionMapper", request([](RootContainer& r) { return r.httpExceptionMapper(); })},
        {"authSettings", request([](RootContainer& r) { return r.authSettings(); })},
        {"urlSettings", request([](RootContainer& r) { return r.urlSettings(); })},
        {"profileSettings", request([](RootContainer& r) { return r.profileSettings(); })},
        {"workOrderUrlProviderDelegate", request([](RootContainer& r) { return r.workOrderUrlProviderDelegate(); })},
        {"urlProvider", request([](RootContainer& r) { return r.urlProvider(); })},
        {"workOrderLocalDataSource", request([](RootContainer& r) { return r.workOrderLocalDataSource(); })},
        {"invoiceFiltersLocalDataSource", request([](RootContainer& r) { return r.invoiceFiltersLocalDataSource(); })},
        {"profileDiskCache", request([](RootContainer& r) { return r.profileDiskCache(); })},
        {"subscribersLocalDataSource", request([](RootContainer& r) { return r.subscribersLocalDataSource(); })},
        {"categoriesLocalDataSource", request([](RootContainer& r) { return r.categoriesLocalDataSource(); })},
        {"providersLocalDataSource", request([](RootContainer& r) { return r.providersLocalDataSource(); })},
        {"userLocalDataSource", request([](RootContainer& r) { return r.userLocalDataSource(); })},
        {"httpClient", request([](RootContainer& r) { return r.httpClient(); }), true},
        {"refreshTokenRemoteDataSource", request([](RootContainer& r) { return r.refreshTokenRemoteDataSource(); }),
         true},
        {"authRemoteDataSource", request([](RootContainer& r) { return r.authRemoteDataSource(); }), true},
        {"userTokenLocalMapper", request([](RootContainer& r) { return r.userTokenLocalMapper(); })},
        {"tokenRepository", request([](RootContainer& r) { return r.tokenRepository(); }), true},
        {"authRepository", request([](RootContainer& r) { return r.authRepository(); }), true},
        {"assetRemoteDataSource", request([](RootContainer& r) { return r.assetRemoteDataSource(); }), true},
        {"subscribersRemoteDataSource", request([](RootContainer& r) { return r.subscribersRemoteDataSource(); }),
         true},
        {"glCodesRemoteDataSource", request([](RootContainer& r) { return r.glCodesRemoteDataSource(); }), true},
        {"categoriesRemoteDataSource", request([](RootContainer& r) { return r.categoriesRemoteDataSource(); }), true},
        {"subscribersRepository", request([](RootContainer& r) { return r.subscribersRepository(); }), true},
        {"categoriesRepository", request([](RootContainer& r) { return r.categoriesRepository(); }), true},
        {"locationsRepository", request([](RootContainer& r) { return r.locationsRepository(); }), true},
        {"providersRepository", request([](RootContainer& r) { return r.providersRepository(); }), true},
        {"userRemoteDataSource", request([](RootContainer& r) { return r.userRemoteDataSource(); }), true},
        {"userRepository", request([](RootContainer& r) { return r.userRepository(); }), true},
        {"childUserRepository", request([](RootContainer& r) { return r.childUserRepository(); }), true},
        {"workOrderRemoteDataSource", request([](RootContainer& r) { return r.workOrderRemoteDataSource(); }), true},
        {"workOrderStatusRemoteMapper", request([](RootContainer& r) { return r.workOrderStatusRemoteMapper(); })},
        {"failureMapper", request([](RootContainer& r) { return r.failureMapper(); })},
        {"emptyValueValidator", request([](RootContainer& r) { return r.emptyValueValidator(); })},
    };
    return list;
}

// Accessors that must build a new object at every call. The flag means the same as for singletons:
// a new remote source or use case is still made over the container's one client.
// getDeviceIdUseCase receives a null repository because the tests that walk this table build the
// use case and never invoke it. An accessor belongs in this table or in the singletons table,
// since the two are tested for opposite results.
const std::vector<Binding>& providers() {
    static const std::vector<Binding> list = {
        {"storeLocationsLocalDataSource", request([](RootContainer& r) { return r.storeLocationsLocalDataSource(); })},
        {"getDefaultUserSettingsUseCase", request([](RootContainer& r) { return r.getDefaultUserSettingsUseCase(); })},
        {"getDefaultUserFeaturesUseCase", request([](RootContainer& r) { return r.getDefaultUserFeaturesUseCase(); })},
        {"getDefaultPermissionsUseCase", request([](RootContainer& r) { return r.getDefaultPermissionsUseCase(); })},
        {"getDeviceIdUseCase", request([](RootContainer& r) { return r.getDeviceIdUseCase(nullptr); })},
        {"locationsRemoteMapper", request([](RootContainer& r) { return r.locationsRemoteMapper(); })},
        {"districtsRemoteMapper", request([](RootContainer& r) { return r.districtsRemoteMapper(); })},
        {"locationsMapper", request([](RootContainer& r) { return r.locationsMapper(); })},
        {"notesRemoteMapper", request([](RootContainer& r) { return r.notesRemoteMapper(); })},
        {"locationNotesMapper", request([](RootContainer& r) { return r.locationNotesMapper(); })},
        {"locationsRemoteDataSource", request([](RootContainer& r) { return r.locationsRemoteDataSource(); }), true},
        {"providersRemoteDataSource", request([](RootContainer& r) { return r.providersRemoteDataSource(); }), true},
        {"getChildProfileUseCase", request([](RootContainer& r) { return r.getChildProfileUseCase(); }), true},
        {"authChildSubscriberUseCase", request([](RootContainer& r) { return r.authChildSubscriberUseCase(); }), true},
        {"getProfileUseCase", request([](RootContainer& r) { return r.getProfileUseCase(); }), true},
        {"getAccountDataUseCase", request([](RootContainer& r) { return r.getAccountDataUseCase(); }), true},
        {"providerRemoteMapper", request([](RootContainer& r) { return r.providerRemoteMapper(); })},
        {"tradeMapper", request([](RootContainer& r) { return r.tradeMapper(); })},
        {"validationStatusMapper", request([](RootContainer& r) { return r.validationStatusMapper(); })},
        {"priorityMapper", request([](RootContainer& r) { return r.priorityMapper(); })},
        {"workOrderMapper", request([](RootContainer& r) { return r.workOrderMapper(); })},
        {"notesMapper", request([](RootContainer& r) { return r.notesMapper(); })},
        {"workOrderActivityMapper", request([](RootContainer& r) { return r.workOrderActivityMapper(); })},
        {"workOrderStatusMapper", request([](RootContainer& r) { return r.workOrderStatusMapper(); })},
        {"providerMapper", request([](RootContainer& r) { return r.providerMapper(); })},
        {"serviceRequestInfoDataMapper", request([](RootContainer& r) { return r.serviceRequestInfoDataMapper(); })},
        {"assetDataMapper", request([](RootContainer& r) { return r.assetDataMapper(); })},
        {"providerDataMapper", request([](RootContainer& r) { return r.providerDataMapper(); })},
        {"issueFieldDataMapper", request([](RootContainer& r) { return r.issueFieldDataMapper(); })},
        {"workOrderAttachmentRemoteMapper",
         request([](RootContainer& r) { return r.workOrderAttachmentRemoteMapper(); })},
        {"workOrderRemoteMapper", request([](RootContainer& r) { return r.workOrderRemoteMapper(); })},
        {"tradeRemoteMapper", request([](RootContainer& r) { return r.tradeRemoteMapper(); })},
        {"validationStatusRemoteMapper", request([](RootContainer& r) { return r.validationStatusRemoteMapper(); })},
        {"priorityRemoteMapper", request([](RootContainer& r) { return r.priorityRemoteMapper(); })},
        {"workOrderNotesRemoteMapper", request([](RootContainer& r) { return r.workOrderNotesRemoteMapper(); })},
        {"workOrderActivityRemoteMapper", request([](RootContainer& r) { return r.workOrderActivityRemoteMapper(); })},
        {"feedbackRemoteMapper", request([](RootContainer& r) { return r.feedbackRemoteMapper(); })},
        {"workOrderLocationRemoteMapper", request([](RootContainer& r) { return r.workOrderLocationRemoteMapper(); })},
    };
    return list;
}

// Keeps the device id in memory. Both tasks finish without awaiting anything, and the id is a
// public member so that a test can set it before the use case reads it.
class DeviceIds final : public DeviceRepository {
public:
    Task<std::string> getUniqueId() override { co_return stored; }
    Task<void> saveUniqueId(std::string uniqueId) override {
        stored = uniqueId;
        co_return;
    }
    std::string stored;
};

}  // namespace

// Walks the whole table with two containers over the same host values, so any sharing between
// containers, for example through a static object, would show as an equal pointer.
TEST(RootContainer, ASingletonIsOneObjectPerContainerAndEachContainerHasItsOwn) {
    RootValues host;
    RootContainer first(host.values());
    RootContainer second(host.values());
    for (const auto& binding : singletons()) {
        SCOPED_TRACE(binding.name);
        const auto a = binding.get(first);
        // Two null results would compare equal and pass the identity check below, so null is ruled
        // out first. A failed assertion here ends the whole test, and the trace names the binding
        // it stopped at.
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(binding.get(first), a);
        EXPECT_NE(binding.get(second), a);
    }
}

TEST(RootContainer, AProviderMakesANewObjectAtEveryRequest) {
    RootValues host;
    RootContainer root(host.values());
    for (const auto& binding : providers()) {
        SCOPED_TRACE(binding.name);
        // The first object is held while the second is made. Had it been released, the allocator
        // could give the new object the same address, and the comparison would fail although two
        // objects were made.
        const auto a = binding.get(root);
        ASSERT_NE(a, nullptr);
        EXPECT_NE(binding.get(root), a);
    }
}

TEST(RootContainer, HandsOutTheHostsOwnProvidersAndBuildsTheDeviceIdFromTheGivenRepository) {
    RootValues host;
    RootContainer root(host.values());
    // Compares pointers, so the container has to pass on the very object the host supplied and not
    // a copy or a wrapper.
    EXPECT_EQ(root.deviceProvider(), host.device);
    EXPECT_EQ(root.deviceProvider(), root.deviceProvider());
    EXPECT_EQ(root.globalCacheProvider(), host.cache);

    auto ids = std::make_shared<DeviceIds>();
    // Set before the use case runs, so the answer can be traced: invoke asks this repository,
    // getUniqueId returns "stored-id", and that value comes back unchanged.
    ids->stored = "stored-id";
    auto useCase = root.getDeviceIdUseCase(ids);
    EXPECT_EQ(runTask(useCase->invoke(Unit{})), "stored-id");
}

// Lets eight threads race for the first request of two singletons. Losing the race must give a
// thread the winner's object, never a second one, because two copies would split the state that
// the rest of the container shares.
TEST(RootContainer, ConcurrentFirstRequestsOfASingletonGetOneObject) {
    RootValues host;
    RootContainer root(host.values());
    constexpr int kThreads = 8;
    // Sized before the threads start, so each thread writes its own element and no vector grows
    // while another thread uses it. That is why the writes need no lock.
    std::vector<std::shared_ptr<UrlProvider>> seen(kThreads);
    std::vector<std::shared_ptr<AuthRepository>> repositories(kThreads);
    std::vector<std::thread> threads;
    for (int i = 0; i < kThreads; ++i)
        threads.emplace_back([&, i] {
            // Each thread asks for two different singletons in turn, so the first request for one
            // can overlap with a request for the other in another thread.
            repositories[i] = root.authRepository();
            seen[i] = root.urlProvider();
        });
    // Joining makes every thread's writes visible here, so the slots must not be read before this
    // loop has ended.
    for (auto& t : threads) t.join();
    // Slot 0 is the reference, so the comparison starts at 1. Equality with slot 0 throughout
    // means that all eight threads received one object.
    for (int i = 1; i < kThreads; ++i) {
        EXPECT_EQ(seen[i], seen[0]);
        EXPECT_EQ(repositories[i], repositories[0]);
    }
}

// Works in two passes over one container. The first requests whatever is not flagged as built over
// the client and expects no engine. The second requests everything and expects exactly one. The
// order matters, since after the second pass a count of zero could no longer be observed.
TEST(RootContainer, MakingObjectsOpensNoFileAndTheClientIsMadeOnceForEveryRemoteSource) {
    RootValues host;
    RootContainer root(host.values());
    for (const auto& binding : singletons())
        if (!binding.overTheClient) binding.get(root);
    for (const auto& binding : providers())
        if (!binding.overTheClient) binding.get(root);
    // Still zero after the unflagged accessors. If one of them reached for the client, the count
    // would be 1 here, and the total of 1 below could not reveal which pass had made it.
    EXPECT_EQ(*host.engines.made, 0);
    for (const auto& binding : singletons()) binding.get(root);
    for (const auto& binding : providers()) binding.get(root);
    EXPECT_EQ(*host.engines.made, 1) << "every remote source shares the one client";
    // Checked last so that it covers both passes, including the objects built over the client.
    EXPECT_TRUE(host.files().empty());
}

TEST(RootContainer, TheHostsStoreBacksEverySettingsView) {
    RootValues host;
    auto store = std::make_shared<MemorySettingsStore>();
    RootContainer root(host.values(store));
    // The raw pointer outlives the temporary shared pointer it is taken from, because the settings
    // store is a singleton that the container keeps. It must not be used after the container is
    // gone.
    const auto* session = dynamic_cast<SessionSettingsStore*>(root.settingsStore().get());
    ASSERT_NE(session, nullptr) << "the views see the host's store through the session rules";
    // Compares identity: the session layer wraps the host's store itself, so values written
    // through a view are visible to the host at once.
    EXPECT_EQ(session->store(), store);
    root.urlSettings()->setQoAuthorizedUrl("https://api.example.com");
    root.authSettings()->setIsAuthorized(true);
    // Reads the host's store directly, past the view and the session layer, which fixes the key
    // and shows that the address is kept as a plain string. A missing key or another value type
    // throws here and fails the test.
    EXPECT_EQ(std::get<std::string>(store->values().at("qoAuthorizedUrl")), "https://api.example.com");
    EXPECT_TRUE(root.authSettings()->isAuthorized());
    EXPECT_TRUE(host.files().empty());
}

TEST(RootContainer, WithoutAHostStoreTheSettingsFileLiesBesideTheDatabaseAndOpensAtFirstUse) {
    RootValues host;
    {
        // This container lives in an inner scope so that it is destroyed before the later one is
        // made. The address then has to reach the second container through the shared data
        // directory, not through an object they both hold.
        RootContainer root(host.values());
        const auto* session = dynamic_cast<SessionSettingsStore*>(root.settingsStore().get());
        ASSERT_NE(session, nullptr);
        ASSERT_NE(dynamic_cast<DefaultSettingsStore*>(session->store().get()), nullptr);
        // Requesting the store and inspecting its layers has created nothing yet. The write that
        // follows is the first use.
        EXPECT_TRUE(host.files().empty());
        root.urlSettings()->setQoAuthorizedUrl("https://api.example.com");
        // Compares the full list of files, so the write must create the settings file and nothing
        // else. A database file opened along the way would fail this check as well.
        EXPECT_EQ(host.files(), std::vector<std::string>{std::string(FileSettingsStore::kFileName)});
    }
    RootContainer later(host.values());
    EXPECT_EQ(later.urlSettings()->qoAuthorizedUrl(), "https://api.example.com");
}

// Keeps two containers alive over one directory and writes once in each direction. Each container
// has its own settings store object, so the sharing has to happen beneath it. A value cached
// privately by either container would make one of the reads stale.
TEST(RootContainer, RootsOverOneDataDirectoryShareItsSettingsFile) {
    RootValues host;
    RootContainer first(host.values());
    RootContainer second(host.values());
    first.urlSettings()->setQoAuthorizedUrl("https://one.example.com");
    EXPECT_EQ(second.urlSettings()->qoAuthorizedUrl(), "https://one.example.com");
    second.authSettings()->setIsAuthorized(true);
    EXPECT_TRUE(first.authSettings()->isAuthorized());
}

TEST(RootContainer, ASettingsFileThatCannotOpenFailsTheReadNotTheRequestForTheStore) {
    RootValues host;
    const auto notADirectory = host.dataDirectory.file("plain-file");
    // The stream is a temporary, so the file is written and closed by the end of this statement,
    // before anything tries to use its path as a directory.
    std::ofstream(notADirectory) << "x";
    RootContainer::Values values = host.values();
    // Replacing the database is enough to move the settings, because the container takes their
    // directory from it. Here that directory is a plain file, so no settings file can be created
    // inside it.
    values.database = std::make_shared<QorSdkDatabase>(createSqlDriver(notADirectory));
    RootContainer root(std::move(values));
    auto settings = root.urlSettings();  // made without touching the file
    // The failure surfaces at the read, as the store's own exception type. Code that merely builds
    // the container or its views therefore has no such error to handle.
    EXPECT_THROW(settings->qoAuthorizedUrl(), SettingsStoreException);
    EXPECT_THROW(settings->qoAuthorizedUrl(), SettingsStoreException) << "every read tries again";
}

// Takes one singleton source and one provider source out of a container, then uses both once it is
// destroyed. Each must own its share of the database, because a plain reference into the container
// would dangle at the first query.
TEST(RootContainer, DataSourcesKeepTheDatabaseAliveAfterTheContainerIsGone) {
    RootValues host;
    std::shared_ptr<WorkOrderLocalDataSource> workOrders;
    std::shared_ptr<StoreLocationsLocalDataSource> storeLocations;
    {
        RootContainer root(host.values());
        workOrders = root.workOrderLocalDataSource();
        storeLocations = root.storeLocationsLocalDataSource();
    }
    std::vector<TradeData> trades = {TradeData{7, "Plumbing", 3}};
    runTask(workOrders->saveTrades(trades));
    // The trade goes through the database and back after the container's end, and the comparison
    // covers the whole record: id 7, "Plumbing" and 3.
    EXPECT_EQ(runTask(workOrders->getTrades()), trades);
    // No location was stored, so the query for id 1 gives an empty optional. A missing row is a
    // normal answer and not a failure.
    EXPECT_EQ(runTask(storeLocations->getStoreLocation(1)), std::nullopt);
}

// The library's engine, counting the requests to free its spare bodies.
class ReleaseCountingEngine final : public http::HttpEngine {
public:
    // Takes shared ownership of the counter, so the test can hold and read the same number while
    // the engine is buried inside the client. The wrapped engine must not be null, since both
    // overrides call it unconditionally.
    ReleaseCountingEngine(std::shared_ptr<http::HttpEngine> engine, std::shared_ptr<int> releases)
        : engine_(std::move(engine)), releases_(std::move(releases)) {}
    Task<http::HttpResponseData> execute(std::shared_ptr<const http::HttpRequest> request, http::Timeouts limits) override {
        return engine_->execute(std::move(request), limits);
    }
    // Counts and then forwards, so the wrapped engine still frees its memory and the behaviour
    // under test stays real. The function is noexcept, so an exception escaping from it would end
    // the process.
    void releaseSpareBodies() noexcept override {
        ++*releases_;
        engine_->releaseSpareBodies();
    }

private:
    std::shared_ptr<http::HttpEngine> engine_;
    std::shared_ptr<int> releases_;
};

// Clearing an account's data (a sign-out, a sign-in over another account) frees what the HTTP
// client and its engine keep to read the next answer in.
TEST(RootContainer, ClearingAnAccountFreesTheMemoryKeptForAnswers) {
    RootValues host;
    auto releases = std::make_shared<int>(0);
    RootContainer::Values values = host.values(std::make_shared<MemorySettingsStore>());
    // Replaces the host's engine factory. The configuration steps are passed on to the curl
    // factory untouched, so the client gets a normally configured engine with the counter around
    // it.
    values.httpConfig = [releases](std::vector<http::EngineConfigurationStep> steps) -> std::shared_ptr<http::HttpEngine> {
        return std::make_shared<ReleaseCountingEngine>(http::curlEngineFactory()(std::move(steps)), releases);
    };
    RootContainer root(values);
    json::TreeStorage room;
    // Reserving gives the storage capacity without any nodes. It has to hold real room, because
    // with an empty storage the zero expected after the clearing would prove nothing.
    room.nodes.reserve(1000);
    // This request also makes the client, so both it and its engine exist before the account is
    // cleared. The storage is moved in, which leaves the client as the holder of the reserved
    // room.
    root.httpClient()->keepTreeStorage(std::move(room));
    runTask(root.userRepository()->clearAccountData());
    // Taking the storage back shows what the client still held. Zero bytes means the room for 1000
    // nodes was dropped by the clearing, and not merely emptied of nodes.
    EXPECT_EQ(root.httpClient()->takeTreeStorage().roomBytes(), 0u);
    // Exactly one release: the clearing reaches the engine once, and neither keeping nor taking
    // the tree storage triggers another.
    EXPECT_EQ(*releases, 1);
}

// Writes through the user source and reads through the subscribers source. If each kept a table of
// its own, the reads would miss the saved rows, the change of current subscriber or the deletion.
TEST(RootContainer, TheUserSourceAndTheSubscribersSourceKeepOneSubsidiariesTable) {
    RootValues host;
    RootContainer root(host.values(std::make_shared<MemorySettingsStore>()));
    auto user = root.userLocalDataSource();
    // Takes the first value of a new subscription at each call, which is the table's state at that
    // moment. An earlier result is therefore never reused between the steps.
    auto all = [&] { return runTask(root.subscribersLocalDataSource()->subscribeSubsidiaries().first()); };

    runTask(user->saveSubsidiaries({SubscriberData{1, "One", "", false}, SubscriberData{2, "Two", "", false}}));
    // Both rows were saved with the last field false. Choosing id 2 turns that field true for row
    // 2 and leaves row 1 false, which is the list expected below.
    runTask(user->setCurrentSubscriber(2));
    const std::vector<SubscriberData> expected = {SubscriberData{1, "One", "", false},
                                                  SubscriberData{2, "Two", "", true}};
    EXPECT_EQ(all(), expected);
    runTask(user->deleteSubsidiaries());
    // After the deletion the subscription still delivers a value, an empty list, so a reader
    // waiting for its first value is not left hanging.
    EXPECT_TRUE(all().empty());
}

}  // namespace root_container_test
