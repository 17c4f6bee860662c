// The five invoice facades as a host reaches them: through the entry object only, over a real
// database in the data directory and a loopback server that plays the service.
#include <regex>

#include "AccountStack.h"
#include "HostFixture.h"
#include "LoopHelpers.h"
#include "qorsdk/adapters/QorAuthInteractor.h"
#include "qorsdk/adapters/QorAuthorizedUserInteractor.h"
#include "qorsdk/adapters/QorInvoiceFiltersInteractor.h"
#include "qorsdk/adapters/QorInvoicesInfoIntercator.h"
#include "qorsdk/adapters/QorInvoicesInteractor.h"
#include "qorsdk/adapters/QorInvoicesSearchIntercator.h"
#include "qorsdk/adapters/QorInvoicesUpdateIntercator.h"
#include "qorsdk/adapters/QorToolsInteractor.h"
#include "qorsdk/api/exceptions/InvoicesException.h"
#include "qorsdk/api/exceptions/UserFeatureException.h"
#include "qorsdk/sdk/IosQorSdk.h"

// Everything of this file lives in a namespace of its own: the build compiles several test
// files as one unit.
namespace invoice_facades_test {

using namespace qorsdk;
using namespace qorsdk::test;

namespace {

// The page route, the offset check and the request counts share this path, so they keep speaking
// of the same requests when it changes.
constexpr const char* kInvoicePagePath = "/invoices/GetInvoices";

/// The "Offset" a list body asks for; -1 when it has none.
std::int32_t invoicePageOffset(const std::string& body) {
    // The pattern allows no space after the colon, so it reads compact JSON: a body with
    // "Offset":10 gives 10, while one with a blank before the number gives -1. With -1 the page
    // route below would start its rows at id 0.
    std::smatch match;
    if (!std::regex_search(body, match, std::regex(R"("Offset":(-?\d+))"))) return -1;
    return std::stoi(match[1]);
}

/// The service of an ordinary account (user 42) with 25 invoices, ten a page, and the look-ups.
struct InvoiceService {
    InvoiceService() {
        // The reply does not depend on the request, so whatever credentials a test signs in with
        // get the same token pair, also on a second sign-in.
        server.route("POST", kJwtToken, [](const RecordedRequest&) {
            return ScriptedReply::json(tokenJson("AT1", "RT1", "Bearer"));
        });
        // This 42 is the user's id. The 42 in the invoice paths further down is an invoice's id;
        // the two are unrelated.
        serve("GET", kProfile, profileJson(42, false));
        serve("GET", kPermissions, R"({"SiteAudit":true})");
        serve("GET", kFeatures, R"({"Features":[]})");
        serve("POST", kRequestSetup, R"([{"SetupId":10},{"SetupId":11}])");
        serve("POST", kRequestSetupConfirm, R"([{"SetupId":10},{"SetupId":11}])");
        serve("GET", std::string(kNoteSetup) + "/10", R"({"SetupId":10})");
        serve("GET", std::string(kNoteSetup) + "/11", R"({"SetupId":11})");
        serve("GET", std::string(kFeedbackSetup) + "/10", R"({})");
        serve("GET", kInvoicesCommonData, R"({"IsMliUser":false})");
        serve("GET", "/subscribers/trades", R"({"Trades":{"14":"HVAC"}})");
        serve("GET", "/categories", R"([{"Id":3,"Name":"Roofing"}])");
        serve("GET", "/odata/providerassignment/Service.GetAssigned()", R"({"value":[{"Id":5,"Name":"Fixers"}]})");
        server.route("POST", kInvoicePagePath, [](const RecordedRequest& request) {
            // The page follows from the offset alone, with no state kept between requests. Offset
            // 0 gives ids 1 to 10, offset 10 gives 11 to 20, offset 20 stops at the total and
            // gives 21 to 25, and offset 30 gives an empty page.
            const std::int32_t offset = invoicePageOffset(request.body);
            std::string items;
            // A search (offset 0, limit 10000) gets the same first rows.
            for (std::int32_t id = offset + 1; id <= offset + 10 && id <= 25; ++id)
                items += std::string(items.empty() ? "" : ",") + R"({"Id":)" + std::to_string(id) + R"(,"Number":"INV-)" +
                         std::to_string(id) + R"(","Status":{"Id":1,"Name":"Open"},"AvailableActions":{},)" +
                         R"("WorkOrder":{"TrackingNumber":7}})";
            // The total stays 25 on each page, however many rows the page holds, because it counts
            // the whole list. It has to match the upper bound of the loop above.
            return ScriptedReply::json(R"({"Items":[)" + items +
                                       R"(],"ItemsTotalSumList":[],"TotalRecordsNumber":25})");
        });
        // Invoice 42 lies outside the list's ids 1 to 25, so its details can come from this route
        // but not from a row loaded earlier.
        serve("GET", "/invoices/42/ExtendedInfo",
              R"({"Id":42,"Number":"INV-42","AvailableActions":{},"WorkOrder":{"TrackingNumber":7}})");
        serve("PATCH", "/invoices/42/Approve", "");
        // The raw string keeps the inner quotes, so the body is a JSON string and not a number.
        // The update info is expected to hold the bare text 6100.
        serve("GET", "/invoices/42/defaultApprovalCode", R"("6100")");
        serve("GET", "/invoices/42/AdditionalApprovalCodes", "[]");
        serve("GET", "/invoices/42/providerNotificationEmails", R"("")");
        serve("GET", "/invoices/Attachments/42", "[]");
        serve("POST", "/invoices/GetCommonCategories", "[]");
        // The 5 in this path is the argument the tests pass to getPredeterminedGlCodes, not an
        // invoice id.
        serve("GET", "/invoices/Trades/5/PredeterminedApprovalCodes", "{}");
    }

