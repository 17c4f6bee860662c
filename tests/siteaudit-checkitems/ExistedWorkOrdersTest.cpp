// A check item read back with the work orders already raised from it: the list request by ids
// with its pages, one attachment request per work order, and the failures that become
// not-loaded entries while a cancellation is raised.
#include <boost/asio/bind_cancellation_slot.hpp>
#include <boost/asio/cancellation_signal.hpp>

#include "SiteAuditCheckItemsFixture.h"
#include "domain/exceptions/CoreException.h"

namespace qorsdk::test {
namespace existed_work_orders_test {

using ServerError = CoreException::Network::ServerError;
using Response = CoreException::Network::Response;

/// A work order as the list and the details answer it, its fields made from its id.
std::string existedWorkOrderJson(std::int32_t id) {
    // Only the id varies between two of these answers: id 5 gives priority "P5" and description
    // "Leak 5", while date, category, trade and problem code stay fixed. loaded() spells out the
    // same values as a record, so a change here has to be repeated there.
    const std::string n = std::to_string(id);
    return R"({"Id":)" + n + R"(,"SubscriberPriorityName":"P)" + n +
           R"(","ScheduleDate":"2024-06-01","CategoryName":"Repair",)"
           R"("Trade":{"Id":3,"Trade":"Plumbing"},"Problem":{"Code":"PLB","Description":"Leak )" +
           n + R"("}})";
}

std::string existedWorkOrderPage(const std::vector<std::int32_t>& ids) {
    std::string items;
    // The comma depends on whether anything has been collected yet, so the first entry gets none
    // and an empty id list still yields valid JSON, {"Items":[]}.
    for (const std::int32_t id : ids) items += (items.empty() ? "" : ",") + existedWorkOrderJson(id);
    return R"({"Items":[)" + items + "]}";
}

// Builds the record expected from existedWorkOrderJson(id) once its attachments have arrived. The
// check item id is passed in because the JSON does not contain it.
ExistedWorkOrder::Uploaded loaded(std::int32_t id, const std::string& checkItemId,
                                  std::vector<WorkOrderAttachmentInfo> attachments = {}) {
    return {.serverId = id,
            .checkItemId = checkItemId,
            .priority = "P" + std::to_string(id),
            .trade = "Plumbing",
            .scheduledDate = "2024-06-01",
            .description = "Leak " + std::to_string(id),
            .category = "Repair",
            .problemCode = "PLB",
            .tradeId = 3,
            .attachments = std::move(attachments)};
}

/// The page number of a list request's query "page=<n>&pageSize=50".
int pageOf(const RecordedRequest& request) {
    // The 5 is the length of "page=", so start lands on the first digit. For "page=2&pageSize=50"
    // start is 5, the next '&' is at 6, and the single character "2" is parsed. The query has to
    // contain "page=", and "pageSize=" cannot be mistaken for it.
    const auto start = request.query.find("page=") + 5;
    return std::stoi(request.query.substr(start, request.query.find('&') - start));
}

class SiteAuditExistedWorkOrders : public SiteAuditCheckItemsTest {
protected:
    void SetUp() override {
        saveAudit();
        // Every work order has no attachments unless a test routes its path.
        http.server.fallback([](const RecordedRequest&) { return ScriptedReply::json(R"({"value":[]})"); });
    }

    /// The ids of `item`'s work orders and whether each was loaded.
    static std::vector<std::pair<std::int32_t, bool>> summary(const std::vector<ExistedWorkOrder>& workOrders) {
        // Pairs keep the order of the list, so one comparison checks ids, order and loaded state
        // together. The failure inside a not-loaded entry is left out and has to be checked
        // separately.
        std::vector<std::pair<std::int32_t, bool>> out;
        for (const ExistedWorkOrder& w : workOrders) out.emplace_back(w.serverId(), w.is<ExistedWorkOrder::Uploaded>());
        return out;
    }
};

