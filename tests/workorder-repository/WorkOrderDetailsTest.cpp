// A work order's details: the work-order read, the ten sub-requests in flight together, the
// optional weather types, the lookups by name, and failure and cancellation down to the HTTP
// transfers. Held answers, never sleeps, show what runs together.
#include <atomic>
#include <set>

#include <boost/asio/bind_cancellation_slot.hpp>
#include <boost/asio/cancellation_signal.hpp>

#include "WorkOrderRepositoryFixture.h"
#include "domain/exceptions/CoreException.h"
#include "qorsdk/core/Throwable.h"

// Everything of this file lives in a namespace of its own: the build compiles several
// test files as one unit.
namespace work_order_details_test {

using namespace qorsdk;
using namespace qorsdk::test;

namespace {

constexpr const char* kWorkOrder = "/v5/WorkOrders/77";
constexpr const char* kAssets = "/assets/getfilteredassetsV1";
constexpr const char* kLocation = "/locations/8";
constexpr const char* kCategories = "/categories";
constexpr const char* kProvider = "/v3/odata/detailedProviders/Service.Get(providerId=5)";
constexpr const char* kPriorities = "/v5/WorkOrders/priorities";
constexpr const char* kLastNote = "/v1/WorkOrders/notes/last";
constexpr const char* kActivities = "/v5/WorkOrders/77/workactivities";
constexpr const char* kCurrency = "/v3/currencies/currencyalphabeticcode";
constexpr const char* kValidation = "/v3/assets/GetValidationStatusesForMultipleWorkOrders";
constexpr const char* kFeedback = "/v3/workorders/feedback/list";
constexpr const char* kWeather = "/weather/eventTypes";

// The ten sub-requests, in the order they are started.
const std::vector<std::string> kTen = {kAssets,     kLocation,   kCategories, kProvider,   kPriorities,
                                       kLastNote,   kActivities, kCurrency,   kValidation, kFeedback};

std::string workOrderJson(const std::string& category = "PLUMBING", const std::string& priority = "high",
                          bool invoiced = false) {
    return R"({"Id":77,"LocationId":8,"ProviderId":5,"SubscriberId":2001,"CategoryName":")" + category +
           R"(","SubscriberPriorityName":")" + priority +
           R"(","Nte":{"CurrencyId":2,"NteValue":250.0,"Tax":1.5,"Tax2Type":"GST"},)"
           R"("Status":{"Primary":"OPEN","Extended":"On Site","Id":4},"Trade":{"Id":14,"PrimaryTrade":"PLUMBING","Trade":"Plumbing"},)"
           R"("WeatherEventId":4,"WorkOrderNumber":"WO-77","Resolution":"Fixed","IsInvoiced":)" +
           (invoiced ? "true" : "false") + "}";
}

class WorkOrderDetails : public WorkOrderRepositoryTest {
protected:
    /// Every answer of the details, the ten sub-requests held by `gate` when one is given.
    void serveDetails(const std::string& workOrder, std::shared_ptr<AnswerGate> gate = nullptr) {
        // The work order and the weather types are never held by the gate. The ten sub-requests
        // start only once the work order is in, so a work order waiting for the tenth arrival
        // would wait forever.
        answer(kWorkOrder, workOrder);
        // The count of 40 disagrees with the two assets listed, so a test can tell which of them
        // assetCount comes from. Asset 6 has no tag.
        answer(kAssets, R"({"AssetsCount":40,"Assets":[{"Id":5,"Tag":"T5"},{"Id":6}]})", 200, gate);
        answer(kLocation, R"({"Id":8,"Name":"Dock","City":"London"})", 200, gate);
        answer(kCategories, R"([{"Id":3,"Name":"Plumbing"},{"Id":1,"Name":"Roofing"}])", 200, gate);
        answer(kProvider, R"({"Id":5,"Name":"Fixers"})", 200, gate);
        answer(kPriorities, R"({"Items":[{"Id":1,"Name":"Low"},{"Id":2,"Name":"High","Eta":"4h"}]})", 200, gate);
        // Two notes come back for the "last" note; the tests expect the first of them, 701.
        answer(kLastNote, R"({"Items":[{"Id":701,"Content":"Closed out","CreatedDate":"2024-03-05"},{"Id":702}]})", 200, gate);
        answer(kActivities, R"({"Items":[{"Id":1,"Name":"Visit"}]})", 200, gate);
        answer(kCurrency, R"({"AlphabeticalCode":"USD"})", 200, gate);
        // The entry of work order 76 comes first and 77 appears twice, so the expected "First"
        // needs both a match on the id and the earlier of two matches.
        answer(kValidation,
               R"([{"WorkOrderId":76,"CommonWOValidationStatus":"Other"},{"WorkOrderId":77,"CommonWOValidationStatus":"First"},)"
               R"({"WorkOrderId":77,"CommonWOValidationStatus":"Second"}])",
               200, gate);
        answer(kFeedback, R"({"feedbacks":[{"Id":9,"WorkOrderId":77,"UserId":12,"StarScore":4,"Comment":"Tidy"}]})", 200, gate);
        // WeatherEventId 4 of workOrderJson finds "Snow" here.
        answer(kWeather, R"([{"Id":4,"Name":"Snow"},{"Id":5,"Name":"Flood"}])");
    }

