// The locations interactor over the real account stack and the real locations repository: the
// sign-in check before anything else, the closed-locations switch read at every paging call,
// the first location, absent values as successes, and every failure in the result, mapped.
#include <gtest/gtest.h>

#include <SQLiteCpp/Database.h>

#include "AccountStack.h"
#include "LocationsTestSupport.h"
#include "RecordingUserRepository.h"
#include "domain/interactor/LocationsInteractor.h"
#include "exceptions/FailureMapperImpl.h"
#include "qorsdk/api/exceptions/SdkException.h"
#include "qorsdk/api/exceptions/UserFeatureException.h"

// Everything of this file lives in a namespace of its own: the build compiles several
// test files as one unit.
namespace locations_interactor_test {

using namespace qorsdk;
using namespace qorsdk::test;

namespace {

using Location = LocationsPage::Location;
using Reads = std::vector<std::string>;

// Puts a recorder between the interactor and the real user repository. The use case for the
// features and the interactor share that one recorder, so its log shows the sign-in check and the
// switch read in the order they happen.
struct LocationsInteractorStack : AccountStack {
    LocationsInteractorStack() {
        recording = std::make_shared<RecordingUserRepository>(userRepository);
        const auto features = std::make_shared<UserFeaturesUseCase>(
            recording, std::make_shared<UserRoleUseCase>(recording), std::make_shared<GetDefaultUserFeaturesUseCase>(),
            std::make_shared<GetDefaultUserSettingsUseCase>(), std::make_shared<GetDefaultPermissionsUseCase>());
        interactor = std::make_shared<LocationsInteractor>(makeLocationsRepository(*this, storeLocationsLocal), recording,
                                                           std::make_shared<FailureMapperImpl>(), features);
    }

    /// Stores the user's feature switches, the closed-locations switch on or off.
    void storeClosedLocations(bool on) {
        // The route is set first, then the features are loaded from it into the account. This goes
        // through the repository itself and not the recorder; both records are then emptied, so a
        // test sees only what its own calls do.
        serve("GET", kFeatures, ScriptedReply::json(on ? R"({"Features":["QOR_ClosedLocations"]})" : R"({"Features":[]})"));
        runTask(userRepository->loadFeatures());
        server.clear();
        recording->calls.clear();
    }

