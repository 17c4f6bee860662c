// The providers repository over a real database file and the data source against a loopback
// server that counts the requests.
#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "LoopHelpers.h"
#include "ProvidersTestSupport.h"
#include "TemporaryDirectory.h"
#include "data/core/local/providers/ProvidersLocalDataSourceImpl.h"
#include "data/repositories/providers/ProvidersRepositoryImpl.h"
#include "db/QorSdkDatabase.h"
#include "domain/exceptions/CoreException.h"
#include "qorsdk/api/exceptions/WorkOrderException.h"

// Everything of this file lives in a namespace of its own: the build compiles several
// test files as one unit.
namespace providers_repository_test {

using namespace qorsdk;
using namespace qorsdk::test;

namespace {

using Names = LinkedMap<std::int32_t, std::string>;

// Bases are built before members, so the server is running, set as the base address and signed in
// before `repository` takes `source` from the remote stack. The members then build on one another
// in declaration order: directory, database, queries, local source, repository. Moving one up
// would hand an unbuilt object to an initializer, and destruction runs the other way round, so the
// fixture lets go of the database before the directory that holds its file.
class StoredProviders : public ::testing::Test, protected ProvidersRemoteStack {
protected:
    std::size_t assignedRequests() const { return http.server.count(kAssignedPath); }
    std::size_t detailsRequests() const { return http.server.count(kDetailsPath); }
    /// The stored rows as (provider id, name), duplicates included.
    std::vector<std::pair<std::int32_t, std::string>> storedRows() const {
        // A vector and not a map: a map would fold two rows with the same id into one and hide a
        // double insert.
        std::vector<std::pair<std::int32_t, std::string>> rows;
        for (const ProviderLocal& row : rowQueries.getAllProviders().executeAsList()) rows.emplace_back(row.serverId, row.title);
        return rows;
    }