    /// Counts the arrivals of the ten sub-requests; the tenth opens `gate` when one is given.
    void countArrivals(std::shared_ptr<AnswerGate> gate) {
        onArrival([this, gate](const std::string& path) {
            // The work order and the weather types are left out of the count. Were the work order
            // counted, the gate would open at the ninth sub-request.
            if (std::find(kTen.begin(), kTen.end(), path) == kTen.end()) return;
            // The value the atomic increment returns is compared, so a single arrival sees ten and
            // opens the gate. The hook runs before the reply is built, so the tenth answer is not
            // stuck behind its own gate.
            if (++arrivals == static_cast<int>(kTen.size()) && gate) gate->open();
        });
    }

    // Raised from the server's handler while the test reads it in runUntil, hence atomic. It is
    // not reset between calls of one test.
    std::atomic<int> arrivals{0};
};

// Runs getWorkOrderById on the main loop with a cancellation slot of the test's.
struct CancellableCall {
    // Empty while the call runs. Once set, it holds a null pointer for success or the failure, so
    // has_value() means "finished", not "failed".
    std::optional<std::exception_ptr> outcome;
    // The running call is bound to this signal's slot and its handler writes to this object, so
    // the object must stay in place until outcome is set.
    boost::asio::cancellation_signal signal;

    void start(WorkOrderRepository* repository) {
        // The repository goes in as an argument, not a capture: parameters are copied into the
        // coroutine's frame, while captures stay in the lambda object, which can be gone once the
        // coroutine has suspended.
        launch(MainLoop::instance().executor(),
               [](WorkOrderRepository* r) -> Task<void> { co_await r->getWorkOrderById(77, true); }(repository),
               boost::asio::bind_cancellation_slot(signal.slot(), [this](std::exception_ptr e) { outcome = e; }));
    }
};

}  // namespace