// With no work order ids recorded on the item there is nothing to ask the service, so the read has
// to be answered entirely from what was saved locally.
TEST_F(SiteAuditExistedWorkOrders, AnItemWithoutRaisedWorkOrdersComesBackWithItsTemplatesAndNoRequest) {
    saveItem("1-i0");
    WorkOrderTemplateData prepared;
    prepared.description = "Replace the hinge";
    // The template is written through local but read through repository, which shows that the item
    // read joins the templates in by itself.
    run(local->saveWorkOrderTemplate("1-i0", prepared, {}));

    const AuditCheckItem item = run(repository->getCheckItemById("1-i0"));
    EXPECT_EQ(item.auditCheckItemId, "1-i0");
    EXPECT_TRUE(item.existedWorkOrders.empty());
    ASSERT_EQ(item.workOrderTemplates.size(), 1u);
    EXPECT_EQ(item.workOrderTemplates[0].description, "Replace the hinge");

    // This read comes before the request check below, so that check also proves that an unknown id
    // is not looked up on the service.
    EXPECT_NE(failureOf(repository->getCheckItemById("missing")), nullptr) << "an unknown item fails";
    EXPECT_TRUE(requests().empty());
}

// The ids are stored as 5, 6 and answered as 6, 5, so the test can tell the two orders apart: both
// the result and the attachment requests must follow the answer.
TEST_F(SiteAuditExistedWorkOrders, OneListRequestByIdsThenOneAttachmentRequestPerWorkOrderInTheAnswersOrder) {
    saveItem("1-i0", {0, 1}, {5, 6});
    answer("POST", kWorkOrderListPath, existedWorkOrderPage({6, 5}));
    // Only work order 5 gets an attachment route. Work order 6 falls through to the empty answer
    // registered in SetUp and is expected with no attachments.
    answer("GET", workOrderAttachmentsPath(5),
           R"({"value":[{"Id":1,"Description":"door","Name":"a.png","TimeStamp":"t","Uri":"u"}]})");

    const AuditCheckItem item = run(repository->getCheckItemById("1-i0"));
    const std::vector<ExistedWorkOrder> expected = {
        loaded(6, "1-i0"), loaded(5, "1-i0", {WorkOrderAttachmentInfo{1, "door", "a.png", "t", "u", ""}})};
    EXPECT_EQ(item.existedWorkOrders, expected);

    // Comparing the complete target list fixes the number of requests as well as their order: the
    // list first, then the attachments of 6, then those of 5.
    EXPECT_EQ(targets(), (std::vector<std::string>{"/v5/WorkOrders/filterBy?page=1&pageSize=50",
                                                   workOrderAttachmentsPath(6), workOrderAttachmentsPath(5)}));
    // The expected body comes from parameters in which nothing but the ids is set, so a further
    // filter added to the request would make the bodies differ.
    remote::WorkOrdersRemoteParams onlyIds;
    onlyIds.workOrderIds =
        remote::WorkOrdersRemoteParams::WorkOrderIds{.value = std::vector<std::optional<std::int32_t>>{5, 6}};
    EXPECT_EQ(requests().front().body, json::httpClientJson().encode(onlyIds));
    // The comparison above uses the encoder on both sides and would still hold if it dropped the
    // ids. This literal check would not.
    EXPECT_NE(requests().front().body.find("[5,6]"), std::string::npos) << requests().front().body;
}