    // Gives a fixed answer whatever the request holds. The body is captured by copy because the
    // handler runs when a request arrives, long after a temporary such as profileJson(42, false)
    // is gone.
    void serve(const std::string& method, const std::string& path, const std::string& body) {
        server.route(method, path, [body](const RecordedRequest&) { return ScriptedReply::json(body); });
    }
    // Compares the path exactly and ignores the method, and returns copies in the order the server
    // lists its requests. The paging test reads its offsets in that order.
    std::vector<RecordedRequest> requestsTo(const std::string& path) const {
        std::vector<RecordedRequest> out;
        for (auto& r : server.requests())
            if (r.path == path) out.push_back(r);
        return out;
    }

    // Open to the tests, which replace a route halfway through a test or count the requests to all
    // paths together.
    LoopbackServer server;
};

/// The entry object, signed in through its own facades.
struct InvoiceHost : EntryObjectHost {
    // The URLs must be set before signing in, as the token request has to go to the loopback
    // server. It returns void because the ASSERT macros need that, and it may be called again
    // after a sign-out, which sets the URLs anew too.
    void signIn(const InvoiceService& service) {
        auto tools = sdk().provideToolsInteractor();
        // The pattern used throughout these tests: `call` hands the lambda a callback, the lambda
        // starts one facade operation with it, and the result given to that callback comes back as
        // a return value.
        auto set = call<Unit>([&](auto cb) { tools->setupUrls(serverUrls(service.server), cb); });
        ASSERT_TRUE(set.isSuccess()) << describeFailure(set.exceptionOrNull());
        auto auth = sdk().provideAuthInteractor();
        auto in = call<Unit>([&](auto cb) { auth->authWithUserId("jdoe", "secret", cb); });
        ASSERT_TRUE(in.isSuccess()) << describeFailure(in.exceptionOrNull());
    }

    // A failed result gives an empty list, so comparing it with an expected range fails plainly
    // instead of reading a missing value.
    std::vector<std::int32_t> idsOf(const QoResult<InvoicesState>& state) {
        std::vector<std::int32_t> ids;
        if (auto value = state.getOrNull())
            for (const auto& row : value->invoices) ids.push_back(row->id);
        return ids;
    }

};

