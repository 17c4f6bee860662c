// The work-order repository's cached reference lists, notes, assets, activities and status
// lists, over the real database file and the loopback server.
#include "WorkOrderRepositoryFixture.h"
#include "domain/exceptions/CoreException.h"
#include "qorsdk/api/exceptions/WorkOrderException.h"

// Everything of this file lives in a namespace of its own: the build compiles several
// test files as one unit.
namespace reference_lists_test {

using namespace qorsdk;
using namespace qorsdk::test;

namespace {

// Paths without a query. The same text is used to script an answer and to count the requests for
// it.
constexpr const char* kTrades = "/trades";
constexpr const char* kWeather = "/weather/eventTypes";
constexpr const char* kPriorities = "/v5/WorkOrders/priorities";
using Names = LinkedMap<std::int32_t, std::string>;

// A derived class without additions, so these tests run under a suite name of their own and still
// use the repository fixture.
class ReferenceLists : public WorkOrderRepositoryTest {};

}  // namespace

// Follows one list through its life: the first call fetches and stores it, and later calls and
// lookups by id read the table.
TEST_F(ReferenceLists, TradesAreFetchedOnceStoredAndThenServedFromTheTable) {
    // Id 2 comes before id 1, so the comparison also shows that the order of the answer survives,
    // both on the fetch and on the later read from the table.
    answer(kTrades, R"([{"Id":2,"Name":"HVAC","SubscriberId":9},{"Id":1,"Name":"Plumbing","SubscriberId":9}])");
    const std::vector<SdkTrade> expected{{2, "HVAC", 9}, {1, "Plumbing", 9}};
    EXPECT_EQ(runTask(repository->getTrades()), expected);
    EXPECT_EQ(count(kTrades), 1u);
    EXPECT_EQ(runTask(local->getTrades()).size(), 2u) << "both trades are stored";

    EXPECT_EQ(runTask(repository->getTrades()), expected);
    EXPECT_EQ(runTask(repository->getTradeById(1)), (SdkTrade{1, "Plumbing", 9}));
    // Both sides are pointers, so this compares identity and not only type: the failure raised has
    // to be the very object that shared() returns.
    EXPECT_EQ(failureAs<WorkOrderException::WorkOrderUnknownTradeId>(failureOf(repository->getTradeById(3))),
              failureAs<WorkOrderException::WorkOrderUnknownTradeId>(WorkOrderException::WorkOrderUnknownTradeId::shared()))
        << "the one shared instance";
    EXPECT_EQ(count(kTrades), 1u) << "later calls send nothing";
}

// An empty list cannot be told from one that was never fetched, so it must not count as cached.
// Keeping it would leave the names empty even after the service has some.
TEST_F(ReferenceLists, AnEmptyAnswerIsReturnedButNotKept) {
    answer(kWeather, "[]");
    EXPECT_EQ(runTask(repository->getWeatherTypes()), Names{});
    answer(kWeather, R"([{"Id":4,"Name":"Snow"},{"Id":2,"Name":"Flood"}])");
    const Names fetched = runTask(repository->getWeatherTypes());
    // The map is copied into a vector of pairs so that the order is part of the comparison: 4
    // comes before 2, as in the answer and not sorted by id.
    EXPECT_EQ(std::vector(fetched.begin(), fetched.end()), (std::vector<std::pair<std::int32_t, std::string>>{{4, "Snow"}, {2, "Flood"}}))
        << "the answer's order";
    EXPECT_EQ(count(kWeather), 2u) << "the empty answer was not kept, so the service was asked again";

    EXPECT_EQ(runTask(repository->getWeatherTypeById(2)), std::make_pair(2, std::string("Flood")));
    EXPECT_NE(failureAs<WorkOrderException::WorkOrderUnknownWeatherTypeId>(failureOf(repository->getWeatherTypeById(7))), nullptr);
    // Neither lookup asked the service, not even the one for the unknown id 7: a list that is
    // already held decides the matter.
    EXPECT_EQ(count(kWeather), 2u);
}

// A failure must leave the table empty, because stored rows would be served by the next call
// instead of a new request.
TEST_F(ReferenceLists, AFailedFetchStoresNothing) {
    answer(kTrades, "down", 500);
    EXPECT_NE(failureAs<CoreException::Network::ServerError>(failureOf(repository->getTrades())), nullptr);
    EXPECT_TRUE(runTask(local->getTrades()).empty());
    answer(kTrades, R"([{"Id":1,"Name":"Plumbing"}])");
    EXPECT_EQ(runTask(repository->getTrades()).size(), 1u);
    // One failed and one successful request: the failure was not remembered either.
    EXPECT_EQ(count(kTrades), 2u);
}

TEST_F(ReferenceLists, StoredPrioritiesServeEverySubscriberAndUnknownIdsFailWithoutAFetch) {
    // The rows belong to subscriber 7 but are asked for below with subscriber 9. The table is not
    // filtered by subscriber, so both are returned and keep their own subscriberId of 7.
    runTask(local->savePriorities({{.id = 1, .subscriberId = 7, .title = "Low"}, {.id = 2, .subscriberId = 7, .title = "High"}}));
    const std::vector<SdkPriority> priorities = runTask(repository->getPriorities(9));
    ASSERT_EQ(priorities.size(), 2u);
    EXPECT_EQ(priorities[1], (SdkPriority{.id = 2, .subscriberId = 7, .title = "High"}));
    EXPECT_EQ(runTask(repository->getPriorityById(9, 2)).title, "High");
    // Id 5 is not among the stored rows. The lookup fails at once and does not try the service for
    // a newer list.
    EXPECT_NE(failureAs<WorkOrderException::WorkOrderUnknownPriorityId>(failureOf(repository->getPriorityById(9, 5))), nullptr);
    EXPECT_TRUE(requests().empty()) << "nothing was sent";

    // With the table emptied the same call has to fetch, and only now does the subscriber id
    // matter, as a query parameter. On the way Name becomes title and SkipNights becomes
    // isSkipNights.
    runTask(local->deleteAll());
    answer(kPriorities, R"({"Items":[{"Id":3,"Name":"Urgent","Eta":"2h","SkipNights":true,"SubscriberId":9}]})");
    EXPECT_EQ(runTask(repository->getPriorities(9)),
              (std::vector<SdkPriority>{{.id = 3, .subscriberId = 9, .title = "Urgent", .eta = "2h", .isSkipNights = true}}));
    EXPECT_EQ(requests().back().target, std::string(kPriorities) + "?subscriberId=9");
}

TEST_F(ReferenceLists, TheLastNoteIsTheFirstOfTheAnswer) {
    const char* path = "/v1/WorkOrders/notes/last";
    answer(path, R"({"Items":[{"Id":701,"Content":"First","CreatedDate":"2024-03-05"},{"Id":702},{"Id":703}]})");
    // Two work orders are asked for and three notes come back, yet one note is returned: 701, the
    // first in the answer. No date is compared, so the choice rests on the order in which the
    // service sends them.
    const std::optional<SdkNote> note = runTask(repository->getLastNote({5, 6}));
    ASSERT_TRUE(note.has_value());
    EXPECT_EQ(note->id, 701);
    EXPECT_EQ(note->content, "First");
    EXPECT_EQ(requests().back().body, R"({"WorkOrderIds":[5,6]})");

    answer(path, R"({"Items":[]})");
    // An empty list gives no note at all rather than a default one or a failure.
    EXPECT_EQ(runTask(repository->getLastNote({5})), std::nullopt);
}

TEST_F(ReferenceLists, AssetsOfAWorkOrderArePagedByTheRepositoryArguments) {
    const char* path = "/assets/getfilteredassetsV1";
    answer(path, R"({"AssetsCount":57,"Assets":[{"Id":5,"Tag":"T5","SerialNo":"S","AssetValidated":true},{"Id":6}]})");
    // The arguments are work order, page size and page number, counted from zero: page 2 with 20
    // assets each starts at 2 * 20 = 40. Swapping the last two would keep the start index but send
    // a page size of 2.
    const std::vector<SdkWorkOrderAsset> assets = runTask(repository->getAssetsByWorkOrderId(31, 20, 2));
    EXPECT_EQ(requests().back().body, R"({"SearchByText":"","RecIds":[31],"StartIndex":40,"PageSize":20})");
    // The answer reports 57 assets and holds two, and only those two are returned. Asset 6 has
    // nothing but its id, so its other members keep their defaults.
    EXPECT_EQ(assets, (std::vector<SdkWorkOrderAsset>{{.id = 5, .tagId = "T5", .serial = "S", .assetValidated = true}, {.id = 6}}))
        << "the page's assets, whatever count the service reports";
}

// Walks through the calls that turn an answer directly into the public types, and checks that no
// entry is lost or moved.
TEST_F(ReferenceLists, ActivitiesRecipientsValidationAndStatusesAreCopiedInOrder) {
    answer("/v5/WorkOrders/31/workactivities",
           R"({"Items":[{"Id":1,"Name":"Visit","User":{"Id":3,"UserName":"ann","Name":"Ann","Email":"a@x.io"}},{"Id":2}]})");
    const std::vector<SdkWorkOrderActivity> activities = runTask(repository->getWorkOrderActivities(31));
    ASSERT_EQ(activities.size(), 2u);
    EXPECT_EQ(activities[0].user, (SdkWorkOrderActivity::User{3, "ann", "Ann", "a@x.io"}));
    // The missing user stays std::nullopt and is not replaced by a user with empty fields, so
    // callers have to test for it.
    EXPECT_EQ(activities[1].user, std::nullopt) << "an activity without a user has none";

    // The 404 that the data source treats as no activities reaches the repository's caller as an
    // empty list too.
    answer("/v5/WorkOrders/32/workactivities", "", 404);
    EXPECT_TRUE(runTask(repository->getWorkOrderActivities(32)).empty());

    answer("/v3/assets/GetValidationStatusesForMultipleWorkOrders",
           R"([{"WorkOrderId":3,"CommonWOValidationStatus":"Partial","UserRuleValidationType":2,)"
           R"("AssetsValidationStatuses":[{"AssetID":501,"TrackingNumber":7,"ValidationStatus":3,)"
           R"("UnableToValidateReason":{"Id":4,"Reason":"Tag not readable"}}]}])");
    const std::vector<ValidationStatus> statuses = runTask(repository->getValidationStatuses({3}));
    // Within an asset the reason comes before the status here, although the answer has them the
    // other way round: tracking number 7, then {4, "Tag not readable"}, then status 3.
    EXPECT_EQ(statuses, (std::vector<ValidationStatus>{{.assetsValidationStatuses = {{501, 7, {4, "Tag not readable"}, 3}},
                                                        .commonWoValidationStatus = "Partial",
                                                        .userRuleValidationType = 2,
                                                        .workOrderId = 3}}));

    answer("/v1/WorkOrders/31/notes/recipients", R"({"Items":[{"Id":5,"UserName":"ann","Email":"a@x.io","RecipientType":"Client"}]})");
    EXPECT_EQ(runTask(repository->getNoteRecipients(31, SdkNoteVisibility::VISIBLE_TO_CLIENT)),
              (std::vector<SdkNoteRecipient>{{5, "ann", "a@x.io", "Client"}}));

    answer("/v5/WorkOrders/statuses", R"({"Items":[{"Id":"1","Name":"OPEN","Constraints":[]},{"Id":"2","Name":"CLOSED","Constraints":[]}]})");
    // The trade id is sent to the service as a query parameter, and the statuses come back in the
    // order of the answer.
    const std::vector<SdkWorkOrderStatus> byTrade = runTask(repository->getWorkOrderStatusListByTrade(12));
    EXPECT_EQ(requests().back().target, "/v5/WorkOrders/statuses?tradeId=12");
    ASSERT_EQ(byTrade.size(), 2u);
    EXPECT_EQ(byTrade[0].name, "OPEN");
    EXPECT_EQ(byTrade[1].name, "CLOSED");
}

}  // namespace reference_lists_test
