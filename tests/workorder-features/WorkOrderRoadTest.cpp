// The work-order features end to end through the entry object only, against a loopback server
// that plays the service: sign-in, a filtered list and its locations, a work order's details
// and the categories they load, approval codes and proposals; every callback on the loop.
#include <gtest/gtest.h>

#include <thread>

#include "AccountStack.h"
#include "HostFixture.h"
#include "LoopHelpers.h"
#include "SomeFilters.h"
#include "qorsdk/adapters/QorAuthInteractor.h"
#include "qorsdk/adapters/QorCategoriesInteractor.h"
#include "qorsdk/adapters/QorCreateWorkOrderInteractor.h"
#include "qorsdk/adapters/QorProposalInteractor.h"
#include "qorsdk/adapters/QorToolsInteractor.h"
#include "qorsdk/adapters/QorWorkOrderInteractor.h"
#include "qorsdk/api/exceptions/UserFeatureException.h"
#include "qorsdk/sdk/IosQorSdk.h"

// Everything of this file lives in a namespace of its own: the build compiles several
// test files as one unit.
namespace work_order_road_test {

using namespace qorsdk;
using namespace qorsdk::test;
using Categories = LinkedMap<std::int32_t, std::string>;

namespace {

// Runs one signed-in session from the first setup to the last lookup. Service holds the canned
// replies by method and path, and Host owns the SDK object and turns each callback-style call into
// a plain result by running the loop on the test thread. The single test then walks through the
// facades in a fixed order, since each stage builds on the state the one before has left: the
// token, the cached location, the loaded categories. Besides the results it checks the requests
// the server recorded, which is how it tells a cached answer from a fetched one.
constexpr const char* kSearch = "/v5/WorkOrders/filterBy";
constexpr const char* kLocations = "/v5/Locations/filter";
constexpr const char* kListFeedback = "/v3/workorders/feedback/list";
constexpr const char* kValidation = "/v3/assets/GetValidationStatusesForMultipleWorkOrders";
constexpr const char* kAssignedProviders = "/odata/providerassignment/Service.GetAssigned()";
constexpr const char* kWorkOrder = "/v5/WorkOrders/77";
constexpr const char* kApprovalCodes = "/v3/GlCodes/GetApprovalCodes";
constexpr const char* kProposals = "/v3/proposals/GetProposalsAssociatedWithWorkOrderAsync";

/// The service of an ordinary account (user 42, subscriber 1042) with its work orders.
struct Service {
    // Registers the routes before a test can send anything. The fallback keeps a pointer to this
    // object, so a Service has to stay where it was built; its mutex member already rules out
    // copying and moving.
    Service() {
        server.route("POST", kJwtToken, [](const RecordedRequest& r) {
            // The quotes are part of the search, so only a body holding the exact JSON string
            // "secret" is let in. A different password gets status 400 with error code 40002.
            if (r.body.find("\"secret\"") == std::string::npos)
                return ScriptedReply::json(R"({"errorCode":"40002","ErrorCodes":["40002"],"errorMessage":"no"})", 400);
            // AT1 and the type Bearer come back later in the Authorization header that the test
            // expects on the search request.
            return ScriptedReply::json(tokenJson("AT1", "RT1", "Bearer"));
        });
        serve("GET", kProfile, profileJson(42, false));
        serve("GET", kPermissions, R"({"SiteAudit":true})");
        serve("GET", kFeatures, R"({"Features":["Proposals"]})");
        serve("POST", kRequestSetup, R"([{"SetupId":10},{"SetupId":11}])");
        serve("POST", kRequestSetupConfirm, R"([{"SetupId":10},{"SetupId":11}])");
        // Both setup ids get a note setup, but only 10 gets a feedback setup. A feedback request
        // for 11 would land in the fallback and fail the test's last check.
        serve("GET", std::string(kNoteSetup) + "/10", R"({"SetupId":10})");
        serve("GET", std::string(kNoteSetup) + "/11", R"({"SetupId":11})");
        serve("GET", std::string(kFeedbackSetup) + "/10", R"({})");
        serve("GET", kInvoicesCommonData, R"({})");

        // The list: two work orders at one location.
        serve("POST", kSearch,
              R"({"Items":[{"Id":77,"LocationId":8,"ProviderId":5,"Problem":{"Description":"Leak"},)"
              R"("Trade":{"Id":14,"Trade":"Plumbing"},"CategoryName":"Plumbing","Status":{"Primary":"OPEN","Id":1}},)"
              R"({"Id":78,"LocationId":8,"Status":{"Primary":"OPEN","Id":1}}]})");
        serve("POST", kLocations, R"({"Items":[{"Id":8,"StoreId":"0042","Name":"Main Street","City":"Springfield"}]})");
        serve("GET", kListFeedback, R"({"feedbacks":[{"Id":9,"WorkOrderId":77,"UserId":12,"StarScore":4}]})");
        // The feedback and validation replies speak of 77 only, so 78 goes through the list
        // without either.
        serve("POST", kValidation, R"([{"WorkOrderId":77,"CommonWOValidationStatus":"First"}])");
        serve("GET", kAssignedProviders, R"({"value":[{"Id":5,"Name":"Fixers"}]})");

        // One work order's details.
        serve("GET", kWorkOrder,
              R"({"Id":77,"LocationId":8,"ProviderId":5,"SubscriberId":1042,"CategoryName":"PLUMBING",)"
              R"("SubscriberPriorityName":"high","Nte":{"CurrencyId":2,"NteValue":250.0},)"
              R"("Status":{"Primary":"OPEN","Id":4},"Trade":{"Id":14,"Trade":"Plumbing"},"WorkOrderNumber":"WO-77"})");
        serve("POST", "/assets/getfilteredassetsV1", R"({"AssetsCount":1,"Assets":[{"Id":5,"Tag":"T5"}]})");
        serve("GET", "/locations/8", R"({"Id":8,"Name":"Main Street","City":"Springfield"})");
        // The work order above spells its category "PLUMBING" and this list says "Plumbing", yet
        // the details are expected to hold the pair of 3 and "Plumbing". Keep the two spellings
        // apart, or that difference in case is no longer covered.
        serve("GET", "/categories", R"([{"Id":3,"Name":"Plumbing"},{"Id":1,"Name":"Roofing"}])");
        serve("GET", "/v3/odata/detailedProviders/Service.Get(providerId=5)", R"({"Id":5,"Name":"Fixers"})");
        serve("GET", "/v5/WorkOrders/priorities", R"({"Items":[{"Id":2,"Name":"High"}]})");
        serve("POST", "/v1/WorkOrders/notes/last", R"({"Items":[{"Id":701,"Content":"Closed out"}]})");
        serve("GET", "/v5/WorkOrders/77/workactivities", R"({"Items":[{"Id":1,"Name":"Visit"}]})");
        serve("GET", "/v3/currencies/currencyalphabeticcode", R"({"AlphabeticalCode":"USD"})");

        // ValueFormat 1 is what the test expects to read back as ApprovalCodeType::LIST.
        serve("GET", kApprovalCodes, R"({"ApprovalCodes":[{"Id":1,"Name":"PO","ValueFormat":1}]})");
        serve("GET", kProposals, R"([{"ID":31,"ProposalNumber":"P-31","WorkOrder":77}])");
        // Notes the request and still answers, with a 404, so the caller gets a reply instead of
        // waiting. The SDK may cope with a 404 without any visible failure, which is why the test
        // compares the noted list with an empty one at its end.
        server.fallback([this](const RecordedRequest& r) {
            std::lock_guard lock(unroutedMutex);
            unrouted.push_back(r.method + " " + r.path);
            return ScriptedReply::json(R"({"errorMessage":"no such route"})", 404);
        });
    }