// A failed list request does not make the read fail. Each recorded id becomes a NotUploaded entry,
// in stored order, and no attachments are requested.
TEST_F(SiteAuditExistedWorkOrders, AFailedListRequestLeavesEveryRecordedIdNotLoaded) {
    saveItem("1-i0", {0, 1}, {5, 6});
    answer("POST", kWorkOrderListPath, "{}", 500);

    const AuditCheckItem item = run(repository->getCheckItemById("1-i0"));
    // The entries are expected with a null failure when read as part of the item, whereas the
    // direct read below has to carry the failure for each id.
    const std::vector<ExistedWorkOrder> withoutFailure = {ExistedWorkOrder::NotUploaded{5, "1-i0", nullptr},
                                                          ExistedWorkOrder::NotUploaded{6, "1-i0", nullptr}};
    EXPECT_EQ(item.existedWorkOrders, withoutFailure) << "the item record carries no failure";

    const std::vector<ExistedWorkOrder> direct = run(repository->getExistedWorkOrders("1-i0"));
    ASSERT_EQ(summary(direct), (std::vector<std::pair<std::int32_t, bool>>{{5, false}, {6, false}}));
    for (const ExistedWorkOrder& w : direct) {
        const std::exception_ptr failure = w.get<ExistedWorkOrder::NotUploaded>().throwable;
        EXPECT_NE(failureAs<ServerError>(failure), nullptr) << describeFailure(failure);
    }
    // Each of the two reads above sends its own list request, which accounts for both.
    EXPECT_EQ(requests().size(), 2u) << "no attachment request";
}

// Attachment failures are handled per work order: 5 was listed but loses its loaded state because
// its attachments are refused, while 6 after it is still requested and loaded.
TEST_F(SiteAuditExistedWorkOrders, AFailedAttachmentRequestLeavesOnlyItsWorkOrderNotLoaded) {
    saveItem("1-i0", {0, 1}, {5, 6});
    answer("POST", kWorkOrderListPath, existedWorkOrderPage({5, 6}));
    answer("GET", workOrderAttachmentsPath(5), "", 404);

    const std::vector<ExistedWorkOrder> workOrders = run(repository->getExistedWorkOrders("1-i0"));
    ASSERT_EQ(summary(workOrders), (std::vector<std::pair<std::int32_t, bool>>{{5, false}, {6, true}}));
    // A 404 is looked up as Response, which exposes the status code, whereas the 500 answers in
    // these tests are looked up as ServerError.
    const auto* response = failureAs<Response>(workOrders[0].get<ExistedWorkOrder::NotUploaded>().throwable);
    ASSERT_NE(response, nullptr);
    EXPECT_EQ(response->httpCode(), 404);
    EXPECT_EQ(workOrders[1], ExistedWorkOrder(loaded(6, "1-i0")));

    const AuditCheckItem item = run(repository->getCheckItemById("1-i0"));
    EXPECT_EQ(item.existedWorkOrders,
              (std::vector<ExistedWorkOrder>{ExistedWorkOrder::NotUploaded{5, "1-i0", nullptr}, loaded(6, "1-i0")}));
}

