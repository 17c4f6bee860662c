// The filtered work-order list: the search body and paging from the filters, the location
// cache between calls, and the joining of the side data.
#include "UnrestrictedFilters.h"
#include "WorkOrderRepositoryFixture.h"
#include "qorsdk/core/Throwable.h"

// Everything of this file lives in a namespace of its own: the build compiles several
// test files as one unit.
namespace work_order_list_test {

using namespace qorsdk;
using namespace qorsdk::test;

namespace {

constexpr const char* kSearch = "/v5/WorkOrders/filterBy";
constexpr const char* kLocations = "/v5/Locations/filter";
constexpr const char* kFeedback = "/v3/workorders/feedback/list";
constexpr const char* kValidation = "/v3/assets/GetValidationStatusesForMultipleWorkOrders";
constexpr const char* kProviders = "/odata/providerassignment/Service.GetAssigned()";

class WorkOrderList : public WorkOrderRepositoryTest {
protected:
    // Work order 1 gets validation statuses and work order 2 gets feedback, so each also shows
    // what a row looks like without the other. Location 8 and provider 3 are the only ones known.
    void serveSideData() {
        answer(kLocations, R"({"Items":[{"Id":8,"StoreId":"0042","Name":"Main Street","City":"Springfield","IsOpened":true}]})");
        // Both feedbacks belong to work order 2; the list is expected to carry the first, 9.
        answer(kFeedback, R"({"feedbacks":[{"Id":9,"WorkOrderId":2,"UserId":12,"StarScore":4},{"Id":10,"WorkOrderId":2,"UserId":13,"StarScore":1}]})");
        answer(kValidation, R"([{"WorkOrderId":1,"CommonWOValidationStatus":"First"},)"
                            R"({"WorkOrderId":1,"CommonWOValidationStatus":"Second"}])");
        // A work order with another provider id, such as 99 below, finds no name here.
        answer(kProviders, R"({"value":[{"Id":3,"Name":"Fixers"}]})");
    }
    // Runs the call to its end and returns the page. Tests that expect a failure call the
    // repository directly, because failureOf takes the task itself.
    std::vector<SdkWorkOrderShort> list(WorkOrdersFilters filters = test::unrestrictedFilters(), std::optional<std::string> orderBy = {}) {
        return runTask(repository->getFilteredWorkOrders(std::move(filters), std::move(orderBy)));
    }
};

// Must mirror the location that serveSideData answers with; fields missing there keep their
// defaults here.
const WorkOrderLocation kMainStreet{.id = 8, .storeId = "0042", .name = "Main Street", .city = "Springfield", .isOpened = true};

}  // namespace

TEST_F(WorkOrderList, AnEmptyPageMakesNoFurtherRequest) {
    // The side data is served although none should be asked for: a needless request would then
    // succeed quietly and be caught only by the check of paths().
    serveSideData();
    answer(kSearch, R"({"Items":[],"ItemsCount":0})");
    EXPECT_TRUE(list().empty());
    EXPECT_EQ(paths(), std::vector<std::string>{kSearch});
}

TEST_F(WorkOrderList, TheFiltersBecomeTheSearchBodyAndThePaging) {
    using Statuses = WorkOrderStatusesParams::Statuses;
    // The query and body are compared as exact text, so the order of the fields and the absence of
    // unset ones are part of what each case checks.
    struct Case {
        std::string what;
        WorkOrdersFilters filters;
        std::optional<std::string> orderBy;
        std::string query;
        std::string body;
    };
    std::vector<Case> cases;
    // With nothing restricted there is no query at all, and each criterion is left out of the body
    // except WorkOrderStatuses, which is sent as an empty list.
    cases.push_back({"nothing restricted", test::unrestrictedFilters(), std::nullopt, "", R"({"WorkOrderStatuses":[]})"});
    {
        WorkOrdersFilters f = test::unrestrictedFilters();
        // The default for large data turns into page 1 with 100 entries. push_back copies f, so
        // changing it afterwards for the next case leaves this one alone.
        f.pagination = WorkOrdersPagination::DefaultForLargeData::shared();
        cases.push_back({"large data", f, "CallDate", "page=1&pageSize=100&orderBy=CallDate", R"({"WorkOrderStatuses":[]})"});
        // With no orderBy given, the query ends after the page size; no empty orderBy is sent.
        f.pagination = WorkOrdersPagination::Pagination{3, 25};
        cases.push_back({"a page of the host's", f, std::nullopt, "page=3&pageSize=25", R"({"WorkOrderStatuses":[]})"});
    }
    {
        WorkOrdersFilters f = test::unrestrictedFilters();
        // Both kinds of status share one list, each as an object of its own, with the primary ones
        // first: A, then B and C.
        f.statuses = Statuses{{"A"}};
        f.extendedStatuses = Statuses{{"B", "C"}};
        cases.push_back({"primary then extended statuses", f, std::nullopt, "",
                         R"({"WorkOrderStatuses":[{"Primary":"A"},{"Extended":"B"},{"Extended":"C"}]})"});
        // All means unrestricted, so it adds no entry of its own and only the extended statuses
        // remain.
        f.statuses = WorkOrderStatusesParams::All::shared();
        cases.push_back({"extended statuses only", f, std::nullopt, "",
                         R"({"WorkOrderStatuses":[{"Extended":"B"},{"Extended":"C"}]})"});
    }
    {
        WorkOrdersFilters f = test::unrestrictedFilters();
        // A bound of spaces and tabs is dropped just like an empty one, so CallDate keeps DateTo
        // alone. AllowNull appears only where it was set to true.
        f.callDate = WorkOrderDatesParams::Date{.dateFrom = " \t", .dateTo = "2024-05-01"};
        f.scheduleDate = WorkOrderDatesParams::Date{.dateFrom = "2024-04-01", .dateTo = "", .isAllowNull = true};
        cases.push_back({"blank date bounds are left out", f, std::nullopt, "",
                         R"({"CallDate":{"DateTo":"2024-05-01"},"ScheduleDate":{"DateFrom":"2024-04-01","AllowNull":true},)"
                         R"("WorkOrderStatuses":[]})"});
    }
    {
        WorkOrdersFilters f = test::unrestrictedFilters();
        f.categories = WorkOrderCategoriesParams::Categories{{"c"}};
        f.workOrderIds = WorkOrderIdsParams::Ids{{3}};
        // Ids and store ids are separate lists inside one Locations object.
        f.locations = WorkOrderLocationsParams::Locations{{1}, {"s"}};
        // The lower bound of 0 is a real value and must reach the body as ValueFrom, not be
        // dropped as if unset.
        f.notToExceedAmount = WorkOrderNotToExceedAmount::Data{0, 500};
        f.workOrderNumbers = WorkOrderNumbersParams::WorkOrderNumbers{{"n"}};
        f.priorities = WorkOrderPrioritiesParams::Priorities{{"p"}};
        f.providers = WorkOrderProvidersParams::Providers{{2}};
        f.purchase = WorkOrderPurchaseNumbersParams::PurchaseNumbers{{"po"}};
        f.trades = WorkOrderTradesParams::Trades{{"t"}, true};
        f.weatherTypeIds = WeatherTypeIdsParams::WeatherTypeIds{{4}};
        f.weatherTypes = WeatherTypesParams::WeatherTypes{{"w"}};
        // Invoiced{false} asks for work orders that are not invoiced. It differs from leaving the
        // criterion unrestricted, so the false has to be sent.
        f.isInvoiced = WorkOrderInvoicedStatusParams::Invoiced{false};
        cases.push_back({"every other criterion", f, std::nullopt, "",
                         R"({"Categories":{"Value":["c"]},"Locations":{"LocationIds":[1],"StoreIds":["s"]},)"
                         R"("NotToExceedAmount":{"ValueFrom":0,"ValueTo":500},"Priorities":{"Value":["p"]},)"
                         R"("ProviderIds":{"Value":[2]},"PurchaseOrderNumbers":{"Value":["po"]},"WorkOrderStatuses":[],)"
                         R"("Trades":{"UseFullTextSearch":true,"Value":["t"]},"WorkOrderIds":{"Value":[3]},)"
                         R"("WorkOrderNumbers":{"Value":["n"]},"WeatherTypeIds":{"Value":[4]},"WeatherType":{"Value":["w"]},)"
                         R"("IsInvoiced":{"Value":false}})"});
        // The case above holds its own copy, so f can be reused to make the empty lists. g starts
        // unrestricted and takes only those two, which shows that an empty list is sent as
        // "Value":[] while an unrestricted criterion is left out.
        f.workOrderIds = WorkOrderIdsParams::Ids{};
        f.categories = WorkOrderCategoriesParams::Categories{};
        WorkOrdersFilters g = test::unrestrictedFilters();
        g.workOrderIds = f.workOrderIds;
        g.categories = f.categories;
        cases.push_back({"empty lists are sent", g, std::nullopt, "",
                         R"({"Categories":{"Value":[]},"WorkOrderStatuses":[],"WorkOrderIds":{"Value":[]}})"});
    }

    // An empty page ends the call after the search, so every case sends exactly one request and
    // needs no side data.
    answer(kSearch, R"({"Items":[]})");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Drops the requests of the case before, so that sent[0] belongs to this one. The search
        // answer survives, because the routes are kept by the fixture and not by the server.
        stack.server.clear();
        list(c.filters, c.orderBy);
        const std::vector<RecordedRequest> sent = requests();
        // Stops here on a wrong count, since sent[0] below would be out of range for an empty
        // list.
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].method, "POST");
        EXPECT_EQ(sent[0].query, c.query);
        EXPECT_EQ(sent[0].body, c.body);
    }
}