// Both ends are included: (1, 10) gives ten ids and (1, 20) gives twenty. A first id above the
// last gives an empty list.
std::vector<std::int32_t> invoiceIdRange(std::int32_t first, std::int32_t last) {
    std::vector<std::int32_t> ids;
    for (std::int32_t id = first; id <= last; ++id) ids.push_back(id);
    return ids;
}

}  // namespace

// Walks through the five facades in one signed-in session and checks for each a value that can be
// traced to a route or to the stored filters. The order matters for the filters: the list has to
// load first, since that load stores the default filter the stream then shows.
TEST(InvoiceFacades, SignedInEachFacadeReachesTheServiceOrTheStoreAndAnswersOnTheLoop) {
    // Declared before the host, so it is destroyed after it: the server is still there while the
    // entry object is torn down. The other tests keep the same order.
    InvoiceService service;
    InvoiceHost host;
    host.signIn(service);

    auto list = host.sdk().provideInvoicesInteractor();
    auto first = host.call<InvoicesState>([&](auto cb) { list->getInvoices(InvoiceLoadCommand::INIT, cb); });
    ASSERT_TRUE(first.isSuccess()) << describeFailure(first.exceptionOrNull());
    EXPECT_EQ(host.idsOf(first), invoiceIdRange(1, 10));
    auto details = host.call<InvoiceDetails>([&](auto cb) { list->getInvoiceDetails(42, cb); });
    ASSERT_TRUE(details.isSuccess()) << describeFailure(details.exceptionOrNull());
    EXPECT_EQ(details.getOrNull()->number, "INV-42");

    // The list's first load stored the default filter; a new one shows on the stream.
    auto filters = host.sdk().provideInvoicesFiltersInteractor();
    std::vector<std::vector<InvoicesFilter>> seen;
    // The lambda writes into `seen` by reference, so `seen` has to stay alive until the watch is
    // closed below.
    auto watch = filters->subscribeInvoicesFilter().watch([&](const auto& list) { seen.push_back(list); });
    ASSERT_TRUE(runUntil([&] { return !seen.empty(); }));
    EXPECT_EQ(seen.back().size(), 1u);
    auto added = host.call<Unit>([&](auto cb) { filters->addNewFilter(cb); });
    ASSERT_TRUE(added.isSuccess()) << describeFailure(added.exceptionOrNull());
    // Waits for the stream rather than reading it at once, because the answer to addNewFilter and
    // the new list on the stream need not arrive together. Reading back() is allowed here, as the
    // wait above has already shown `seen` to be non-empty.
    ASSERT_TRUE(runUntil([&] { return seen.back().size() == 2u; }));
    watch->close();

    auto update = host.sdk().provideInvoicesUpdateInteractor();
    auto approved = host.call<Unit>(
        [&](auto cb) { update->approveInvoice(42, "6100", std::nullopt, "fine", "Roofing", cb); });
    ASSERT_TRUE(approved.isSuccess()) << describeFailure(approved.exceptionOrNull());
    // The success of the callback alone would not show that the service was asked; this shows that
    // the approval was sent, and sent once.
    EXPECT_EQ(service.requestsTo("/invoices/42/Approve").size(), 1u);

    auto info = host.sdk().provideInvoiceInfoInteractor();
    auto updateInfo = host.call<InvoiceUpdateInfo>([&](auto cb) { info->getUpdateInfo(42, "Roofing", cb); });
    ASSERT_TRUE(updateInfo.isSuccess()) << describeFailure(updateInfo.exceptionOrNull());
    // The code comes from the defaultApprovalCode route, with the JSON quotes removed.
    EXPECT_EQ(updateInfo.getOrNull()->defaultGlCode, "6100");

    auto search = host.sdk().provideInvoicesSearchInteractor();
    auto found = host.call<std::vector<Invoice>>([&](auto cb) { search->searchByNumber("INV-1", cb); });
    ASSERT_TRUE(found.isSuccess()) << describeFailure(found.exceptionOrNull());
    // The page route does not look at the searched number, so the ten rows include INV-2 as well
    // as INV-1. The check is that the service's rows come through the search facade, not that they
    // match.
    EXPECT_EQ(found.getOrNull()->size(), 10u);
}