TEST_F(WorkOrderDetails, TheWorkOrderFirstThenTenRequestsTogetherThenTheWeatherTypes) {
    // This gate is what proves "together": if the repository awaited one sub-request before
    // sending the rest, the tenth would never arrive and no answer would be let go.
    auto gate = std::make_shared<AnswerGate>();
    serveDetails(workOrderJson(), gate);
    countArrivals(gate);  // every held answer waits until the tenth request has arrived

    const SdkWorkOrder details = runTask(repository->getWorkOrderById(77, true));

    const std::vector<std::string> sent = paths();
    // One work order, ten sub-requests and one weather request.
    ASSERT_EQ(sent.size(), 12u);
    EXPECT_EQ(sent.front(), kWorkOrder) << "nothing starts before the work order is in";
    // The arrival order of requests in flight together is not fixed, so the ten in the middle are
    // compared as a set. With the size of 12 already checked, ten distinct paths also mean that
    // none was sent twice.
    EXPECT_EQ(std::set<std::string>(sent.begin() + 1, sent.end() - 1), std::set<std::string>(kTen.begin(), kTen.end()));
    EXPECT_EQ(sent.back(), kWeather) << "the weather types only after all ten";
    // paths() is built from requests() in the same order, so an index found in one fits the other.
    // The target is needed here because path leaves the query out.
    EXPECT_EQ(requests()[std::find(sent.begin(), sent.end(), kCategories) - sent.begin()].target, "/categories?subscriberIds=2001");
    EXPECT_EQ(requests()[std::find(sent.begin(), sent.end(), kPriorities) - sent.begin()].target,
              "/v5/WorkOrders/priorities?subscriberId=2001");

    EXPECT_EQ(details.id, 77);
    EXPECT_EQ(details.category, std::make_pair(3, std::string("Plumbing"))) << "PLUMBING matches Plumbing";
    EXPECT_EQ(details.subscriberPriority, std::make_pair(2, std::string("High")));
    EXPECT_EQ(details.nte.currency, std::make_pair(2, std::string("USD")));
    EXPECT_EQ(details.nte.tax, 1.5F);
    // The answer carries an NteValue of 250.0, yet price is expected to stay empty.
    EXPECT_EQ(details.nte.price, std::nullopt);
    EXPECT_EQ(details.status, (SdkWorkOrder::Status{"On Site", 4, "OPEN"}));
    EXPECT_EQ(details.trade, (SdkWorkOrder::Trade{14, "PLUMBING", "Plumbing"}));
    EXPECT_EQ(details.weatherEvent, std::make_pair(4, std::string("Snow")));
    EXPECT_EQ(details.location.name, "Dock");
    EXPECT_EQ(details.workOrderProvider.name, "Fixers");
    EXPECT_EQ(details.assets, (std::vector<SdkWorkOrderAsset>{{.id = 5, .tagId = "T5"}, {.id = 6}}));
    EXPECT_EQ(details.assetCount, 2) << "the list's length, not the service's count";
    EXPECT_EQ(details.lastNote, (SdkWorkOrder::LastNote{701, "Closed out", "2024-03-05"}));
    ASSERT_TRUE(details.validationStatus.has_value());
    EXPECT_EQ(details.validationStatus->commonWoValidationStatus, "First");
    ASSERT_TRUE(details.feedback.has_value());
    EXPECT_EQ(details.feedback->comment, "Tidy");
    EXPECT_EQ(details.workOrderActivities.size(), 1u);
    EXPECT_EQ(details.resolution, "Fixed");
    EXPECT_FALSE(details.isInvoiced);
    const std::string assetsBody = requests()[std::find(sent.begin(), sent.end(), kAssets) - sent.begin()].body;
    // RecIds holds the id of the work order, not of an asset. The body is compared as text, so the
    // order of its fields counts too.
    EXPECT_EQ(assetsBody, R"({"SearchByText":"","RecIds":[77],"PageSize":1000})");

    // Categories, priorities and weather types are cached now: the next details ask for the
    // other eight only.
    stack.server.clear();
    // The routes still carry the gate, but the tenth arrival has already opened it, so the second
    // call needs no hook.
    onArrival(nullptr);
    EXPECT_EQ(runTask(repository->getWorkOrderById(77, true)), details);
    const std::vector<std::string> again = paths();
    // The work order is read again, and with the eight uncached sub-requests that makes nine.
    EXPECT_EQ(again.size(), 9u);
    EXPECT_EQ(count(kCategories) + count(kPriorities) + count(kWeather), 0u);
}

TEST_F(WorkOrderDetails, WithoutTheSwitchNoWeatherRequestAndAnInvoicedStatus) {
    serveDetails(workOrderJson("plumbing", "HIGH", /*invoiced=*/true));
    const SdkWorkOrder details = runTask(repository->getWorkOrderById(77, false));
    EXPECT_EQ(count(kWeather), 0u);
    // The id still comes from the work order; only the name needs the weather request.
    EXPECT_EQ(details.weatherEvent, std::make_pair(4, std::string()));
    // IsInvoiced replaces the primary "OPEN" with "INVOICED"; the extended status and the id stay
    // as they were.
    EXPECT_EQ(details.status, (SdkWorkOrder::Status{"On Site", 4, "INVOICED"}));
    EXPECT_TRUE(details.isInvoiced);

    // A weather event the weather types do not name has an empty name.
    answer(kWorkOrder, R"({"Id":77,"LocationId":8,"ProviderId":5,"SubscriberId":2001,"CategoryName":"Plumbing",)"
                       R"("SubscriberPriorityName":"High"})");
    // This work order has no WeatherEventId, so the id reads as 0, which neither type 4 nor type 5
    // matches.
    EXPECT_EQ(runTask(repository->getWorkOrderById(77, true)).weatherEvent, std::make_pair(0, std::string()));
}

