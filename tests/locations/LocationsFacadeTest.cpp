// The locations feature as the host reaches it, through the entry object only, against a
// loopback server that plays the service: the requests each operation sends, the
// closed-locations switch read at every paging call, absent values and updates as successes,
// the failures the host sees, and what two facades share.
#include <atomic>
#include <thread>

#include "AccountStack.h"
#include "HostFixture.h"
#include "LocationsTestSupport.h"
#include "LoopHelpers.h"
#include "qorsdk/adapters/QorAuthInteractor.h"
#include "qorsdk/adapters/QorAuthorizedUserInteractor.h"
#include "qorsdk/adapters/QorLocationsInteractor.h"
#include "qorsdk/adapters/QorToolsInteractor.h"
#include "qorsdk/api/exceptions/SdkException.h"
#include "qorsdk/api/exceptions/UserFeatureException.h"
#include "qorsdk/sdk/IosQorSdk.h"

// Everything of this file lives in a namespace of its own: the build compiles several
// test files as one unit.
namespace locations_facade_test {

using namespace qorsdk;
using namespace qorsdk::test;

namespace {

using Location = LocationsPage::Location;

// Page 1 of 5 with two locations, the second holding nothing but an id. From this answer the
// first-location check expects the Dock location with `hasNext` true.
const char* const kTwoLocations =
    R"({"Locations":[{"Id":7,"StoreId":"S-7","Name":"Dock"},{"Id":8}],"Page":1,"TotalPages":5})";

/// The service of an ordinary account with the location endpoints; the features answer holds
/// the closed-locations switch while `closedLocations` is set.
struct Service {
    Service() {
        // The access token AT1 handed out here is the one the request checks look for later, as
        // "Bearer AT1" in the Authorization header.
        server.route("POST", kJwtToken,
                     [](const RecordedRequest&) { return ScriptedReply::json(tokenJson("AT1", "RT1", "Bearer")); });
        serve("GET", kProfile, profileJson(42, false));
        serve("GET", kPermissions, "{}");
        // The handler holds `this` and reads the flag when a request arrives, so a test changes
        // the answer by setting the flag, without registering the route again.
        server.route("GET", kFeatures, [this](const RecordedRequest&) {
            return ScriptedReply::json(closedLocations ? R"({"Features":["QOR_ClosedLocations"]})" : R"({"Features":[]})");
        });
        serve("POST", kRequestSetup, "[]");
        serve("POST", kRequestSetupConfirm, "[]");
        serve("GET", std::string(kNoteSetup) + "/10", R"({"SetupId":10})");
        serve("GET", std::string(kNoteSetup) + "/11", R"({"SetupId":11})");
        serve("GET", std::string(kFeedbackSetup) + "/10", "{}");
        serve("GET", kInvoicesCommonData, "{}");

        serve("GET", "/GetLocationsMobile", kTwoLocations);
        serve("GET", "/v3/GetLocationDistricts", R"({"Page":1,"TotalPages":1,"Districts":["B","A","B"]})");
        serve("GET", "/locations/42", R"({"Id":42})");
        serve("GET", "/locations/42/notes", R"([{"Id":1,"HeaderId":2,"Value":"Code 12","Header":"Gate"}])");
        serve("POST", "/locations/42/notes", R"({"Header":"Gate","Value":"Code 12","Id":5})");
        // Two locations answer a single store identifier, which lets a test show that the first
        // one is taken: id 3, not id 4.
        serve("GET", "/locations", R"({"Locations":[{"Id":3,"StoreId":"S-3"},{"Id":4}],"TotalCount":2})");
    }

    // Body and status are copied into the handler, so every request for this method and path gets
    // the same answer. A later call for the same pair replaces the earlier answer; a test uses
    // this to turn the filled locations page into an empty one.
    void serve(const std::string& method, const std::string& path, std::string body, int status = 200) {
        server.route(method, path, [body, status](const RecordedRequest&) { return ScriptedReply::json(body, status); });
    }