// Paging stops at the first of several conditions: no recorded id is missing any more, a page
// comes back with fewer than 50 entries, a page fails, or as many pages were asked as the ids can
// fill.
TEST_F(SiteAuditExistedWorkOrders, FurtherPagesAreAskedWhileAPageComesBackFullAndIdsAreMissing) {
    struct Case {
        const char* name;
        int recorded;        // ids 1..recorded are stored on the item
        bool ignoresFilter;  // the service answers work orders 1001.. on every page
        int failingPage;     // this page fails with 500; 0 for none
        int pagesAsked;
        std::size_t loaded;
        std::size_t notLoaded;
    };
    // Sixty ids need a page of 50 and one of 10, while exactly 50 need no second page although the
    // first is full. When the filter is ignored, both pages repeat 1001 to 1050, so 50 distinct
    // work orders remain and the recorded ids get no entries. When page 2 fails, the 10 ids it
    // would have brought do become not-loaded entries.
    const std::vector<Case> cases = {
        {"60 raised work orders", 60, false, 0, 2, 60, 0},
        {"exactly one full page", 50, false, 0, 1, 50, 0},
        {"a few", 3, false, 0, 1, 3, 0},
        {"an answer ignoring the ids ends after the pages the ids fill", 60, true, 0, 2, 50, 0},
        {"a failed second page", 60, false, 2, 2, 50, 10},
    };
    for (std::size_t n = 0; n < cases.size(); ++n) {
        const Case c = cases[n];
        SCOPED_TRACE(c.name);
        // The request counts below are per case, so the requests recorded for the previous case
        // have to go first.
        http.server.clear();
        const std::string itemId = "1-i" + std::to_string(n);
        std::vector<std::int32_t> ids;
        for (int id = 1; id <= c.recorded; ++id) ids.push_back(id);
        saveItem(itemId, {0, 1}, ids);
        // The case is captured by value because the handler stays registered on the server after
        // this iteration's c is gone.
        http.server.route("POST", kWorkOrderListPath, [c](const RecordedRequest& request) {
            const int page = pageOf(request);
            if (page == c.failingPage) return ScriptedReply::json("{}", 500);
            std::vector<std::int32_t> answered;
            // With 60 recorded ids, page 2 runs from 51 to min(100, 60) = 60. With 50 recorded, a
            // second page would run from 51 to 50 and be empty.
            const int first = c.ignoresFilter ? 1001 : (page - 1) * 50 + 1;
            const int last = c.ignoresFilter ? 1050 : std::min(page * 50, c.recorded);
            for (int id = first; id <= last; ++id) answered.push_back(id);
            return ScriptedReply::json(existedWorkOrderPage(answered));
        });

        const std::vector<ExistedWorkOrder> workOrders = run(repository->getExistedWorkOrders(itemId));
        std::vector<std::string> listTargets;
        for (const RecordedRequest& r : requests())
            if (r.path == kWorkOrderListPath) listTargets.push_back(r.target);
        std::vector<std::string> expectedTargets;
        for (int page = 1; page <= c.pagesAsked; ++page)
            expectedTargets.push_back(std::string(kWorkOrderListPath) + "?page=" + std::to_string(page) +
                                      "&pageSize=50");
        EXPECT_EQ(listTargets, expectedTargets);
        const auto loadedCount =
            static_cast<std::size_t>(std::count_if(workOrders.begin(), workOrders.end(), [](const auto& w) {
                // The parameter is auto, which makes w's type dependent, so the template keyword
                // is needed for the compiler to read is<...> as a template call.
                return w.template is<ExistedWorkOrder::Uploaded>();
            }));
        EXPECT_EQ(loadedCount, c.loaded);
        EXPECT_EQ(workOrders.size() - loadedCount, c.notLoaded);
        // Whatever is not a list request is an attachment request here. In the case that ignores
        // the ids this gives 50 and not 100, so a work order repeated on a second page is asked
        // for once.
        EXPECT_EQ(requests().size() - listTargets.size(), c.loaded) << "one attachment request per listed work order";
        // The size is tested before indexing because the expectations above do not stop the test.
        // Entries 0 to 49 come from page 1, and entry 50 is the first id left over by the failed
        // page.
        if (c.failingPage != 0 && workOrders.size() == 60) {
            EXPECT_EQ(workOrders[49].serverId(), 50);
            EXPECT_EQ(workOrders[50].serverId(), 51) << "the missing ids follow in stored order";
            EXPECT_NE(failureAs<ServerError>(workOrders[50].get<ExistedWorkOrder::NotUploaded>().throwable), nullptr);
        }
    }
}