    // The handler captures the body by value because it runs on later requests, long after the
    // caller's string may be gone.
    void serve(const std::string& method, const std::string& path, const std::string& body) {
        server.route(method, path, [body](const RecordedRequest&) { return ScriptedReply::json(body); });
    }
    // Matches on the path alone, whatever the method. The path carries no query string, so a
    // search sent with page and order parameters is still found under kSearch; tests that care
    // about parameters look at query or target.
    std::vector<RecordedRequest> requestsTo(const std::string& path) const {
        std::vector<RecordedRequest> out;
        for (auto& r : server.requests())
            if (r.path == path) out.push_back(r);
        return out;
    }

    std::vector<std::string> unroutedRequests() {
        // Copies the list under the lock, since the server's thread may be adding to it at the
        // same moment.
        std::lock_guard lock(unroutedMutex);
        return unrouted;
    }

    // The mutex and the list stand before the server on purpose. Members are destroyed in reverse
    // order, so the server, whose fallback uses both, goes first.
    std::mutex unroutedMutex;
    std::vector<std::string> unrouted;  // requests no route took, noted on the server's thread
    LoopbackServer server;
};

// The directory is declared before the SDK because its path goes into the SDK's constructor, and
// so that it outlives the SDK, which is destroyed first.
struct Host {
    TemporaryDirectory home;
    IosQorSdk sdk{false, "1.2.3", "CLIENT-CREDENTIAL", "A test device", "Tablet", "Model-X", "17.0", "en", "US",
                  std::map<std::string, std::string>{}, nullptr, home.path() / "qorsdk"};