    LoopbackServer server;
    // Written by the test and read by the route handler, which may run on another thread, hence
    // atomic.
    std::atomic<bool> closedLocations{false};
};

/// The entry object over a temporary data directory, its base addresses on the service.
struct Host {
    // The constructor runs `setupUrls` to its callback before it returns, so that the first
    // operation of a test already goes to the loopback server. The host is still signed out at
    // that point; a test that needs an account calls `signIn` next.
    explicit Host(Service& service) : service(service) {
        sdk = std::make_unique<IosQorSdk>(false, "1.2.3", "CLIENT-CREDENTIAL", "A test device", "Tablet", "Model-X",
                                          "17.0", "en", "US", std::map<std::string, std::string>{}, nullptr,
                                          home.path() / "qorsdk");
        auto tools = sdk->provideToolsInteractor();
        const auto set = call<Unit>([&](auto cb) { tools->setupUrls(serverUrls(service.server), cb); });
        // A non-fatal check, because the ASSERT macros of GoogleTest cannot be used in a
        // constructor.
        EXPECT_TRUE(set.isSuccess()) << describeFailure(set.exceptionOrNull());
    }

    // A failed ASSERT in this helper ends the helper only, not the test that called it; the test
    // then goes on signed out and its own checks fail as well.
    void signIn() {
        auto auth = sdk->provideAuthInteractor();
        const auto signedIn = call<Unit>([&](auto cb) { auth->authWithUserId("jdoe", "secret", cb); });
        ASSERT_TRUE(signedIn.isSuccess()) << describeFailure(signedIn.exceptionOrNull());
        // Drops the requests that signing in made, so that a test counts from zero. The routes
        // stay registered.
        service.server.clear();
    }

    /// Turns the switch on the service and reloads the account, as a host does.
    void setClosedLocations(bool on) {
        // The flag has to change before the reload, because the reload is what fetches the
        // features answer. Setting the flag alone would leave the account with the old switch.
        service.closedLocations = on;
        auto user = sdk->provideAuthorizedUserInteractor();
        const auto reloaded = call<Unit>([&](auto cb) { user->refreshUserProfile(cb); });
        ASSERT_TRUE(reloaded.isSuccess()) << describeFailure(reloaded.exceptionOrNull());
        service.server.clear();
    }

    /// Runs one facade call to its callback; checks that the callback came once, on the loop
    /// thread, after the call had returned.
    template <class T>
    QoResult<T> call(const std::function<void(QoCallback<T>)>& operation) {
        // Stays empty until the callback has run, which is the condition the loop below waits for.
        // The callback writes to these locals by reference.
        std::optional<QoResult<T>> result;
        int calls = 0;
        std::thread::id thread;
        operation([&](QoResult<T> r) {
            result = std::move(r);
            ++calls;
            thread = std::this_thread::get_id();
        });
        // Checked before the loop runs: a callback made directly inside the operation would
        // already have raised the count to 1.
        EXPECT_EQ(calls, 0) << "the callback never runs inside the call";
        EXPECT_TRUE(runUntil([&] { return result.has_value(); }));
        // Runs the loop on after the first result, so that a second callback still waiting in it
        // would arrive now and make the count 2.
        drain();
        EXPECT_EQ(calls, 1);
        // The loop is run by the test's own thread, so the id noted in the callback has to be this
        // one.
        EXPECT_EQ(thread, std::this_thread::get_id());
        return *result;
    }

    // For operations that must give a value. An absent value counts as a failure here even though
    // the call succeeded, so tests of absent values use `call` and look at the result themselves.
    template <class T>
    T valueOf(const std::function<void(QoCallback<T>)>& operation) {
        const QoResult<T> result = call<T>(operation);
        EXPECT_TRUE(result.isSuccess()) << describeFailure(result.exceptionOrNull());
        const std::optional<T> value = result.getOrNull();
        EXPECT_TRUE(value.has_value());
        // Falls back to a default object, so that a missing value is reported by the checks above
        // and by the caller's comparison instead of an empty optional being read.
        return value.value_or(T{});
    }