    std::shared_ptr<RecordingUserRepository> recording;
    std::shared_ptr<LocationsInteractor> interactor;
};

// Hands the failure over as a value, null for a success. An exception that an operation threw,
// instead of putting it in its result, would pass through here and out of `runTask`, so the tests
// also show that failures do come in the result.
template <class T>
Task<std::exception_ptr> failureIn(Task<Result<T>> task) {
    const Result<T> result = co_await std::move(task);
    co_return result.exceptionOrNull();
}

// Throws the failure again, which makes an unexpected one fail the test with its own exception.
// The last step takes off only the level of the result: where `T` is itself an optional, an absent
// value comes back as an empty optional.
template <class T>
T valueOf(Task<Result<T>> task) {
    const Result<T> result = runTask(std::move(task));
    if (result.isFailure()) std::rethrow_exception(result.exceptionOrNull());
    return *result.getOrNull();
}

struct Operation {
    const char* name;
    Task<std::exception_ptr> (*call)(LocationsInteractor&);
};

// One row for each operation, run by the signed-out test. Results of different types fit one table
// because `failureIn` reduces them all to an exception pointer.
const std::vector<Operation> kOperations{
    {"getDistrictsPage", [](LocationsInteractor& i) { return failureIn(i.getDistrictsPage(1, 50, "")); }},
    {"getFirstLocationOrNull", [](LocationsInteractor& i) { return failureIn(i.getFirstLocationOrNull()); }},
    {"getLocationById", [](LocationsInteractor& i) { return failureIn(i.getLocationById(42)); }},
    {"getLocationByStoreId", [](LocationsInteractor& i) { return failureIn(i.getLocationByStoreId("S-1")); }},
    {"getLocationNotes", [](LocationsInteractor& i) { return failureIn(i.getLocationNotes(42)); }},
    {"getLocationsPage",
     [](LocationsInteractor& i) { return failureIn(i.getLocationsPage(1, 10, "Main", 40.0, -73.5)); }},
    {"getStoreLocationByFeatureKey",
     [](LocationsInteractor& i) { return failureIn(i.getStoreLocationByFeatureKey("work-order")); }},
    {"updateLocationNotes",
     [](LocationsInteractor& i) { return failureIn(i.updateLocationNotes(42, {"Gate", "Code 12"})); }},
    {"updateStoreLocation",
     [](LocationsInteractor& i) { return failureIn(i.updateStoreLocation("work-order", Location{.id = 7})); }},
};

const char* const kTwoLocations =
    R"({"Locations":[{"Id":7,"StoreId":"S-7","Name":"Dock"},{"Id":8}],"Page":1,"TotalPages":5})";

}  // namespace

TEST(LocationsInteractor, SignedOutEveryOperationFailsAtOnceWithTheSharedExceptionAndDoesNothing) {
    LocationsInteractorStack stack;
    stack.signIn();
    stack.storeClosedLocations(true);
    // Only the sign-in mark is taken away, while the account data and the switch loaded above stay
    // in place. The refusal therefore comes from the mark and not from missing data.
    stack.authSettings->setIsAuthorized(false);
    for (const Operation& op : kOperations) {
        SCOPED_TRACE(op.name);
        const std::exception_ptr failure = runTask(op.call(*stack.interactor));
        EXPECT_EQ(failure, UserFeatureException::AuthorizedUserOnlyException::shared()) << "the one shared object";
    }
    EXPECT_TRUE(stack.server.requests().empty());
    // `reads` leaves out the sign-in check itself, so an empty list means that nothing was read
    // after the check had failed.
    EXPECT_EQ(stack.recording->reads(), Reads{}) << "no switch was read";
    // Asks the local store directly, since the interactor would refuse the question while signed
    // out.
    EXPECT_EQ(runTask(stack.storeLocationsLocal->getStoreLocationByFeatureKey("work-order")), std::nullopt)
        << "nothing was stored";
}

TEST(LocationsInteractor, TheClosedLocationsSwitchIsReadAtEveryPagingCallAfterTheSignInCheck) {
    LocationsInteractorStack stack;
    stack.signIn();
    stack.serve("GET", "/GetLocationsMobile", ScriptedReply::json(kTwoLocations));

    // The queries are compared as raw text here, so the order of the parameters and the form of
    // the numbers, such as 40.0, are part of what is expected.
    struct Case {
        bool closedOn;
        std::string firstPage, anyPage;
    };
    // Off, on, off with one interactor: the third round would fail if the value of the second were
    // kept. The rounds with the switch off also pass a blank search and a lone latitude, neither
    // of which appears in the query.
    for (const Case& c :
         {Case{false, "page=1&pageSize=1&onlyOpened=true", "page=2&pageSize=20&onlyOpened=true"},
          Case{true, "page=1&pageSize=1&onlyOpened=false",
               "page=2&pageSize=20&latitude=40.0&longitude=-73.5&onlyOpened=false&searchExpression=Main"},
          Case{false, "page=1&pageSize=1&onlyOpened=true", "page=2&pageSize=20&onlyOpened=true"}}) {
        SCOPED_TRACE(c.closedOn ? "switch on" : "switch off");
        stack.storeClosedLocations(c.closedOn);
        const std::optional<FirstLocation> first = valueOf(stack.interactor->getFirstLocationOrNull());
        // The check has to be the first call of all, and the switch the first thing read after it.
        EXPECT_EQ(stack.recording->calls.front(), "isAuthorized");
        EXPECT_EQ(stack.recording->reads().front(), "getFeatures") << "the switch is read anew";
        // Empties the log, so that the switch read found next belongs to the page call and not to
        // the first-location call.
        stack.recording->calls.clear();
        const LocationsPage page =
            c.closedOn ? valueOf(stack.interactor->getLocationsPage(2, 20, "Main", 40.0, -73.5))
                       : valueOf(stack.interactor->getLocationsPage(2, 20, "  ", 40.0, std::nullopt));
        EXPECT_EQ(stack.recording->reads().front(), "getFeatures");

        const auto requests = stack.server.requests();
        // The features request of this round was cleared when the switch was stored, which leaves
        // one request for each of the two paging calls.
        ASSERT_EQ(requests.size(), 2u);
        EXPECT_EQ(requests[0].query, c.firstPage);
        EXPECT_EQ(requests[1].query, c.anyPage);
        EXPECT_EQ(first, (FirstLocation{.location = Location{.id = 7, .storeId = "S-7", .name = "Dock"}, .hasNext = true}));
        EXPECT_EQ(page.locations.size(), 2u);
    }
}

TEST(LocationsInteractor, AbsentValuesAreSuccesses) {
    LocationsInteractorStack stack;
    stack.signIn();
    // Three pages are reported but none of their locations: the empty list alone makes the first
    // location absent.
    stack.serve("GET", "/GetLocationsMobile", ScriptedReply::json(R"({"Locations":[],"Page":1,"TotalPages":3})"));
    EXPECT_EQ(valueOf(stack.interactor->getFirstLocationOrNull()), std::nullopt) << "an empty first page";
    EXPECT_EQ(valueOf(stack.interactor->getStoreLocationByFeatureKey("work-order")), std::nullopt);

    // The distance is set so that the comparisons below show it survives being stored and read
    // back.
    const Location stored{.id = 7, .storeId = "S-7", .distance = 2.5};
    EXPECT_EQ(valueOf(stack.interactor->updateStoreLocation("work-order", stored)), Unit{});
    EXPECT_EQ(valueOf(stack.interactor->getStoreLocationByFeatureKey("work-order")), stored);
    EXPECT_EQ(valueOf(stack.interactor->getLocationById(7)), stored) << "answered from the store";
    // No route exists for this path either, so the value above can only have come from the store.
    EXPECT_EQ(stack.server.count("/locations/7"), 0u);

    stack.serve("POST", "/locations/7/notes", ScriptedReply::json(R"({"Header":"Gate","Value":"Code 12","Id":5})"));
    EXPECT_EQ(valueOf(stack.interactor->updateLocationNotes(7, {"Gate", "Code 12"})), Unit{});
}

TEST(LocationsInteractor, EveryFailureComesBackMappedInTheResult) {
    LocationsInteractorStack stack;
    stack.signIn();
    stack.serve("GET", "/locations/9", ScriptedReply::json(R"({"errorMessage":"down"})", 500));
    stack.serve("GET", "/locations", ScriptedReply::json(R"({"Locations":[],"TotalCount":3})"));
    // The second element of the note list is null, which makes the whole answer unreadable.
    stack.serve("GET", "/locations/9/notes", ScriptedReply::json(R"([{"Id":1},null])"));

    const std::exception_ptr serverError = runTask(failureIn(stack.interactor->getLocationById(9)));
    const auto* response = failureAs<SdkException::NetworkException::ResponseException>(serverError);
    ASSERT_NE(response, nullptr);
    EXPECT_EQ(response->httpStatus(), 500);

    // An empty list is a failure for a store identifier, whereas for the first location it is an
    // absent value.
    const std::exception_ptr emptyList = runTask(failureIn(stack.interactor->getLocationByStoreId("S-1")));
    const auto* unknown = failureAs<SdkException::UnknownException>(emptyList);
    ASSERT_NE(unknown, nullptr);
    EXPECT_EQ(unknown->message(), "List is empty.");

    const std::exception_ptr unreadable = runTask(failureIn(stack.interactor->getLocationNotes(9)));
    EXPECT_NE(failureAs<SdkException::UnknownException>(unreadable), nullptr);
}

TEST(LocationsInteractor, AFailedSwitchReadFailsThePagingCallsBeforeTheRepository) {
    LocationsInteractorStack stack;
    stack.signIn();
    stack.serve("GET", "/GetLocationsMobile", ScriptedReply::json(kTwoLocations));
    stack.serve("GET", "/v3/GetLocationDistricts", ScriptedReply::json(R"({"Page":1,"TotalPages":1,"Districts":[]})"));
    // The switch is stored while its table still exists, so what fails later is the read and not
    // the loading.
    stack.storeClosedLocations(true);
    // A second connection takes the table away beneath the running stack and closes at the end of
    // the statement. The file is opened without permission to create it, so a wrong path would
    // throw here instead of making a new, empty database.
    SQLite::Database((stack.dir.path() / "qorsdkdatabase.db").string(), SQLite::OPEN_READWRITE)
        .exec("DROP TABLE ProfileFeaturesLocal");

    // Any public exception will do; what counts is that the database failure has been mapped
    // before it reaches the caller.
    EXPECT_NE(failureAs<SdkException>(runTask(failureIn(stack.interactor->getFirstLocationOrNull()))), nullptr);
    EXPECT_NE(failureAs<SdkException>(runTask(failureIn(stack.interactor->getLocationsPage(1, 10, "", {}, {})))),
              nullptr);
    // Both paging calls have a working route, so an empty record shows that they stopped before
    // sending.
    EXPECT_TRUE(stack.server.requests().empty());
    EXPECT_EQ(valueOf(stack.interactor->getDistrictsPage(1, 50, "")).districts.size(), 0u)
        << "the other operations read no switch";
}

}  // namespace locations_interactor_test