    /// Runs one facade call to its callback: later than the call, once, on the loop thread.
    template <class T>
    QoResult<T> call(const std::function<void(QoCallback<T>)>& operation) {
        std::optional<QoResult<T>> result;
        int calls = 0;
        std::thread::id thread;
        // Value, count and thread are kept apart so that a late, repeated or misplaced callback
        // shows up as its own failed check.
        operation([&](QoResult<T> r) {
            result = std::move(r);
            ++calls;
            thread = std::this_thread::get_id();
        });
        // The loop has not run since the operation returned, so a result at this point could only
        // come from inside the call or from another thread.
        EXPECT_FALSE(result.has_value()) << "the callback never runs inside the call";
        EXPECT_TRUE(runUntil([&] { return result.has_value(); }));
        // Gives work still queued on the loop its turn, so a second callback is counted before the
        // check for exactly one.
        drain();
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(thread, std::this_thread::get_id());
        return *result;
    }
};

}  // namespace

TEST(WorkOrderRoad, SignInListAWorkOrderWithItsDetailsAndItsLookups) {
    // Declared before the host, so the SDK is gone before the server it talks to is destroyed.
    Service service;
    Host host;
    auto tools = host.sdk.provideToolsInteractor();
    // The SDK has to be pointed at the loopback server before anything else; without this no later
    // request would reach the routes.
    ASSERT_TRUE(host.call<Unit>([&](auto cb) { tools->setupUrls(serverUrls(service.server), cb); }).isSuccess());

    // Signed out, the work-order features refuse at once and send nothing.
    auto workOrders = host.sdk.provideWorkOrderInteractor();
    // The refusal is not thrown at the caller. It arrives as a failed result through the callback,
    // under the same checks in call as a success.
    const auto refused = host.call<std::vector<SdkWorkOrderShort>>(
        [&](auto cb) { workOrders->getFilteredWorkOrders(someFilters(), std::nullopt, cb); });
    EXPECT_NE(failureAs<UserFeatureException::AuthorizedUserOnlyException>(refused.exceptionOrNull()), nullptr)
        << describeFailure(refused.exceptionOrNull());
    // The log covers the URL setup as well, so neither that step nor the refused list has sent a
    // request. This has to be checked before sign-in, which fills the log.
    EXPECT_TRUE(service.server.requests().empty());

    auto auth = host.sdk.provideAuthInteractor();
    const auto signedIn = host.call<Unit>([&](auto cb) { auth->authWithUserId("jdoe", "secret", cb); });
    ASSERT_TRUE(signedIn.isSuccess()) << describeFailure(signedIn.exceptionOrNull());

    // The categories, watched before anything has loaded them.
    std::vector<Categories> categories;
    std::vector<std::thread::id> categoriesOn;
    // The lambda writes to both vectors by reference, so the returned handle is kept and closed at
    // the end of the test while they still exist.
    const auto watch = host.sdk.provideCategoriesInteractor()->subscribe().watch([&](const Categories& c) {
        categories.push_back(c);
        categoriesOn.push_back(std::this_thread::get_id());
    });
    // A new watch first delivers the current value, here an empty map. Waiting for it now makes
    // the loaded map entry 1 and not entry 0.
    ASSERT_TRUE(runUntil([&] { return categories.size() == 1; }));
    EXPECT_TRUE(categories[0].empty());

    // A filtered list: the location of both work orders is fetched once, and a second list,
    // through another facade, finds it in the shared location cache.
    const auto page = host.call<std::vector<SdkWorkOrderShort>>(
        [&](auto cb) { workOrders->getFilteredWorkOrders(someFilters(), "CallDate", cb); });
    ASSERT_TRUE(page.isSuccess()) << describeFailure(page.exceptionOrNull());
    const std::vector<SdkWorkOrderShort> items = *page.getOrNull();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].workOrderId, 77);
    EXPECT_EQ(items[0].description, "Leak");
    // The search reply gives only ProviderId 5 for this work order; the name is joined in from a
    // provider reply with that id.
    EXPECT_EQ(items[0].provider, "Fixers");
    EXPECT_EQ(items[0].location.name, "Main Street");
    // Both entries carry LocationId 8, so the one fetched location has to be filled into each of
    // them.
    EXPECT_EQ(items[1].location.name, "Main Street");
    const auto search = service.requestsTo(kSearch);
    ASSERT_EQ(search.size(), 1u);
    // The orderBy part is the second argument of the call, "CallDate".
    EXPECT_EQ(search[0].query, "page=2&pageSize=25&orderBy=CallDate");
    EXPECT_EQ(search[0].header("Authorization"), "Bearer AT1");
    ASSERT_EQ(service.requestsTo(kLocations).size(), 1u);
    // Two work orders share location 8, and the id is sent once, not as [8,8].
    EXPECT_EQ(service.requestsTo(kLocations)[0].body, R"({"Locations":{"LocationIds":[8]}})");

    auto otherWorkOrders = host.sdk.provideWorkOrderInteractor();
    const auto again = host.call<std::vector<SdkWorkOrderShort>>(
        [&](auto cb) { otherWorkOrders->getFilteredWorkOrders(someFilters(), std::nullopt, cb); });
    ASSERT_TRUE(again.isSuccess()) << describeFailure(again.exceptionOrNull());
    // The search itself goes out again, so the count rises to 2, while the location count below
    // stays at 1: locations are cached, list results are not.
    EXPECT_EQ(service.requestsTo(kSearch).size(), 2u);
    EXPECT_EQ(service.requestsTo(kLocations).size(), 1u) << "the locations come from the shared cache";

    // One work order's details; they load the categories, which the watch then shows.
    const auto details = host.call<SdkWorkOrder>([&](auto cb) { workOrders->getWorkOrderById(77, cb); });
    ASSERT_TRUE(details.isSuccess()) << describeFailure(details.exceptionOrNull());
    EXPECT_EQ(details.getOrNull()->id, 77);
    // Id 3 comes from the category list; the work order's own reply has only a category name, in
    // capitals.
    EXPECT_EQ(details.getOrNull()->category, std::make_pair(3, std::string("Plumbing")));
    EXPECT_TRUE(service.requestsTo("/weather/eventTypes").empty()) << "the weather-type switch is off";
    // The details result and the watch are separate deliveries, so the loop is run until the
    // second map has arrived before it is read.
    ASSERT_TRUE(runUntil([&] { return categories.size() == 2; }));
    EXPECT_EQ(categories[1], (Categories{{3, "Plumbing"}, {1, "Roofing"}}));
    const auto held = host.call<Categories>([&](auto cb) { otherWorkOrders->getCategories(cb); });
    EXPECT_EQ(held.getOrNull(), (Categories{{3, "Plumbing"}, {1, "Roofing"}})) << "one categories store for all";

    // The lookups of a new work order and the proposals of this one.
    auto creation = host.sdk.provideCreateWorkOrderInteractor();
    const auto codes =
        host.call<ApprovalCodes>([&](auto cb) { creation->getApprovalCodes(8, "Plumbing", cb); });
    ASSERT_TRUE(codes.isSuccess()) << describeFailure(codes.exceptionOrNull());
    ASSERT_EQ(codes.getOrNull()->approvalCodes.size(), 1u);
    EXPECT_EQ(codes.getOrNull()->approvalCodes[0].type, ApprovalCodeType::LIST);
    // Unlike path, target includes the query, so this pins both parameter names and their order.
    // Using at(0) makes a request that was not sent an exception and not a read past the end.
    EXPECT_EQ(service.requestsTo(kApprovalCodes).at(0).target, std::string(kApprovalCodes) + "?locationId=8&category=Plumbing");

    auto proposals = host.sdk.provideProposal();
    const auto linked = host.call<std::vector<Proposal>>([&](auto cb) { proposals->getProposalByWorkOrderId(77, cb); });
    ASSERT_TRUE(linked.isSuccess()) << describeFailure(linked.exceptionOrNull());
    ASSERT_EQ(linked.getOrNull()->size(), 1u);
    EXPECT_EQ(linked.getOrNull()->at(0).proposalNumber, "P-31");
    // The work order id 77 travels under the name trackingNumber.
    EXPECT_EQ(service.requestsTo(kProposals).at(0).target, std::string(kProposals) + "?trackingNumber=77");

    // Closed before the last drain, so the recorded deliveries are final when their threads are
    // compared.
    watch->close();
    drain();
    for (const auto& thread : categoriesOn) EXPECT_EQ(thread, std::this_thread::get_id());
    // Stands last so that it covers the requests of each step above, including those whose 404
    // caused no visible error.
    EXPECT_EQ(service.unroutedRequests(), std::vector<std::string>{});
}

}  // namespace work_order_road_test