    // Held by reference: the service has to outlive the host, which is why the tests declare it
    // first.
    Service& service;
    // Declared before `sdk`, so it is destroyed after it and the data directory outlasts the entry
    // object that works in it.
    TemporaryDirectory home;
    std::unique_ptr<IosQorSdk> sdk;
};

// One call of each of the nine operations, giving the failure its callback received, or null.
struct Operation {
    const char* name;
    // A plain function pointer is enough because the lambdas in the table capture nothing. Host
    // and interactor come in as arguments, so the same table also runs against an interactor built
    // over a raising feature.
    std::exception_ptr (*call)(Host&, QorLocationsInteractor&);
};

// `T` is the type the callback receives and has to be named by the caller, since it cannot be
// deduced from a generic lambda. Null means success, with or without a value.
template <class T>
std::exception_ptr failureOf(Host& host, const std::function<void(QoCallback<T>)>& operation) {
    return host.call<T>(operation).exceptionOrNull();
}

// The signed-out test and the raising-feature test loop over this table, so an operation without a
// row here is covered by neither. The types are those of the callbacks: an operation that may find
// nothing still names the bare `FirstLocation` or `Location`, not an optional.
const std::vector<Operation> kNine{
    {"getLocationsPage",
     [](Host& h, QorLocationsInteractor& l) {
         return failureOf<LocationsPage>(h, [&](auto cb) { l.getLocationsPage(1, 10, "Main", 40.0, -73.5, cb); });
     }},
    {"getLocationById",
     [](Host& h, QorLocationsInteractor& l) { return failureOf<Location>(h, [&](auto cb) { l.getLocationById(42, cb); }); }},
    {"getLocationByStoreId",
     [](Host& h, QorLocationsInteractor& l) {
         return failureOf<Location>(h, [&](auto cb) { l.getLocationByStoreId("S-3", cb); });
     }},
    {"getDistrictsPage",
     [](Host& h, QorLocationsInteractor& l) {
         return failureOf<DistrictsPage>(h, [&](auto cb) { l.getDistrictsPage(1, 50, "", cb); });
     }},
    {"getFirstLocationOrNull",
     [](Host& h, QorLocationsInteractor& l) {
         return failureOf<FirstLocation>(h, [&](auto cb) { l.getFirstLocationOrNull(cb); });
     }},
    {"getStoreLocationByFeatureKey",
     [](Host& h, QorLocationsInteractor& l) {
         return failureOf<Location>(h, [&](auto cb) { l.getStoreLocationByFeatureKey("work-order", cb); });
     }},
    {"updateStoreLocation",
     [](Host& h, QorLocationsInteractor& l) {
         return failureOf<Unit>(h, [&](auto cb) { l.updateStoreLocation("work-order", Location{.id = 7}, cb); });
     }},
    {"getLocationNotes",
     [](Host& h, QorLocationsInteractor& l) {
         return failureOf<std::vector<Note>>(h, [&](auto cb) { l.getLocationNotes(42, cb); });
     }},
    {"updateLocationNotes",
     [](Host& h, QorLocationsInteractor& l) {
         return failureOf<Unit>(h, [&](auto cb) { l.updateLocationNotes(42, {"Gate", "Code 12"}, cb); });
     }},
};

}  // namespace

TEST(LocationsFacade, SignedOutEveryOperationAnswersTheSharedExceptionAndTouchesNothing) {
    Service service;
    // With the switch on, the service has something to report, yet the host is not signed in and
    // so must not get as far as asking.
    service.closedLocations = true;
    Host host(service);
    auto locations = host.sdk->provideLocationsInteractor();
    for (const Operation& op : kNine) {
        SCOPED_TRACE(op.name);
        // Exception pointers are equal only when they refer to the same exception object, so this
        // asks for the one shared object and not just for the same type.
        EXPECT_EQ(op.call(host, *locations), UserFeatureException::AuthorizedUserOnlyException::shared());
    }
    // The record was not cleared after the host was built, so this also shows that setting the
    // base addresses sends nothing.
    EXPECT_TRUE(service.server.requests().empty());
    EXPECT_FALSE(std::filesystem::exists(host.home.path() / "qorsdk" / "qorsdkdatabase.db"))
        << "neither a switch nor the store was read";
}

TEST(LocationsFacade, EachOperationSendsItsRequestWithTheSwitchReadAtEveryPagingCall) {
    Service service;
    Host host(service);
    host.signIn();
    auto locations = host.sdk->provideLocationsInteractor();

    // The expected query is kept decoded, so a case can state "a&b=c#d" as plain text. If such a
    // value went out unescaped, the query would fall apart into other parameters and the
    // comparison would fail.
    struct Case {
        const char* name;
        bool closedLocations;
        std::function<std::exception_ptr(Host&, QorLocationsInteractor&)> call;
        std::string method, path;
        DecodedQuery query;
        // Empty for the cases that leave it out, and still compared, so a GET that sent a body
        // would fail.
        std::string body = {};
    };
    // The order matters. The switch goes off, on, off, on, off over the first five cases while one
    // interactor serves them all, so a value remembered from an earlier call would show as a wrong
    // `onlyOpened`. The parameter is the inverse of the switch: switch on gives "false".
    const std::vector<Case> cases{
        {"blank search, lone coordinate, switch off", false,
         [](Host& h, QorLocationsInteractor& l) {
             // Two spaces count as no search and a latitude without a longitude counts as no
             // position, so only page, size and `onlyOpened` go out.
             return failureOf<LocationsPage>(h, [&](auto cb) { l.getLocationsPage(2, 20, "  ", 40.0, std::nullopt, cb); });
         },
         "GET", "/GetLocationsMobile", {{"page", "2"}, {"pageSize", "20"}, {"onlyOpened", "true"}}},
        {"search and position, switch on", true,
         [](Host& h, QorLocationsInteractor& l) {
             return failureOf<LocationsPage>(h, [&](auto cb) { l.getLocationsPage(1, 10, "Main", 40.0, -73.5, cb); });
         },
         "GET", "/GetLocationsMobile",
         {{"page", "1"},
          {"pageSize", "10"},
          {"latitude", "40.0"},
          {"longitude", "-73.5"},
          {"onlyOpened", "false"},
          {"searchExpression", "Main"}}},
        {"page and size 0, a search holding query characters, switch off again", false,
         [](Host& h, QorLocationsInteractor& l) {
             // Zero is sent as it is, neither left out nor raised to a smallest page or size.
             return failureOf<LocationsPage>(h, [&](auto cb) { l.getLocationsPage(0, 0, "a&b=c#d", {}, {}, cb); });
         },
         "GET", "/GetLocationsMobile",
         {{"page", "0"}, {"pageSize", "0"}, {"onlyOpened", "true"}, {"searchExpression", "a&b=c#d"}}},
        {"first location, switch on", true,
         [](Host& h, QorLocationsInteractor& l) {
             // The first location is asked for as page 1 with size 1 of the ordinary locations
             // request, so it follows the closed-locations switch too.
             return failureOf<FirstLocation>(h, [&](auto cb) { l.getFirstLocationOrNull(cb); });
         },
         "GET", "/GetLocationsMobile", {{"page", "1"}, {"pageSize", "1"}, {"onlyOpened", "false"}}},
        {"first location, switch off", false,
         [](Host& h, QorLocationsInteractor& l) {
             return failureOf<FirstLocation>(h, [&](auto cb) { l.getFirstLocationOrNull(cb); });
         },
         "GET", "/GetLocationsMobile", {{"page", "1"}, {"pageSize", "1"}, {"onlyOpened", "true"}}},
        {"districts", false,
         [](Host& h, QorLocationsInteractor& l) {
             // Districts take no `onlyOpened`, and an empty search adds no parameter.
             return failureOf<DistrictsPage>(h, [&](auto cb) { l.getDistrictsPage(1, 50, "", cb); });
         },
         "GET", "/v3/GetLocationDistricts", {{"page", "1"}, {"pageSize", "50"}}},
        {"by id", false,
         [](Host& h, QorLocationsInteractor& l) {
             // Location 42 has not been stored on the device, so the service is asked. A stored
             // location is answered without a request, as the last test of the facade shows.
             return failureOf<Location>(h, [&](auto cb) { l.getLocationById(42, cb); });
         },
         "GET", "/locations/42", {}},
        {"notes", false,
         [](Host& h, QorLocationsInteractor& l) {
             return failureOf<std::vector<Note>>(h, [&](auto cb) { l.getLocationNotes(42, cb); });
         },
         "GET", "/locations/42/notes", {}},
        {"note update", false,
         [](Host& h, QorLocationsInteractor& l) {
             // The first text of the pair becomes the header of the note and the second its value.
             return failureOf<Unit>(h, [&](auto cb) { l.updateLocationNotes(42, {"Gate", "Code 12"}, cb); });
         },
         "POST", "/locations/42/notes", {}, R"({"Header":"Gate","Value":"Code 12"})"},
        {"empty store identifier", false,
         [](Host& h, QorLocationsInteractor& l) {
             // Unlike an empty search, an empty store identifier is still sent, as a parameter
             // with an empty value.
             return failureOf<Location>(h, [&](auto cb) { l.getLocationByStoreId("", cb); });
         },
         "GET", "/locations", {{"storeIdentifier", ""}}},
        {"store identifier holding query characters", false,
         [](Host& h, QorLocationsInteractor& l) {
             return failureOf<Location>(h, [&](auto cb) { l.getLocationByStoreId("S&1=2#3", cb); });
         },
         "GET", "/locations", {{"storeIdentifier", "S&1=2#3"}}},
    };

    // What the account currently holds; it starts as false, like the flag of the service.
    bool switchOn = false;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Reloads the account only when a case needs the other position, and notes the new one in
        // the same step. With the cases above that makes four reloads.
        if (c.closedLocations != switchOn) host.setClosedLocations(switchOn = c.closedLocations);
        const std::exception_ptr failure = c.call(host, *locations);
        EXPECT_EQ(failure, nullptr) << describeFailure(failure);

        const auto requests = service.server.requests();
        // Exactly one request: an operation that asked for the features again over the network
        // would make it two. The check is fatal because `front` needs an element.
        ASSERT_EQ(requests.size(), 1u);
        const RecordedRequest& sent = requests.front();
        EXPECT_EQ(sent.method, c.method);
        EXPECT_EQ(sent.path, c.path);
        EXPECT_EQ(decodeQuery(sent.query), c.query) << sent.query;
        EXPECT_EQ(sent.header("Authorization"), "Bearer AT1");
        EXPECT_EQ(sent.body, c.body);
        if (c.method == "POST") {
            EXPECT_EQ(sent.header("Content-Type"), "application/json");
        }
        // Needed after each case, since the reload that also clears the record runs only when the
        // switch changes.
        service.server.clear();
    }
}