// Separate facade and feature objects must still work on one list: the first loads page one, the
// second asks for the next page and gets both. Without the shared state the second would have no
// page to follow, which is the failure the sign-out test expects.
TEST(InvoiceFacades, TwoListFacadesStandOnTheirOwnObjectsAndShareTheListAndTheFilters) {
    InvoiceService service;
    InvoiceHost host;
    host.signIn(service);

    auto first = host.sdk().provideInvoicesInteractor();
    auto second = host.sdk().provideInvoicesInteractor();
    EXPECT_NE(first, second);
    EXPECT_NE(first->feature(), second->feature());

    auto loaded = host.call<InvoicesState>([&](auto cb) { first->getInvoices(InvoiceLoadCommand::INIT, cb); });
    ASSERT_TRUE(loaded.isSuccess()) << describeFailure(loaded.exceptionOrNull());
    auto next = host.call<InvoicesState>([&](auto cb) { second->getInvoices(InvoiceLoadCommand::NEXT, cb); });
    ASSERT_TRUE(next.isSuccess()) << describeFailure(next.exceptionOrNull());
    // The state holds the pages loaded so far, not just the latest one: 1 to 10 from the first
    // facade and 11 to 20 from the second.
    EXPECT_EQ(host.idsOf(next), invoiceIdRange(1, 20));
    std::vector<std::int32_t> offsets;
    for (const auto& request : service.requestsTo(kInvoicePagePath)) offsets.push_back(invoicePageOffset(request.body));
    // The second facade went on at offset 10. Another 0 in this list would mean that it had loaded
    // the first page again.
    EXPECT_EQ(offsets, (std::vector<std::int32_t>{0, 10}));
    EXPECT_EQ(service.requestsTo("/subscribers/trades").size(), 1u) << "the second sees the list held, no refresh";

    // The filter the first list stored is the one the second facade's filters see.
    auto filters = host.sdk().provideInvoicesFiltersInteractor();
    // An optional tells "nothing delivered yet" from "an empty list was delivered", which an empty
    // vector could not.
    std::optional<std::vector<InvoicesFilter>> stored;
    auto watch = filters->subscribeInvoicesFilter().watch([&](const auto& list) { stored = list; });
    ASSERT_TRUE(runUntil([&] { return stored.has_value(); }));
    watch->close();
    // One filter and not two: the second facade's load added no default filter of its own.
    ASSERT_EQ(stored->size(), 1u);
}