TEST_F(WorkOrderList, LocationsAreFetchedOnceAndJoinedWithTheSideData) {
    serveSideData();
    // Both work orders share location 8. The first fills every field and is invoiced; the second
    // leaves most out and names a provider that is not served.
    answer(kSearch, R"({"Items":[{"Id":1,"LocationId":8,"ProviderId":3,"Problem":{"Description":"Leak"},)"
                    R"("Trade":{"Id":14,"Trade":"Plumbing"},"SubscriberPriorityName":"High","CategoryName":"Repair",)"
                    R"("ScheduleDate":"2024-05-02","CallDate":"2024-05-01","Status":{"Primary":"OPEN","Id":1},"IsInvoiced":true},)"
                    R"({"Id":2,"LocationId":8,"ProviderId":99,"Status":{"Primary":"OPEN","Extended":"Parts","Id":2}}]})");

    const std::vector<SdkWorkOrderShort> page = list();
    ASSERT_EQ(page.size(), 2u);
    // The status reads extended, id, primary: there is no extended status, and "INVOICED" takes
    // the place of "OPEN" because IsInvoiced is true. Fields not named here, such as the feedback,
    // must have their defaults.
    EXPECT_EQ(page[0], (SdkWorkOrderShort{.workOrderId = 1,
                                          .description = "Leak",
                                          .status = {"", 1, "INVOICED"},
                                          .trade = {14, "Plumbing"},
                                          .priority = "High",
                                          .provider = "Fixers",
                                          .category = "Repair",
                                          .scheduledDate = "2024-05-02",
                                          .callDate = "2024-05-01",
                                          .validationStatus = ValidationStatus{.commonWoValidationStatus = "First", .workOrderId = 1},
                                          .location = kMainStreet,
                                          .isInvoiced = true}));
    EXPECT_EQ(page[1], (SdkWorkOrderShort{.workOrderId = 2,
                                          .status = {"Parts", 2, "OPEN"},
                                          .provider = "",
                                          .feedback = Feedback{.id = 9, .starScore = 4, .userId = 12, .workOrderId = 2},
                                          .location = kMainStreet}))
        << "an unknown provider has no name; the first feedback of the work order";

    // Two work orders at location 8 make one request with the id listed once.
    EXPECT_EQ(bodiesOf(kLocations), std::vector<std::string>{R"({"Locations":{"LocationIds":[8]}})"}) << "location 8 once";
    EXPECT_EQ(cache->getWorkOrderLocationsState().size(), 1u);

    // The same locations again: served from the cache. Provider names are stored too.
    stack.server.clear();
    EXPECT_EQ(list(), page);
    EXPECT_EQ(count(kLocations), 0u);
    EXPECT_EQ(count(kProviders), 0u);
    // Feedback and validation statuses are not cached: one request each, even for the same page.
    EXPECT_EQ(count(kFeedback) + count(kValidation), 2u);

    // A page with a cached and a new location asks for the new one only.
    stack.server.clear();
    // Location 9 appears twice and around the cached 8, so the request must both skip what is
    // known and list 9 once.
    answer(kSearch, R"({"Items":[{"Id":1,"LocationId":9},{"Id":2,"LocationId":8},{"Id":3,"LocationId":9}]})");
    // This answer no longer contains location 8, so kMainStreet in the second row can only come
    // from the cache.
    answer(kLocations, R"({"Items":[{"Id":9,"Name":"Dock"}]})");
    const std::vector<SdkWorkOrderShort> mixed = list();
    ASSERT_EQ(mixed.size(), 3u);
    EXPECT_EQ(mixed[0].location, (WorkOrderLocation{.id = 9, .name = "Dock"}));
    EXPECT_EQ(mixed[1].location, kMainStreet);
    EXPECT_EQ(bodiesOf(kLocations), std::vector<std::string>{R"({"Locations":{"LocationIds":[9]}})"});
}

TEST_F(WorkOrderList, ALocationTheServiceDoesNotReturnFailsTheCall) {
    serveSideData();
    // Replaces the answer of serveSideData: the service returns 9 although 8 is asked for. A
    // location that cannot be joined fails the whole page instead of leaving that row without one.
    answer(kLocations, R"({"Items":[{"Id":9,"Name":"Dock"}]})");
    answer(kSearch, R"({"Items":[{"Id":1,"LocationId":8}]})");
    const std::exception_ptr failure = failureOf(repository->getFilteredWorkOrders(test::unrestrictedFilters(), std::nullopt));
    const auto* illegal = failureAs<IllegalArgumentException>(failure);
    ASSERT_NE(illegal, nullptr) << describeFailure(failure);
    EXPECT_EQ(std::string(illegal->what()), "Required value was null.");
    // The one entry is location 9: the answer is stored before the missing 8 is noticed, so a
    // failed call still leaves its mark on the cache.
    EXPECT_EQ(cache->getWorkOrderLocationsState().size(), 1u) << "what the service did return stays cached";
}

}  // namespace work_order_list_test