    TemporaryDirectory dir;
    std::shared_ptr<QorSdkDatabase> db = QorSdkDatabase::inDirectory(dir.path());
    // A reference into `db`, valid only while the database lives. The local source gets the same
    // object, so `storedRows` sees what the repository has written.
    ProviderLocalQueries& rowQueries = db->queries<ProviderLocalQueries>();
    std::shared_ptr<ProvidersLocalDataSourceImpl> local = std::make_shared<ProvidersLocalDataSourceImpl>(rowQueries);
    ProvidersRepositoryImpl repository{source, local, std::make_shared<mapper::ProviderMapper>()};
};

// Two edge cases in one answer: id 3 comes twice and id 1 has no name. The tests expect 3 = "C",
// then 1 = "": the repeated id keeps its first place but takes the last name, and a missing name
// becomes an empty string.
const char* const kListAnswer = R"({"value":[{"Id":3,"Name":"A"},{"Id":1},{"Id":3,"Name":"C"}]})";

}  // namespace

TEST_F(StoredProviders, AFilledTableAnswersWithoutAsking) {
    // Seeded through the local source, so that the repository has had no reason to ask the server
    // before the first read.
    runTask(local->saveProviders({{5, "Fixers"}, {6, "Menders"}}));
    EXPECT_EQ(runTask(repository.getProviders()), (Names{{5, "Fixers"}, {6, "Menders"}}));
    EXPECT_EQ(runTask(repository.getProviderById(6)), std::make_pair(6, std::string("Menders")));
    EXPECT_EQ(runTask(repository.getProviderIds()), (std::vector<std::int32_t>{5, 6}));
    // Counts requests to every path, so a lookup by id that went to the details address would show
    // here too.
    EXPECT_EQ(http.server.requests().size(), 0U);
}

TEST_F(StoredProviders, AnEmptyTableIsFilledByOneRequestAndThenAnswersFromTheTable) {
    answer(kAssignedPath, kListAnswer);
    EXPECT_EQ(runTask(repository.getProviderIds()), (std::vector<std::int32_t>{3, 1}));
    EXPECT_EQ(assignedRequests(), 1U);
    // Read from the table itself: the three entries were already merged into two rows when they
    // were stored, not only in the returned map.
    EXPECT_EQ(storedRows(), (std::vector<std::pair<std::int32_t, std::string>>{{3, "C"}, {1, ""}}));
    // What the server says now no longer matters: the table answers.
    answer(kAssignedPath, R"({"value":[{"Id":9,"Name":"Z"}]})");
    EXPECT_EQ(runTask(repository.getProviders()), (Names{{3, "C"}, {1, ""}}));
    EXPECT_EQ(assignedRequests(), 1U);
}

TEST_F(StoredProviders, AnEmptyServerListGivesAnEmptyMapAndTheNextCallAsksAgain) {
    answer(kAssignedPath, R"({"value":[]})");
    EXPECT_TRUE(runTask(repository.getProviders()).empty());
    EXPECT_EQ(assignedRequests(), 1U);
    // An empty list leaves the table empty, which looks the same as a table never filled. Such an
    // answer is therefore not remembered, and a later read costs another request.
    EXPECT_TRUE(runTask(repository.getProviders()).empty());
    EXPECT_EQ(assignedRequests(), 2U);
}

TEST_F(StoredProviders, AnUnknownIdIsTheSharedFailureWithoutARequest) {
    runTask(local->saveProviders({{5, "Fixers"}}));
    try {
        runTask(repository.getProviderById(6));
        FAIL() << "accepted";
    } catch (const WorkOrderException::WorkOrderUnknownProviderId& e) {
        // Compares addresses, so the exception has to be caught by reference; a copy would have an
        // address of its own.
        EXPECT_EQ(&e, &WorkOrderException::WorkOrderUnknownProviderId::instance());
    }
    EXPECT_EQ(http.server.requests().size(), 0U);

    // On an empty table the id is looked up after the one refresh, which is not repeated for it.
    runTask(local->clear());
    answer(kAssignedPath, kListAnswer);
    // The answer holds ids 3 and 1 only, so 6 is still unknown once the table is filled.
    EXPECT_THROW(runTask(repository.getProviderById(6)), WorkOrderException::WorkOrderUnknownProviderId);
    EXPECT_EQ(assignedRequests(), 1U);
}

TEST_F(StoredProviders, AFailedRefreshLeavesTheTableEmptyAndTheNextReadAsksAgain) {
    runTask(local->saveProviders({{5, "Fixers"}}));
    answer(kAssignedPath, "unavailable", 500);
    EXPECT_THROW(runTask(repository.refreshProviders()), CoreException::Network::ServerError);
    // The row for 5 is gone although the request failed: after a failed refresh there is no old
    // list to fall back on.
    EXPECT_TRUE(storedRows().empty());

    answer(kAssignedPath, R"({"value":[{"Id":7,"Name":"Builders"}]})");
    EXPECT_EQ(runTask(repository.getProviders()), (Names{{7, "Builders"}}));
    // One request for the failed refresh and one for the read that found the table empty.
    EXPECT_EQ(assignedRequests(), 2U);
}

TEST_F(StoredProviders, ARefreshReplacesTheStoredList) {
    runTask(local->saveProviders({{5, "Fixers"}}));
    answer(kAssignedPath, kListAnswer);
    runTask(repository.refreshProviders());
    // Provider 5 is not in the answer and must be gone: a refresh replaces the rows and does not
    // merge into them.
    EXPECT_EQ(storedRows(), (std::vector<std::pair<std::int32_t, std::string>>{{3, "C"}, {1, ""}}));
}

TEST_F(StoredProviders, FullDataAlwaysComesFromTheService) {
    // The stored name differs from the one the service sends, so the result shows which of the two
    // was used.
    runTask(local->saveProviders({{7, "Stored name"}}));
    answer(kDetailsPath,
           R"({"Id":7,"City":"Springfield","Email":"desk@fixers.test","Name":"Fixers","Phone":"555-0100","State":"IL",)"
           R"("Zip":"62701","ReviewsInfo":{"AverageRating":4.5,"RecentReviewDate":"2024-03-01","ReviewsNumber":12}})");
    const WorkOrderProvider expected{.id = 7,
                                     .city = "Springfield",
                                     .email = "desk@fixers.test",
                                     .name = "Fixers",
                                     .phone = "555-0100",
                                     .reviewsInfo = {4.5F, "2024-03-01", 12},
                                     .state = "IL",
                                     .zip = "62701"};
    EXPECT_EQ(runTask(repository.getProviderFullDataById(7)), expected);
    EXPECT_EQ(runTask(repository.getProviderFullDataById(7)), expected);
    // Two equal calls make two requests: full data is not kept between calls, and the stored row
    // below keeps its old name.
    EXPECT_EQ(detailsRequests(), 2U);
    EXPECT_EQ(assignedRequests(), 0U);
    EXPECT_EQ(storedRows(), (std::vector<std::pair<std::int32_t, std::string>>{{7, "Stored name"}}));

    answer(kDetailsPath, R"({"Id":7})");
    // Members absent from the answer end up with the defaults of the record.
    EXPECT_EQ(runTask(repository.getProviderFullDataById(7)), WorkOrderProvider{.id = 7});
}

TEST_F(StoredProviders, ProvidersByTradePassThroughWithoutTouchingTheTable) {
    answer(kByTradePath, R"({"Providers":[{"Id":4,"ProviderId":40,"Name":"Fixers"}]})");
    const std::vector<servicerequestinfo::ProviderData> offered = runTask(repository.getProvidersByTrade(5, "HVAC", std::nullopt));
    EXPECT_EQ(offered, (std::vector<servicerequestinfo::ProviderData>{{.id = 4, .providerId = 40, .name = "Fixers"}}));
    // Without an asset id the parameter is left out altogether, not sent empty.
    EXPECT_EQ(http.server.requests().back().query, "locationId=5&trade=HVAC");
    runTask(repository.getProvidersByTrade(5, "HVAC", 9));
    EXPECT_EQ(http.server.requests().back().query, "locationId=5&trade=HVAC&assetId=9");
    EXPECT_EQ(assignedRequests(), 0U);
    EXPECT_TRUE(storedRows().empty());
}

TEST_F(StoredProviders, TwoOverlappingFirstReadsStoreEveryProviderOnce) {
    // Both reads find the table empty before either answer arrives: every answer is held until
    // both requests are in.
    auto bothSent = std::make_shared<AnswerGate>();
    // Shared ownership because the route stays registered in the fixture's server after the locals
    // of this test are gone.
    auto arrived = std::make_shared<std::atomic<int>>(0);
    http.server.route("GET", kAssignedPath, [bothSent, arrived](const RecordedRequest&) {
        ScriptedReply reply = ScriptedReply::json(kListAnswer);
        reply.heldBy = bothSent;
        // The first request makes the count 1 and stays held; the second makes it 2 and lets both
        // answers go.
        if (++*arrived == 2) bothSent->open();
        return reply;
    });
    std::optional<Names> first, second;
    // The lambda captures nothing and takes pointers instead: parameters are copied into the
    // coroutine frame, while captures would live in the lambda object.
    auto read = [](ProvidersRepositoryImpl* repo, std::optional<Names>* out) -> Task<void> {
        out->emplace(co_await repo->getProviders());
    };
    launch(MainLoop::instance().executor(), read(&repository, &first), [](std::exception_ptr e) { EXPECT_FALSE(e); });
    launch(MainLoop::instance().executor(), read(&repository, &second), [](std::exception_ptr e) { EXPECT_FALSE(e); });
    const bool bothEnded = runUntil([&] { return first && second; });
    // Had one read waited for the other, its one request would be held for good: let it through,
    // so that neither read outlives the test.
    bothSent->open();
    ASSERT_TRUE(bothEnded || runUntil([&] { return first && second; }));
    EXPECT_EQ(assignedRequests(), 2U);
    EXPECT_EQ(*first, (Names{{3, "C"}, {1, ""}}));
    EXPECT_EQ(*second, (Names{{3, "C"}, {1, ""}}));
    // Both reads stored the full list of two providers, yet there are two rows and not four: the
    // second store replaced the first.
    EXPECT_EQ(storedRows(), (std::vector<std::pair<std::int32_t, std::string>>{{3, "C"}, {1, ""}}));
}

}  // namespace providers_repository_test
