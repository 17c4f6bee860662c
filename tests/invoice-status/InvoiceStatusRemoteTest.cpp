// The status actions and the rejection reasons on the whole road: interactor, repository and
// data source over the root's shared client and a loopback service that records every request.
#include <boost/asio/bind_cancellation_slot.hpp>
#include <boost/asio/cancellation_signal.hpp>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "InvoiceStatusRoot.h"
#include "ReaderFailure.h"
#include "domain/exceptions/CoreException.h"
#include "qorsdk/api/exceptions/SdkException.h"
#include "qorsdk/api/exceptions/UserFeatureException.h"
#include "qorsdk/core/Throwable.h"
#include "qorsdk/json/JsonException.h"

namespace qorsdk::test {
namespace {

using StatusRemoteGlCodes = std::optional<std::vector<InvoiceAdditionalGlCode>>;

/// One action of the interactor on invoice `id`, with what it must send.
struct StatusAction {
    const char* name;
    // The id is left open so that one table serves several ids, among them 0 and a negative one.
    std::function<Task<void>(QorInvoiceUpdate&, std::int32_t id)> call;
    // A function and not a text, because the single-invoice addresses contain the id while the
    // bulk address ignores it.
    std::function<std::string(std::int32_t id)> path;
    // Compared as exact text, so key order and left-out keys count. Null marks the bulk action,
    // whose body depends on the id and comes from `bulkBody`.
    const char* body;
};

// The returned function keeps the pointer and not a copy of the text, so `action` must outlive it,
// as the string literals passed here do. For example, `invoicePath("Reject")` called with -5 gives
// "/invoices/-5/Reject".
std::function<std::string(std::int32_t)> invoicePath(const char* action) {
    return [action](std::int32_t id) { return "/invoices/" + std::to_string(id) + "/" + action; };
}

// The table is built once and lives until the program ends, so tests may keep references to its
// entries inside stored lambdas. The order matters too: the cancellation test picks entries 1
// (reject) and 5 (bulk approve) by position.
const std::vector<StatusAction>& statusActions() {
    static const std::vector<StatusAction> actions{
        {"approve",
         [](QorInvoiceUpdate& f, std::int32_t id) { return f.approveInvoice(id, "GL-1", std::nullopt, "fine", "HVAC"); },
         invoicePath("Approve"), R"({"Category":"HVAC","ApprovalCode":"GL-1","Comment":"fine"})"},
        {"reject",
         [](QorInvoiceUpdate& f, std::int32_t id) {
             // The codes are a present, empty list and so appear as [] in the body, while an
             // absent list, as in the approval, leaves the key out. The empty address list is
             // expected as an empty string. The reason id 3 is passed in, yet the expected body
             // has no key for it.
             return f.rejectInvoice(id, false, {}, "GL-1", StatusRemoteGlCodes{std::vector<InvoiceAdditionalGlCode>{}}, "no", "HVAC",
                                    3);
         },
         invoicePath("Reject"),
         R"({"Category":"HVAC","ApprovalCode":"GL-1","AdditionalApprovalCodes":[],"Comment":"no",)"
         R"("IsNotifyProvider":false,"AdditionalEmails":""})"},
        {"return",
         [](QorInvoiceUpdate& f, std::int32_t id) {
             // Shows how a code's fields are renamed on the wire: id 4 becomes "SetupId", the name
             // "Dept" becomes "Header" and the value "9" stays "Value", as a string.
             return f.returnInvoice(id, "GL-1", StatusRemoteGlCodes{{{.id = 4, .name = "Dept", .value = "9"}}}, "back", "HVAC");
         },
         invoicePath("Return"),
         R"({"Category":"HVAC","ApprovalCode":"GL-1","AdditionalApprovalCodes":[{"SetupId":4,"Header":"Dept","Value":"9"}],)"
         R"("Comment":"back"})"},
        {"hold",
         [](QorInvoiceUpdate& f, std::int32_t id) { return f.onHoldInvoice(id, "GL-1", std::nullopt, "wait", "HVAC"); },
         invoicePath("OnHold"), R"({"Category":"HVAC","ApprovalCode":"GL-1","Comment":"wait"})"},
        {"GL code",
         [](QorInvoiceUpdate& f, std::int32_t id) { return f.updateGlCode(id, "HVAC", "GL-2", std::nullopt); },
         invoicePath("GlCode"), R"({"Category":"HVAC","ApprovalCode":"GL-2","Comment":""})"},
        {"bulk approve",
         [](QorInvoiceUpdate& f, std::int32_t id) { return f.bulkApproveInvoices({id, 5, id}, "GL-1", "all", "HVAC"); },
         [](std::int32_t) { return std::string("/invoices/Approve"); }, nullptr},
    };
    return actions;
}

/// The reasons call as a task without a value.
Task<void> remoteReasonsOnly(QorInvoiceUpdate* feature, std::int32_t subscriberId) {
    // The feature comes in as a pointer, which the coroutine frame copies, so the interactor
    // itself must stay alive until the task ends.
    co_await feature->getInvoiceRejectionReasonList(subscriberId);
}

/// The bulk body for the ids `id`, 5, `id`.
std::string bulkBody(std::int32_t id) {
    // Has to mirror the id list in the bulk entry of `statusActions`. For id 42 the list reads
    // [42,5,42], with the repeated id kept in place.
    const std::string i = std::to_string(id);
    return R"({"InvoiceIds":[)" + i + ",5," + i + R"(],"ApprovalCode":"GL-1","Comment":"all","Category":"HVAC"})";
}

class InvoiceStatusRemoteTest : public ::testing::Test {
protected:
    // Can be called again within a test: requests made afterwards get the new reply.
    void answer(ScriptedReply reply) { answerEvery(root.stack.server, std::move(reply)); }

