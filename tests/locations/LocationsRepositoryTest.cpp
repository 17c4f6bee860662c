// The locations repository over the loopback server and a real store-location table.
#include <string>
#include <vector>

#include "ErrorTestSupport.h"
#include "LocationsTestSupport.h"
#include "LoopHelpers.h"
#include "domain/exceptions/CoreException.h"

// Everything of this file lives in a namespace of its own: the build compiles several
// test files as one unit.
namespace locations_repository_test {

using namespace qorsdk;
using namespace qorsdk::test;

namespace {

using Location = LocationsPage::Location;

/// A location as the service sends it, with notes and without a distance.
const char* const kLocation7 =
    R"({"Id":7,"SubscriberId":3,"StoreId":"S-7","Name":"Dock","Latitude":51.5,"Longitude":-0.25,"City":"London",)"
    R"("Notes":[{"Id":1,"HeaderId":2,"Value":"Code 12","Header":"Gate"}]})";

// Every test gets a fresh fixture, so stored rows, routes and recorded requests never carry over.
// The repository reads and writes the same database that store() opens, which lets a test change
// rows behind the repository's back. Whether an answer came from the table or from the service
// shows in two ways: the recorded requests, and the distance, which is 0.0 from the table and
// unset from the service.
class LocationsRepo : public ::testing::Test {
protected:
    LocationsRepo() {
        // The constructor body runs after the members below are built, so the server already
        // exists when these routes are added.
        answer("GET", "/locations/7", kLocation7);
        // The lookup by store identifier reads a page of locations, so the same object is wrapped
        // in a one-entry list.
        answer("GET", "/locations", std::string(R"({"Locations":[)") + kLocation7 + R"(],"TotalCount":1})");
    }

    LoopbackServer& server() { return http.stack.server; }
    void answer(std::string method, std::string path, std::string body, int status = 200) {
        // The handler runs later, when a request arrives, so it holds its own copies of body and
        // status. Answering the same path again takes effect for later requests, which the paging
        // test relies on.
        server().route(std::move(method), std::move(path),
                       [body, status](const RecordedRequest&) { return ScriptedReply::json(body, status); });
    }
    StoreLocationsLocalDataSourceImpl store() { return StoreLocationsLocalDataSourceImpl(database.db->queries<StoreLocationLocalQueries>()); }

    /// The location of kLocation7 as the host sees it.
    static Location location7() {
        // These values must stay in step with kLocation7. Distance is left unset because the
        // service text has none.
        return Location{.id = 7,
                        .subscriberId = 3,
                        .storeId = "S-7",
                        .name = "Dock",
                        .latitude = 51.5,
                        .longitude = -0.25,
                        .city = "London",
                        .notes = {{.id = 1, .headerId = 2, .value = "Code 12", .header = "Gate"}}};
    }

    LocationsHttp http;
    LocationsDatabase database;
    // Built from http and database, so it has to be declared after both. Members are destroyed in
    // reverse order, so the fixture also lets go of the repository before the database and the
    // server.
    std::shared_ptr<LocationsRepositoryImpl> repository = http.makeRepository(*database.db);
};

}  // namespace

TEST_F(LocationsRepo, NextPageOnlyWhenTheServiceReportsMorePagesThanTheOneItAnswered) {
    struct Case {
        int page, totalPages;
        bool hasNext;
    };
    // A next page exists only while page < totalPages: 2 of 3 has one, 3 of 3 is the last, 4 of 3
    // lies past the end, and 1 of 0 covers a service that reports no pages at all.
    for (const Case c : {Case{2, 3, true}, Case{3, 3, false}, Case{4, 3, false}, Case{1, 0, false}}) {
        SCOPED_TRACE(testing::Message() << c.page << " of " << c.totalPages);
        const std::string page = std::to_string(c.page), total = std::to_string(c.totalPages);
        answer("GET", "/GetLocationsMobile", R"({"Locations":[{"Id":1}],"Page":)" + page + R"(,"TotalPages":)" + total + "}");
        answer("GET", "/v3/GetLocationDistricts", R"({"Page":)" + page + R"(,"TotalPages":)" + total + R"(,"Districts":[]})");
        // The page is the one the service reports, not the one asked for.
        const LocationsPage locations = runTask(repository->getLocationsPage(9, 1, "", std::nullopt, std::nullopt, true));
        // The answer carries only an Id, so comparing the whole struct also checks that every
        // other field keeps its default.
        EXPECT_EQ(locations, (LocationsPage{.locations = {Location{.id = 1}}, .page = c.page, .hasNext = c.hasNext}));
        const DistrictsPage districts = runTask(repository->getDistrictsPage(9, 1, ""));
        EXPECT_EQ(districts, (DistrictsPage{.districts = {}, .page = c.page, .hasNext = c.hasNext}));
    }
}

TEST_F(LocationsRepo, DistrictsAreHeldOnceInTheOrderTheyFirstCame) {
    answer("GET", "/v3/GetLocationDistricts", R"({"Page":1,"TotalPages":1,"Districts":["B","A","B","b"]})");
    const DistrictsPage page = runTask(repository->getDistrictsPage(1, 50, ""));
    // The second "B" is dropped and the first keeps its place, while "b" stays because the
    // comparison is case-sensitive.
    EXPECT_EQ(page.districts.values(), (std::vector<std::string>{"B", "A", "b"}));
}

TEST_F(LocationsRepo, StoredLocationsAnswerTheLookupsUntilDeleted) {
    Location stored = location7();
    runTask(repository->updateStoreLocation("any-feature", stored));
    // Storing is purely local. The count must be zero here, or the later checks could not tell a
    // stored answer from a fetched one.
    ASSERT_EQ(server().requests().size(), 0u);

    // A location stored without distance reads back with 0.0 however it is found.
    stored.distance = 0.0;
    EXPECT_EQ(runTask(repository->getLocationById(7)), stored);
    EXPECT_EQ(runTask(repository->getLocationByStoreId("S-7")), stored);
    EXPECT_EQ(runTask(repository->getStoreLocationByFeatureKey("any-feature")), stored);
    EXPECT_EQ(server().requests().size(), 0u) << "the store answered every lookup";

    // The store-identifier match is case-sensitive.
    EXPECT_EQ(runTask(repository->getLocationByStoreId("s-7")).distance, std::nullopt);
    // The route answers whatever the query says, so the service returns location 7 even for "s-7".
    // The unset distance and this single request together show that the table did not match.
    EXPECT_EQ(server().count("/locations"), 1u);

    // Emptying the table through a second data source forces the same lookups to fall back to the
    // service. Clearing the server afterwards makes the recorded requests start again at index 0,
    // while its routes go on answering.
    runTask(store().deleteAll());
    server().clear();
    const Location fromService = runTask(repository->getLocationById(7));
    EXPECT_EQ(fromService, location7()) << "the service's copy has no distance";
    EXPECT_EQ(runTask(repository->getLocationByStoreId("S-7")), location7());
    // Taken before the feature-key lookup below, so it holds exactly the two fallback requests, in
    // call order.
    const auto requests = server().requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].path, "/locations/7");
    EXPECT_EQ(requests[1].target, "/locations?storeIdentifier=S-7");
    // A lookup by feature key has no service call to fall back on. Had either fetched location
    // been written to the table under this key, it would turn up here.
    EXPECT_EQ(runTask(repository->getStoreLocationByFeatureKey("any-feature")), std::nullopt)
        << "a service answer is never stored";
}