TEST(LocationsFacade, ValuesAbsentValuesAndUpdatesReachTheHostAsSuccesses) {
    Service service;
    Host host(service);
    host.signIn();
    auto locations = host.sdk->provideLocationsInteractor();

    EXPECT_EQ(host.valueOf<FirstLocation>([&](auto cb) { locations->getFirstLocationOrNull(cb); }),
              (FirstLocation{.location = Location{.id = 7, .storeId = "S-7", .name = "Dock"}, .hasNext = true}));
    // The service answers B, A, B; the host gets each district once, in the order of first
    // appearance.
    EXPECT_EQ(host.valueOf<DistrictsPage>([&](auto cb) { locations->getDistrictsPage(1, 50, "", cb); }).districts.values(),
              (std::vector<std::string>{"B", "A"}));
    EXPECT_EQ(host.valueOf<Location>([&](auto cb) { locations->getLocationByStoreId("S-3", cb); }),
              (Location{.id = 3, .storeId = "S-3"}))
        << "the first location of the answer";

    service.serve("GET", "/GetLocationsMobile", R"({"Locations":[],"Page":1,"TotalPages":0})");
    // Both checks are needed, because an empty value alone would not tell "nothing found" from a
    // failure.
    const auto none = host.call<FirstLocation>([&](auto cb) { locations->getFirstLocationOrNull(cb); });
    EXPECT_TRUE(none.isSuccess());
    EXPECT_EQ(none.getOrNull(), std::nullopt);
    const auto nothingStored =
        host.call<Location>([&](auto cb) { locations->getStoreLocationByFeatureKey("never-stored", cb); });
    EXPECT_TRUE(nothingStored.isSuccess());
    EXPECT_EQ(nothingStored.getOrNull(), std::nullopt);

    // Both operations run to their callbacks, in this order, while the list is built, before the
    // first comparison.
    for (const QoResult<Unit>& updated :
         {host.call<Unit>([&](auto cb) { locations->updateStoreLocation("work-order", Location{.id = 7}, cb); }),
          host.call<Unit>([&](auto cb) { locations->updateLocationNotes(42, {"Gate", "Code 12"}, cb); })}) {
        EXPECT_EQ(updated, QoResult<Unit>::success(Unit{})) << "a success with the unit object";
    }
}