// Signs out with a loaded list and then tries operations of each invoice facade. Each must fail
// with the sign-in failure and send nothing. Signing in again then shows that the old list is
// gone, even for a facade object obtained before the sign-out.
TEST(InvoiceFacades, SignedOutEveryOperationIsRefusedAndTheListStartsOver) {
    InvoiceService service;
    // The logout needs this answer; the shared routes do not include it because the other tests
    // never sign out.
    service.serve("GET", kSamlLogout, R"({"RedirectUrl":"https://idp.example/logout"})");
    InvoiceHost host;
    host.signIn(service);
    auto list = host.sdk().provideInvoicesInteractor();
    // Loads a page first, so that the sign-out has a list to clear. Otherwise the check at the end
    // would pass without proving anything.
    ASSERT_TRUE(host.call<InvoicesState>([&](auto cb) { list->getInvoices(InvoiceLoadCommand::INIT, cb); }).isSuccess());
    auto user = host.sdk().provideAuthorizedUserInteractor();
    auto out = host.call<Unit>([&](auto cb) { user->logout(cb); });
    ASSERT_TRUE(out.isSuccess()) << describeFailure(out.exceptionOrNull());
    // Taken after the logout has answered, so that the requests of the sign-in, the list and the
    // logout itself are not counted against the refused calls.
    const std::size_t requestsBefore = service.server.requests().size();

    auto info = host.sdk().provideInvoiceInfoInteractor();
    auto filters = host.sdk().provideInvoicesFiltersInteractor();
    auto update = host.sdk().provideInvoicesUpdateInteractor();
    auto search = host.sdk().provideInvoicesSearchInteractor();
    // Looks for the exact kind of failure, so that a call which failed for another reason, such as
    // a missing route, does not pass as refused.
    const auto refused = [](const std::exception_ptr& failure) {
        return failureAs<UserFeatureException::AuthorizedUserOnlyException>(failure) != nullptr;
    };
    // This facade was obtained while signed in, the other four after the sign-out. Both must
    // refuse, so the check belongs to the operation and not to the moment the facade is handed
    // out.
    EXPECT_TRUE(refused(
        host.call<InvoicesState>([&](auto cb) { list->getInvoices(InvoiceLoadCommand::INIT, cb); }).exceptionOrNull()));
    EXPECT_TRUE(refused(
        host.call<InvoicesState>([&](auto cb) { list->getInvoices(InvoiceLoadCommand::NEXT, cb); }).exceptionOrNull()));
    EXPECT_TRUE(refused(host.call<InvoiceDetails>([&](auto cb) { list->getInvoiceDetails(42, cb); }).exceptionOrNull()));
    EXPECT_TRUE(refused(host.call<std::vector<std::string>>([&](auto cb) { info->getEmails(42, cb); }).exceptionOrNull()));
    EXPECT_TRUE(refused(
        host.call<std::vector<InvoiceAttachment>>([&](auto cb) { info->getAttachments(42, cb); }).exceptionOrNull()));
    EXPECT_TRUE(refused(host.call<LinkedMap<std::string, std::string>>([&](auto cb) {
                                info->getPredeterminedGlCodes(5, cb);
                            }).exceptionOrNull()));
    EXPECT_TRUE(refused(host.call<LinkedMap<std::int32_t, std::string>>([&](auto cb) {
                                info->getCategories({42}, cb);
                            }).exceptionOrNull()));
    EXPECT_TRUE(refused(
        host.call<InvoiceUpdateInfo>([&](auto cb) { info->getUpdateInfo(42, "Roofing", cb); }).exceptionOrNull()));
    EXPECT_TRUE(refused(host.call<Unit>([&](auto cb) { filters->addNewFilter(cb); }).exceptionOrNull()));
    EXPECT_TRUE(refused(
        host.call<Unit>([&](auto cb) { update->approveInvoice(42, "6100", std::nullopt, "", "", cb); }).exceptionOrNull()));
    // Signed in, this search fails for its number, as the next test shows. Here it must report the
    // missing sign-in, so that check has to come first.
    EXPECT_TRUE(refused(host.call<std::vector<Invoice>>([&](auto cb) { search->searchByNumber("", cb); }).exceptionOrNull()));
    EXPECT_TRUE(
        refused(host.call<std::vector<Invoice>>([&](auto cb) { search->searchByNumber("INV-1", cb); }).exceptionOrNull()));
    // The stream is still handed out.
    auto stream = filters->subscribeInvoicesFilter();
    (void)stream;

    EXPECT_EQ(service.server.requests().size(), requestsBefore) << "nothing is sent";

    // The sign-out left the initial list: signed in again, a next page has nothing to follow.
    host.signIn(service);
    // Uses the same facade as before the sign-out. Had its ten rows survived, this would ask for
    // offset 10 and succeed.
    auto next = host.call<InvoicesState>([&](auto cb) { list->getInvoices(InvoiceLoadCommand::NEXT, cb); });
    EXPECT_NE(failureAs<InvoicesException::LoadListException::CantLoadNextPageException>(next.exceptionOrNull()),
              nullptr)
        << describeFailure(next.exceptionOrNull());
    // The one page request is the first load from before the sign-out; the refused next page sent
    // none.
    EXPECT_EQ(service.requestsTo(kInvoicePagePath).size(), 1u);
}

// Separates "nothing found", which is a success with an empty value, from a search without a
// number, which is a failure. Both kinds of answer come through the callback.
TEST(InvoiceFacades, EmptyAnswersAreSuccessfulEmptyValuesAndAnEmptySearchFailsLater) {
    InvoiceService service;
    InvoiceHost host;
    host.signIn(service);
    auto info = host.sdk().provideInvoiceInfoInteractor();

    auto emails = host.call<std::vector<std::string>>([&](auto cb) { info->getEmails(42, cb); });
    ASSERT_TRUE(emails.isSuccess()) << describeFailure(emails.exceptionOrNull());
    EXPECT_TRUE(emails.getOrNull()->empty());
    auto attachments = host.call<std::vector<InvoiceAttachment>>([&](auto cb) { info->getAttachments(42, cb); });
    ASSERT_TRUE(attachments.isSuccess()) << describeFailure(attachments.exceptionOrNull());
    EXPECT_TRUE(attachments.getOrNull()->empty());
    auto codes = host.call<LinkedMap<std::string, std::string>>([&](auto cb) { info->getPredeterminedGlCodes(5, cb); });
    ASSERT_TRUE(codes.isSuccess()) << describeFailure(codes.exceptionOrNull());
    EXPECT_TRUE(codes.getOrNull()->empty());
    auto categories = host.call<LinkedMap<std::int32_t, std::string>>([&](auto cb) { info->getCategories({}, cb); });
    ASSERT_TRUE(categories.isSuccess()) << describeFailure(categories.exceptionOrNull());
    EXPECT_TRUE(categories.getOrNull()->empty());
    // Asking for the categories of no invoices is not cut short: one request still goes out, with
    // an empty JSON array as its body.
    const auto common = service.requestsTo("/invoices/GetCommonCategories");
    ASSERT_EQ(common.size(), 1u);
    EXPECT_EQ(common[0].body, "[]");

    // Takes the place of the route set up by the service's constructor, so from here on searches
    // and list loads find no invoices. It has to come before both calls below.
    service.server.route("POST", kInvoicePagePath, [](const RecordedRequest&) {
        return ScriptedReply::json(R"({"Items":[],"ItemsTotalSumList":[],"TotalRecordsNumber":0})");
    });
    auto search = host.sdk().provideInvoicesSearchInteractor();
    auto none = host.call<std::vector<Invoice>>([&](auto cb) { search->searchByNumber("INV-404", cb); });
    ASSERT_TRUE(none.isSuccess()) << describeFailure(none.exceptionOrNull());
    EXPECT_TRUE(none.getOrNull()->empty());
    auto list = host.sdk().provideInvoicesInteractor();
    auto emptyList = host.call<InvoicesState>([&](auto cb) { list->getInvoices(InvoiceLoadCommand::INIT, cb); });
    ASSERT_TRUE(emptyList.isSuccess()) << describeFailure(emptyList.exceptionOrNull());
    EXPECT_TRUE(emptyList.getOrNull()->invoices.empty());

    // Counted again just before the call, to show that the failure is decided without asking the
    // service.
    const std::size_t requestsBefore = service.server.requests().size();
    auto empty = host.call<std::vector<Invoice>>([&](auto cb) { search->searchByNumber("", cb); });
    EXPECT_NE(failureAs<InvoicesException::SearchException::EmptySearchNumberException>(empty.exceptionOrNull()),
              nullptr)
        << describeFailure(empty.exceptionOrNull());
    EXPECT_EQ(service.server.requests().size(), requestsBefore);
}

}  // namespace invoice_facades_test