    // GoogleTest builds a new fixture object for each test, so the session, cache and recorded
    // requests do not carry over from one test to the next.
    InvoiceStatusRoot root;
};

TEST_F(InvoiceStatusRemoteTest, EveryActionIsOneJsonPatchToItsAddressWithItsBody) {
    answer(ScriptedReply::text("", 200));
    // Zero and a negative id show that no range check stands between the caller and the address:
    // -5 is sent as it is.
    for (const std::int32_t id : {42, 0, -5}) {
        for (const StatusAction& action : statusActions()) {
            SCOPED_TRACE(std::string(action.name) + " " + std::to_string(id));
            // `onlyRequestOf` is about a single request, so what the previous action sent has to
            // be dropped first.
            root.stack.server.clear();
            runTask(action.call(*root.interactor, id));
            const RecordedRequest request = onlyRequestOf(root.stack.server);
            EXPECT_EQ(request.method, "PATCH");
            EXPECT_EQ(request.target, action.path(id));
            EXPECT_EQ(request.header("Content-Type"), "application/json");
            EXPECT_EQ(request.header("Authorization"), "Bearer AT1");
            // The bulk entry has a null body, so its expected text is built for the current id.
            // Testing the pointer first matters, as a `std::string` must not be made from null.
            EXPECT_EQ(request.body, action.body ? std::string(action.body) : bulkBody(id));
        }
    }

    root.stack.server.clear();
    // An empty selection is still sent, with "InvoiceIds" as [] and the empty comment kept as a
    // key.
    runTask(root.interactor->bulkApproveInvoices({}, "GL-1", "", "HVAC"));
    const RecordedRequest empty = onlyRequestOf(root.stack.server);
    EXPECT_EQ(empty.target, "/invoices/Approve");
    EXPECT_EQ(empty.body, R"({"InvoiceIds":[],"ApprovalCode":"GL-1","Comment":"","Category":"HVAC"})");
}

TEST_F(InvoiceStatusRemoteTest, AnySuccessAnswerCompletesUnreadAndLeavesTheInvoiceListAsItWas) {
    InvoicesState loaded;
    loaded.hasNext = false;
    loaded.totalCount = 1;
    // The stored invoice has the id that the actions below are run on, so a local change made
    // after a success would hit this very entry.
    loaded.invoices.push_back(std::make_shared<const Invoice>(Invoice{.id = 42, .number = "INV-42"}));
    root.host.cache->setInvoicesState(loaded);

    // An empty body, a body that is not JSON and JSON of an unexpected shape would each trip a
    // client that tried to decode the answer, so finishing without an error shows that the status
    // alone decides.
    const std::vector<std::pair<const char*, ScriptedReply>> answers{
        {"200 without a body", ScriptedReply::text("", 200)},
        {"204", ScriptedReply::text("", 204)},
        {"200 with a body that is no JSON", ScriptedReply::text("<html>done</html>", 200)},
        {"201 with JSON of no known shape", ScriptedReply::json(R"({"Updated":[42]})", 201)},
    };
    for (const auto& [what, reply] : answers) {
        answer(reply);
        for (const StatusAction& action : statusActions()) {
            SCOPED_TRACE(std::string(action.name) + ", " + what);
            EXPECT_NO_THROW(runTask(action.call(*root.interactor, 42)));
        }
    }
    EXPECT_EQ(root.host.cache->getInvoicesState(), loaded);
    // Looks at the entry itself besides the whole state: its status is still the value-initialised
    // one, so neither an approval nor a rejection was written into the list.
    EXPECT_EQ(root.host.cache->getInvoicesState().invoices.front()->status, InvoiceStatus{});
}

TEST_F(InvoiceStatusRemoteTest, AClientErrorReachesTheCallerAsThePublicResponseErrorWithTheServersCode) {
    // The code arrives as the string "502" and is expected as the number 502. It differs from the
    // status 404, so the two cannot be mistaken for each other in the checks.
    answer(ScriptedReply::json(R"({"errorCode":"502","errorMessage":"Invoice not found"})", 404));
    std::vector<std::pair<const char*, std::function<Task<void>()>>> calls;
    // Capturing `action` by reference is sound although the lambdas run after this loop, because
    // the reference leads into the static table.
    for (const StatusAction& action : statusActions())
        calls.emplace_back(action.name, [this, &action] { return action.call(*root.interactor, 42); });
    calls.emplace_back("reasons", [this] { return remoteReasonsOnly(root.interactor.get(), 1042); });
    for (const auto& [name, call] : calls) {
        SCOPED_TRACE(name);
        root.stack.server.clear();
        const std::exception_ptr failure = failureOf(call());
        const auto* response = failureAs<SdkException::NetworkException::ResponseException>(failure);
        ASSERT_NE(response, nullptr) << describeFailure(failure);
        EXPECT_EQ(response->httpStatus(), 404);
        EXPECT_EQ(response->internalCode(), 502);
        EXPECT_EQ(response->message(), "Invoice not found");
        // Exactly one request per call: a client error must not trigger a second attempt, which
        // for a status change could act twice.
        EXPECT_EQ(root.stack.server.requests().size(), 1u) << "never repeated";
    }
}

TEST_F(InvoiceStatusRemoteTest, TheDataSourceRaisesTheInternalResponseErrorAndReadsTheBaseAtEveryCall) {
    answer(ScriptedReply::json(R"({"errorCode":"503","errorMessage":"Bad request"})", 400));
    // Called on the data source directly, so the interactor's failure mapper takes no part and the
    // internal exception type is what surfaces.
    const std::exception_ptr failure =
        failureOf(root.dataSource->updateGlCode({.invoiceId = 42, .categoryName = "HVAC", .glCode = "GL-2"}));
    const auto* response = failureAs<CoreException::Network::Response>(failure);
    ASSERT_NE(response, nullptr) << describeFailure(failure);
    EXPECT_EQ(response->httpCode(), 400);
    EXPECT_EQ(response->internalCode(), 503);

    answer(ScriptedReply::text("", 200));
    // The address changes after the data source was built. Had the base been read once at
    // construction, the next requests would lack "/v2".
    root.stack.urlSettings->setQoAuthorizedUrl(root.stack.server.baseUrl() + "/v2");
    // Drops the failed GL-code request, which would otherwise come first in `targets`.
    root.stack.server.clear();
    runTask(root.dataSource->approveInvoice({.invoiceId = 42}));
    runTask(root.dataSource->bulkApproveInvoices({.invoiceIds = {42}}));
    std::vector<std::string> targets;
    for (const RecordedRequest& request : root.stack.server.requests()) targets.push_back(request.target);
    EXPECT_EQ(targets, (std::vector<std::string>{"/v2/invoices/42/Approve", "/v2/invoices/Approve"}));
}

TEST_F(InvoiceStatusRemoteTest, SignedOutNoOperationSendsAnythingAndEachFailsWithTheSharedRefusal) {
    // A second root without a session, as the fixture's own `root` is signed in. The calls below
    // must use this one.
    InvoiceStatusRoot signedOut(false);
    // A success answer stands ready, so an action that did reach the server would complete and
    // fail the check for a refusal.
    answerEvery(signedOut.stack.server, ScriptedReply::text("", 200));
    std::vector<std::function<Task<void>()>> calls;
    for (const StatusAction& action : statusActions())
        calls.push_back([&signedOut, &action] { return action.call(*signedOut.interactor, 42); });
    calls.push_back([&signedOut] { return remoteReasonsOnly(signedOut.interactor.get(), 1042); });
    for (std::size_t i = 0; i < calls.size(); ++i) {
        // The index names the failing call: 0 to 5 are the entries of `statusActions` in order,
        // and 6 is the request for reasons.
        SCOPED_TRACE(i);
        const std::exception_ptr failure = failureOf(calls[i]());
        // Identity with the shared object, so the failure mapper must leave this refusal as it is.
        EXPECT_EQ(failure, UserFeatureException::AuthorizedUserOnlyException::shared()) << describeFailure(failure);
    }
    EXPECT_TRUE(signedOut.stack.server.requests().empty());
}

TEST_F(InvoiceStatusRemoteTest, RejectionReasonsAreOneBareGetPerSubscriberReadInTheServicesOrder) {
    // The rows cover the reading rules one by one: the first lacks both description and type, the
    // next three have types 1, 2 and 3, and the last two have 7 and -1, which have no type of
    // their own.
    answer(ScriptedReply::json(R"({"InvoiceRejectionReasons":[)"
                               R"({"Id":1,"SubscriberId":1042,"Retired":false},)"
                               R"({"Id":2,"SubscriberId":1042,"Description":"Not billable","Retired":true,"ReasonType":1},)"
                               R"({"Id":3,"SubscriberId":1042,"Description":"Fix it","Retired":false,"ReasonType":2},)"
                               R"({"Id":4,"SubscriberId":1042,"Description":"Other","Retired":false,"ReasonType":3},)"
                               R"({"Id":5,"SubscriberId":1042,"Description":"New","Retired":false,"ReasonType":7},)"
                               R"({"Id":6,"SubscriberId":1042,"Description":"Odd","Retired":true,"ReasonType":-1}]})"));
    const std::vector<InvoiceRejectionReason> reasons = runTask(root.interactor->getInvoiceRejectionReasonList(1042));

    const RecordedRequest request = onlyRequestOf(root.stack.server);
    EXPECT_EQ(request.method, "GET");
    EXPECT_EQ(request.target, "/invoices/1042/InvoiceRejectionReasons");
    // A request without a body must not announce a content type, unlike the PATCH requests above.
    EXPECT_FALSE(request.header("Content-Type").has_value());
    EXPECT_TRUE(request.body.empty());

    using Type = InvoiceRejectionReasonType;
    // A missing description becomes an empty string and a missing type becomes CUSTOM. Types 3, 7
    // and -1 all end as OTHER, and those are the rows where a comment is required. Retired reasons
    // stay in the list.
    const std::vector<InvoiceRejectionReason> expected{
        {.id = 1, .subscriberId = 1042, .description = "", .retired = false, .reasonType = Type::CUSTOM},
        {.id = 2, .subscriberId = 1042, .description = "Not billable", .retired = true,
         .reasonType = Type::WORKORDER_NOT_INVOICEABLE},
        {.id = 3, .subscriberId = 1042, .description = "Fix it", .reasonType = Type::INVOICE_REQUIRES_CORRECTION},
        {.id = 4, .subscriberId = 1042, .description = "Other", .reasonType = Type::OTHER, .isCommentRequired = true},
        {.id = 5, .subscriberId = 1042, .description = "New", .reasonType = Type::OTHER, .isCommentRequired = true},
        {.id = 6, .subscriberId = 1042, .description = "Odd", .retired = true, .reasonType = Type::OTHER,
         .isCommentRequired = true},
    };
    EXPECT_EQ(reasons, expected);

    answer(ScriptedReply::json(R"({"InvoiceRejectionReasons":[]})"));
    EXPECT_TRUE(runTask(root.interactor->getInvoiceRejectionReasonList(-3)).empty());
    // The requests were not cleared after the first call, so the latest one is taken from the
    // back.
    EXPECT_EQ(root.stack.server.requests().back().target, "/invoices/-3/InvoiceRejectionReasons");
}

TEST_F(InvoiceStatusRemoteTest, AReasonAnswerWithoutItsListFailsAsAnUnreadableAnswer) {
    answer(ScriptedReply::json(R"({"Reasons":[]})"));
    // The root is handed over as a parameter, not captured: parameters are copied into the
    // coroutine frame, while captures would live in the temporary lambda object.
    const std::exception_ptr raw = failureOf([](InvoiceStatusRoot* r) -> Task<void> {
        co_await r->dataSource->getInvoiceRejectionReasonList(1042);
    }(&root));
    const auto* missing = failureAs<json::MissingFieldException>(readerFailure(raw));
    ASSERT_NE(missing, nullptr) << describeFailure(raw);
    // The error names the key that was looked for, not the unknown "Reasons" that came instead.
    EXPECT_EQ(missing->missingFields(), std::vector<std::string>{"InvoiceRejectionReasons"});

    // The same answer read through the interactor: the mapper turns the reading error into the
    // public unknown error and keeps the converter's exception as its cause.
    const std::exception_ptr mapped = failureOf(remoteReasonsOnly(root.interactor.get(), 1042));
    const auto* unknown = failureAs<SdkException::UnknownException>(mapped);
    ASSERT_NE(unknown, nullptr) << describeFailure(mapped);
    EXPECT_NE(failureAs<http::ContentConvertException>(unknown->cause()), nullptr) << "its cause is the unread answer";
}

TEST_F(InvoiceStatusRemoteTest, ACancelledActionEndsAsACancellationMappedByNoOne) {
    // Holds the reply back so that the action is still waiting for its answer when the
    // cancellation arrives. Without it the request could finish first.
    auto gate = std::make_shared<AnswerGate>();
    ScriptedReply held = ScriptedReply::text("", 200);
    held.heldBy = gate;
    answer(held);
    // One action on a single invoice and the bulk one, so both forms of request are cancelled in
    // flight.
    for (const StatusAction& action : {statusActions()[1], statusActions()[5]}) {
        SCOPED_TRACE(action.name);
        root.stack.server.clear();
        // Two levels of emptiness: no value means the action has not ended, while a null pointer
        // inside means it ended without an error.
        std::optional<std::exception_ptr> outcome;
        // Declared outside the launch so that it outlives the pending operation, which holds the
        // signal's slot. Each action gets a new one.
        boost::asio::cancellation_signal cancel;
        launch(MainLoop::instance().executor(), action.call(*root.interactor, 42),
               boost::asio::bind_cancellation_slot(cancel.slot(), [&](std::exception_ptr e) { outcome = e; }));
        // Waits until the server has the request, as an earlier cancellation would end the action
        // before anything was sent.
        ASSERT_TRUE(runUntil([&] { return root.stack.server.requests().size() == 1; }));
        cancel.emit(boost::asio::cancellation_type::terminal);
        ASSERT_TRUE(runUntil([&] { return outcome.has_value(); }));
        // Told apart first, because a null pointer holds no exception that could be examined as a
        // cancellation.
        ASSERT_TRUE(*outcome) << "the action ended normally";
        EXPECT_TRUE(isCancellation(*outcome)) << describeFailure(*outcome);
    }
    // Releases the held replies at the end, once both outcomes have been checked.
    gate->open();
}

}  // namespace
}  // namespace qorsdk::test