TEST(LocationsFacade, FailuresOfTheServiceReachTheHostAsPublicExceptions) {
    Service service;
    Host host(service);
    host.signIn();
    auto locations = host.sdk->provideLocationsInteractor();

    // Id 9 is not in the store, so the call reaches the service and meets the status 500.
    service.serve("GET", "/locations/9", R"({"errorMessage":"down"})", 500);
    const auto down = host.call<Location>([&](auto cb) { locations->getLocationById(9, cb); });
    const auto* response = failureAs<SdkException::NetworkException::ResponseException>(down.exceptionOrNull());
    ASSERT_NE(response, nullptr) << describeFailure(down.exceptionOrNull());
    EXPECT_EQ(response->httpStatus(), 500);

    // The answer claims three locations but lists none. The list decides, so the call fails
    // instead of giving an absent value.
    service.serve("GET", "/locations", R"({"Locations":[],"TotalCount":3})");
    const auto empty = host.call<Location>([&](auto cb) { locations->getLocationByStoreId("S-1", cb); });
    const auto* unknown = failureAs<SdkException::UnknownException>(empty.exceptionOrNull());
    ASSERT_NE(unknown, nullptr) << describeFailure(empty.exceptionOrNull());
    EXPECT_EQ(unknown->message(), "List is empty.");
}