TEST_F(LocationsRepo, StoringUnderAKeyReplacesItsLocationWhole) {
    Location first = location7();
    // A distance that is set reads back unchanged; only a missing one turns into 0.0.
    first.distance = 4.5;
    runTask(repository->updateStoreLocation("work-order", first));
    EXPECT_EQ(runTask(repository->getStoreLocationByFeatureKey("work-order")), first);

    // Most fields are left at their defaults on purpose: if the update merged instead of
    // replacing, "Dock", "London" or the gate note of the first location would survive and the
    // comparison would fail.
    const Location second{.id = 8, .storeId = "S-8", .notes = {}};
    runTask(repository->updateStoreLocation("work-order", second));
    Location secondRead = second;
    secondRead.distance = 0.0;
    EXPECT_EQ(runTask(repository->getStoreLocationByFeatureKey("work-order")), secondRead);

    // Location 7 is gone from the store, so the service is asked for it.
    runTask(repository->getLocationById(7));
    EXPECT_EQ(server().count("/locations/7"), 1u);

    EXPECT_EQ(runTask(repository->getStoreLocationByFeatureKey("never-stored")), std::nullopt);
    // The one request is the lookup of location 7 above.
    EXPECT_EQ(server().requests().size(), 1u) << "a key never stored sends nothing";
}

TEST_F(LocationsRepo, NotesAreReadAndPostedThroughTheService) {
    answer("GET", "/locations/7/notes", R"([{"Id":1,"HeaderId":2,"Value":"Code 12","Header":"Gate"},{"Id":3}])");
    // The second note has only an Id, so its missing fields must fall back to defaults instead of
    // failing the read.
    EXPECT_EQ(runTask(repository->getLocationNotes(7)),
              (std::vector<Note>{{.id = 1, .headerId = 2, .value = "Code 12", .header = "Gate"}, {.id = 3}}));

    // The route echoes the posted body back as its answer; what was sent is then checked on the
    // recorded request.
    server().route("POST", "/locations/7/notes", [](const RecordedRequest& r) { return ScriptedReply::json(r.body); });
    runTask(repository->updateLocationNotes(7, {"Gate", "Code 12"}));
    const auto requests = server().requests();
    ASSERT_EQ(requests.size(), 2u);
    // The first value of the pair becomes Header and the second Value. The text is compared
    // exactly, so key order and spacing count, and no note id is sent. Index 0 is the earlier GET.
    EXPECT_EQ(requests[1].body, R"({"Header":"Gate","Value":"Code 12"})");
}

TEST_F(LocationsRepo, FailuresPassUnchangedAndLeaveTheStoreAsItWas) {
    runTask(repository->updateStoreLocation("k", location7()));
    // Location 9 is not in the table, so the lookup has to reach this failing route.
    answer("GET", "/locations/9", R"({"errorMessage":"down"})", 503);
    try {
        runTask(repository->getLocationById(9));
        // Without this line a lookup that returned normally would pass unnoticed. An exception of
        // another type is not caught below and fails the test as well.
        ADD_FAILURE() << "the lookup succeeded";
    } catch (const CoreException::Network::ServerError& e) {
        EXPECT_EQ(e.code(), 503);
    }
    Location kept = location7();
    kept.distance = 0.0;
    EXPECT_EQ(runTask(repository->getStoreLocationByFeatureKey("k")), kept);
}

}  // namespace locations_repository_test