TEST_F(WorkOrderDetails, TheFirstNameMatchInTheServicesOrderWins) {
    serveDetails(workOrderJson("PLUMBING", "high"));
    // Replaces the answer set by serveDetails. "PLUMBING" equals neither name exactly and matches
    // both when case is ignored, so position decides: 9 wins although 3 is the lower id and
    // spelled as elsewhere.
    answer(kCategories, R"([{"Id":9,"Name":"plumbing"},{"Id":3,"Name":"Plumbing"}])");
    answer(kPriorities, R"({"Items":[{"Id":5,"Name":"HIGH"},{"Id":2,"Name":"High"}]})");
    const SdkWorkOrder details = runTask(repository->getWorkOrderById(77, false));
    EXPECT_EQ(details.category, std::make_pair(9, std::string("plumbing"))) << "the service's order, not the ids'";
    EXPECT_EQ(details.subscriberPriority, std::make_pair(5, std::string("HIGH")));
}

TEST_F(WorkOrderDetails, ANameWithoutAMatchFailsTheCall) {
    struct Case {
        std::string category, priority;
    };
    // One name is wrong in each case, so either lookup has to fail the call by itself. "Roofing "
    // shows that a trailing space is not trimmed, and an empty name counts as no match, not as "no
    // category".
    for (const Case& c : {Case{"Roofing ", "High"}, Case{"Plumbing", "Urgent"}, Case{"", "High"}, Case{"Plumbing", ""}}) {
        SCOPED_TRACE(c.category + " / " + c.priority);
        serveDetails(workOrderJson(c.category, c.priority));
        const std::exception_ptr failure = failureOf(repository->getWorkOrderById(77, false));
        ASSERT_NE(failureAs<IllegalArgumentException>(failure), nullptr) << describeFailure(failure);
        EXPECT_EQ(messageOf(failure), "Required value was null.");
    }
}

TEST_F(WorkOrderDetails, AFailedWorkOrderReadStartsNothingElse) {
    serveDetails(workOrderJson());
    // Only the work order is replaced. The sub-requests would still be answered, so one sent by
    // mistake would show up in paths().
    answer(kWorkOrder, R"({"errorMessage":"gone"})", 404);
    EXPECT_NE(failureAs<CoreException::Network::Response>(failureOf(repository->getWorkOrderById(77, true))), nullptr);
    EXPECT_EQ(paths(), std::vector<std::string>{kWorkOrder});
}

TEST_F(WorkOrderDetails, AFailingSubRequestCancelsTheOpenOnesDownToTheirTransfers) {
    auto never = std::make_shared<AnswerGate>();  // opened only when the test ends
    serveDetails(workOrderJson());
    // Only the asset answer is held, so that transfer cannot have completed when the provider's
    // 500 ends the call.
    answer(kAssets, R"({"AssetsCount":0})", 200, never);
    answer(kProvider, "down", 500);

    // The call has to end while the asset answer is still held; if it waited for that answer, this
    // line would not return.
    const std::exception_ptr failure = failureOf(repository->getWorkOrderById(77, true));
    ASSERT_NE(failureAs<CoreException::Network::ServerError>(failure), nullptr) << describeFailure(failure);
    // The other sub-requests end as cancelled, but the caller must see the error that caused it,
    // not one of those cancellations.
    EXPECT_FALSE(isCancellation(failure));
    EXPECT_EQ(outcomeOf(kAssets), "cancelled") << "the asset transfer was still open and was cancelled";
    // A 500 is still a complete answer to the engine; it becomes a failure further up.
    EXPECT_EQ(outcomeOf(kProvider), "answered");
    EXPECT_EQ(count(kWeather), 0u);
}

TEST_F(WorkOrderDetails, CancellingTheCallerCancelsEveryTransferItStarted) {
    auto never = std::make_shared<AnswerGate>();
    serveDetails(workOrderJson(), never);
    // Without a gate the hook only counts, so the tenth arrival lets nothing go.
    countArrivals(nullptr);

    CancellableCall call;
    call.start(repository.get());
    // The signal must wait for all ten: a sub-request cancelled before it was sent would prove
    // nothing about its transfer.
    ASSERT_TRUE(runUntil([&] { return arrivals.load() == 10; })) << "all ten in flight";
    call.signal.emit(boost::asio::cancellation_type::terminal);
    // Cancelling only asks the call to stop. Its end must be awaited before outcome is read and
    // before call goes out of scope.
    ASSERT_TRUE(runUntil([&] { return call.outcome.has_value(); }));
    EXPECT_TRUE(isCancellation(*call.outcome)) << describeFailure(*call.outcome);
    // outcomeOf gives an empty string for a path with no finished transfer, so "cancelled" also
    // shows that the transfer was started and has ended.
    for (const std::string& path : kTen) EXPECT_EQ(outcomeOf(path), "cancelled") << path;
    EXPECT_EQ(count(kWeather), 0u);
}

}  // namespace work_order_details_test