namespace {

/// A locations feature whose every operation raises `failure` instead of giving a result.
struct RaisingLocations final : QorLocations {
    explicit RaisingLocations(std::exception_ptr failure) : failure(std::move(failure)) {}

    // A coroutine that reads `failure` through `this` after it has been suspended, so the object
    // has to live until the task ends.
    template <class T>
    Task<Result<T>> raise() {
        // Makes the failure come after a suspension, from within the running task. Without a
        // `co_await` this would be an ordinary function and would throw straight out of the
        // operation's call.
        co_await delay(1);
        std::rethrow_exception(failure);
    }

    Task<Result<DistrictsPage>> getDistrictsPage(std::int32_t, std::int32_t, std::string) override {
        return raise<DistrictsPage>();
    }
    Task<Result<std::optional<FirstLocation>>> getFirstLocationOrNull() override {
        return raise<std::optional<FirstLocation>>();
    }
    Task<Result<Location>> getLocationById(std::int32_t) override { return raise<Location>(); }
    Task<Result<Location>> getLocationByStoreId(std::string) override { return raise<Location>(); }
    Task<Result<std::vector<Note>>> getLocationNotes(std::int32_t) override { return raise<std::vector<Note>>(); }
    Task<Result<LocationsPage>> getLocationsPage(std::int32_t, std::int32_t, std::string, std::optional<double>,
                                                 std::optional<double>) override {
        return raise<LocationsPage>();
    }
    Task<Result<std::optional<Location>>> getStoreLocationByFeatureKey(std::string) override {
        return raise<std::optional<Location>>();
    }
    Task<Result<Unit>> updateLocationNotes(std::int32_t, std::pair<std::string, std::string>) override {
        return raise<Unit>();
    }
    Task<Result<Unit>> updateStoreLocation(std::string, Location) override { return raise<Unit>(); }

    std::exception_ptr failure;
};

}  // namespace

TEST(LocationsFacade, AFailureTheFeatureRaisesReachesTheHostOnceAsThatFailure) {
    Service service;
    // No sign-in is needed: the operations go to the raising feature, and the host only runs the
    // loop and checks that the callback comes once.
    Host host(service);
    // One failure is already of the public kind. The other is a cancellation, which has to reach
    // the callback like any failure and must not end the call silently.
    const std::vector<std::exception_ptr> failures{
        std::make_exception_ptr(SdkException::UnknownException(std::string("raised"), nullptr)),
        std::make_exception_ptr(CancellationException()),
    };
    for (const auto& failure : failures) {
        QorLocationsInteractor locations(std::make_shared<RaisingLocations>(failure));
        for (const auto& operation : kNine) {
            SCOPED_TRACE(std::string(operation.name) + ": " + describeFailure(failure));
            // Compares identity: the failure arrives as the object that was raised, neither
            // wrapped nor mapped to another.
            EXPECT_EQ(operation.call(host, locations), failure);
        }
    }
}

TEST(LocationsFacade, TwoFacadesHaveTwoFeatureObjectsOverOneStore) {
    Service service;
    Host host(service);
    host.signIn();
    auto first = host.sdk->provideLocationsInteractor();
    auto second = host.sdk->provideLocationsInteractor();
    ASSERT_NE(first, second);
    EXPECT_NE(first->feature(), second->feature());

    const Location stored{.id = 77, .storeId = "S-77", .name = "Depot", .distance = 1.5};
    EXPECT_TRUE(host.call<Unit>([&](auto cb) { first->updateStoreLocation("work-order", stored, cb); }).isSuccess());
    // Written through the first facade and read through the second, which works only if both
    // feature objects use the same store.
    EXPECT_EQ(host.valueOf<Location>([&](auto cb) { second->getStoreLocationByFeatureKey("work-order", cb); }), stored);
    // A location stored under a feature key is also found by its id, here 77, for which the
    // service has no route.
    EXPECT_EQ(host.valueOf<Location>([&](auto cb) { second->getLocationById(77, cb); }), stored);
    EXPECT_TRUE(service.server.requests().empty()) << "the stored location answered";
}

}  // namespace locations_facade_test