// Either of the two requests behind a single work order can fail: 42 is refused at its details,
// while 44 has valid details but fails on its attachments. Both end as NotUploaded and not as an
// exception. No item is saved, so the check item id is simply the one passed in.
TEST_F(SiteAuditExistedWorkOrders, AWorkOrderTheServiceRefusesIsNotLoadedWithItsFailure) {
    answer("GET", "/v5/WorkOrders/42", "", 404);
    answer("GET", "/v5/WorkOrders/43", existedWorkOrderJson(43));
    answer("GET", "/v5/WorkOrders/44", existedWorkOrderJson(44));
    answer("GET", workOrderAttachmentsPath(44), "", 500);

    const ExistedWorkOrder refused = run(repository->getExistedWorkOrder("1-i0", 42));
    ASSERT_TRUE(refused.is<ExistedWorkOrder::NotUploaded>());
    EXPECT_EQ(refused.serverId(), 42);
    EXPECT_EQ(refused.checkItemId(), "1-i0");
    EXPECT_NE(failureAs<Response>(refused.get<ExistedWorkOrder::NotUploaded>().throwable), nullptr);

    EXPECT_EQ(run(repository->getExistedWorkOrder("1-i0", 43)), ExistedWorkOrder(loaded(43, "1-i0")));

    const ExistedWorkOrder withoutFiles = run(repository->getExistedWorkOrder("1-i0", 44));
    ASSERT_TRUE(withoutFiles.is<ExistedWorkOrder::NotUploaded>());
    EXPECT_NE(failureAs<ServerError>(withoutFiles.get<ExistedWorkOrder::NotUploaded>().throwable), nullptr);
}

// A cancellation must not be turned into a not-loaded entry as service failures are. The three
// calls that build such entries are each cancelled while their request is waiting for an answer.
TEST_F(SiteAuditExistedWorkOrders, CancellingTheCallerDuringARequestRaisesTheCancellation) {
    saveItem("1-i0", {0, 1}, {5});
    // The gate is shared: both handlers copy the held reply, but the copies point to this one
    // gate, so it has to be set before they are made and a single open() releases them all.
    auto gate = std::make_shared<AnswerGate>();
    ScriptedReply held = ScriptedReply::json(existedWorkOrderPage({5}));
    held.heldBy = gate;
    http.server.route("POST", kWorkOrderListPath, [held](const RecordedRequest&) { return held; });
    http.server.route("GET", "/v5/WorkOrders/5", [held](const RecordedRequest&) { return held; });

    struct Case {
        const char* name;
        std::function<Task<void>()> call;
    };
    // The lambdas are coroutines that use the captured this after suspending, so their closures
    // must outlive the calls. Keeping them in this vector for the whole test ensures that; a
    // temporary lambda would leave a dangling capture.
    const std::vector<Case> cases = {
        {"a check item", [this]() -> Task<void> { co_await repository->getCheckItemById("1-i0"); }},
        {"the raised work orders", [this]() -> Task<void> { co_await repository->getExistedWorkOrders("1-i0"); }},
        {"one work order", [this]() -> Task<void> { co_await repository->getExistedWorkOrder("1-i0", 5); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Two levels are needed: an empty optional means the call is still running, and a null
        // exception_ptr inside it means the call ended normally.
        std::optional<std::exception_ptr> ended;
        boost::asio::cancellation_signal cancel;
        // Requests add up over the cases, so the wait below looks for growth beyond this count and
        // not for a first request.
        const auto before = requests().size();
        launch(MainLoop::instance().executor(), c.call(),
               boost::asio::bind_cancellation_slot(cancel.slot(), [&](std::exception_ptr e) { ended = e; }));
        // Waiting for the request to arrive makes sure that the cancellation meets a call in
        // flight and not one that has yet to start.
        ASSERT_TRUE(runUntil([&] { return requests().size() > before; }));
        cancel.emit(boost::asio::cancellation_type::terminal);
        // The handler writes to ended by reference and the slot belongs to cancel, both local to
        // this iteration, so the call has to finish before they go out of scope.
        ASSERT_TRUE(runUntil([&] { return ended.has_value(); }));
        ASSERT_TRUE(*ended) << "the call ended normally";
        EXPECT_TRUE(isCancellation(*ended)) << describeFailure(*ended);
    }
    // The gate stays closed through all the cases, since an answer getting through would let a
    // call finish normally. It is opened only now to release the replies still held.
    gate->open();
}

}  // namespace existed_work_orders_test
}  // namespace qorsdk::test
