// The invoice update facade over a recording feature: each operation reaches its feature
// operation with every argument in the parameter of its name, and answers once, later, on the
// main loop, with the unit object; over a signed-out feature every callback holds the refusal.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "InvoiceStatusRoot.h"
#include "qorsdk/adapters/QorInvoicesUpdateIntercator.h"
#include "qorsdk/api/exceptions/UserFeatureException.h"

namespace qorsdk::test {
namespace {

using FacadeGlCodes = std::optional<std::vector<InvoiceAdditionalGlCode>>;

/// Notes every call as "operation(name=value, ...)", the parameters in the feature's order.
class RecordingInvoiceUpdate final : public QorInvoiceUpdate {
public:
    // Filled when an operation's coroutine body runs, not when the facade is called; the tests
    // rely on that to see whether work started too early.
    std::vector<std::string> calls;

    Task<void> approveInvoice(std::int32_t invoiceId, std::string glCode, FacadeGlCodes additionalGlCodes, std::string comment,
                              std::string categoryName) override {
        // note() returns void, so co_return runs it and then completes the task. Glue such as this
        // is enough for the operations that share one parameter list.
        co_return note("approveInvoice", invoiceId, glCode, additionalGlCodes, comment, categoryName);
    }
    Task<void> bulkApproveInvoices(std::vector<std::int32_t> invoiceIds, std::string glCode, std::string comment,
                                   std::string categoryName) override {
        calls.push_back("bulkApproveInvoices(invoiceIds=" + textOf(invoiceIds) + ", glCode=" + glCode +
                        ", comment=" + comment + ", categoryName=" + categoryName + ")");
        // With no value to return, this statement is what makes the function a coroutine that can
        // produce its Task<void>.
        co_return;
    }
    Task<std::vector<InvoiceRejectionReason>> getInvoiceRejectionReasonList(std::int32_t subscriberId) override {
        // The one operation noted without a parameter name; the operation table below does not
        // start it.
        calls.push_back("getInvoiceRejectionReasonList(" + textOf(subscriberId) + ")");
        co_return std::vector<InvoiceRejectionReason>{};
    }
    Task<void> onHoldInvoice(std::int32_t invoiceId, std::string glCode, FacadeGlCodes additionalGlCodes, std::string comment,
                             std::string categoryName) override {
        co_return note("onHoldInvoice", invoiceId, glCode, additionalGlCodes, comment, categoryName);
    }
    Task<void> rejectInvoice(std::int32_t invoiceId, bool isNotifyProvider, std::vector<std::string> additionalEmails,
                             std::string glCode, FacadeGlCodes additionalGlCodes, std::string comment, std::string categoryName,
                             std::optional<std::int32_t> rejectionReasonId) override {
        // Written out in full because a rejection has three parameters more than note() covers.
        calls.push_back("rejectInvoice(invoiceId=" + textOf(invoiceId) + ", isNotifyProvider=" + textOf(isNotifyProvider) +
                        ", additionalEmails=" + textOf(additionalEmails) + ", glCode=" + glCode +
                        ", additionalGlCodes=" + textOf(additionalGlCodes) + ", comment=" + comment +
                        ", categoryName=" + categoryName + ", rejectionReasonId=" + textOf(rejectionReasonId) + ")");
        co_return;
    }
    Task<void> returnInvoice(std::int32_t invoiceId, std::string glCode, FacadeGlCodes additionalGlCodes, std::string comment,
                             std::string categoryName) override {
        co_return note("returnInvoice", invoiceId, glCode, additionalGlCodes, comment, categoryName);
    }
    // The category comes before the code here, while the facade takes the code first. Both are
    // strings, so the compiler would accept a swap; the names in the noted text reveal it.
    Task<void> updateGlCode(std::int32_t invoiceId, std::string categoryName, std::string glCode,
                            FacadeGlCodes additionalGlCodes) override {
        calls.push_back("updateGlCode(invoiceId=" + textOf(invoiceId) + ", categoryName=" + categoryName +
                        ", glCode=" + glCode + ", additionalGlCodes=" + textOf(additionalGlCodes) + ")");
        co_return;
    }

private:
    // Several neighbouring arguments are strings, so each value is labelled with its parameter's
    // name. If the facade swapped comment and category, the text would read "comment=HVAC,
    // categoryName=ok" and the comparison would fail.
    void note(const char* operation, std::int32_t invoiceId, const std::string& glCode, const FacadeGlCodes& codes,
              const std::string& comment, const std::string& categoryName) {
        calls.push_back(std::string(operation) + "(invoiceId=" + textOf(invoiceId) + ", glCode=" + glCode +
                        ", additionalGlCodes=" + textOf(codes) + ", comment=" + comment +
                        ", categoryName=" + categoryName + ")");
    }
};

/// What one facade call handed to its callback.
struct UpdateAnswer {
    // A counter and not a flag, so a callback that is invoked twice can be noticed.
    int calls = 0;
    // Set by the test as soon as the facade call has returned; the callback reads it to work out
    // beforeReturn.
    bool returned = false;
    bool beforeReturn = false;
    std::optional<QoResult<Unit>> result;
    std::thread::id thread;
};

// The callback holds a reference, so the answer has to outlive every invocation. The tests keep it
// in scope until after drain().
QoCallback<Unit> intoUpdateAnswer(UpdateAnswer& answer) {
    return [&answer](QoResult<Unit> result) {
        ++answer.calls;
        // While the facade call is still running, returned is false, so a callback made from
        // inside it is recorded as coming too early.
        answer.beforeReturn = !answer.returned;
        answer.result = std::move(result);
        answer.thread = std::this_thread::get_id();
    };
}

// Pairs one facade call with the exact text the recording feature should note for it. The
// signed-out test reuses the calls and takes the text as a trace label.
struct FacadeOperation {
    std::string call;  // what the feature must have been asked
    std::function<void(QorInvoicesUpdateIntercator&, UpdateAnswer&)> start;
};

const InvoiceAdditionalGlCode kFacadeCode{.id = 4, .name = "Dept", .value = "9"};

// The argument values are chosen to tell similar inputs apart: std::nullopt codes print as null,
// while FacadeGlCodes{std::in_place} is a present, empty list and prints as []. Ids of 0 and -5
// and an empty bulk list are included to show that the facade forwards them unchanged.
std::vector<FacadeOperation> facadeOperations() {
    using F = QorInvoicesUpdateIntercator;
    const std::string code = textOf(kFacadeCode);
    // Shared by two entries: rejectInvoice, and rejectInvoiceWithReason without a reason, must
    // reach the feature as the same call with a null reason id.
    const std::string noReason =
        "rejectInvoice(invoiceId=7, isNotifyProvider=true, additionalEmails=[a@x.com], glCode=GL, "
        "additionalGlCodes=null, comment=no, categoryName=HVAC, rejectionReasonId=null)";
    return {
        {"approveInvoice(invoiceId=42, glCode=GL, additionalGlCodes=null, comment=ok, categoryName=HVAC)",
         [](F& f, UpdateAnswer& a) { f.approveInvoice(42, "GL", std::nullopt, "ok", "HVAC", intoUpdateAnswer(a)); }},
        {"returnInvoice(invoiceId=42, glCode=GL, additionalGlCodes=[" + code + "], comment=ok, categoryName=HVAC)",
         [](F& f, UpdateAnswer& a) { f.returnInvoice(42, "GL", FacadeGlCodes{{kFacadeCode}}, "ok", "HVAC", intoUpdateAnswer(a)); }},
        {"onHoldInvoice(invoiceId=0, glCode=GL, additionalGlCodes=[], comment=ok, categoryName=HVAC)",
         [](F& f, UpdateAnswer& a) { f.onHoldInvoice(0, "GL", FacadeGlCodes{std::in_place}, "ok", "HVAC", intoUpdateAnswer(a)); }},
        {noReason,
         [](F& f, UpdateAnswer& a) {
             f.rejectInvoice(7, true, {"a@x.com"}, "GL", std::nullopt, "no", "HVAC", intoUpdateAnswer(a));
         }},
        {noReason,
         [](F& f, UpdateAnswer& a) {
             // The first std::nullopt stands for the additional codes and the second for the
             // reason id.
             f.rejectInvoiceWithReason(7, true, {"a@x.com"}, "GL", std::nullopt, std::nullopt, "no", "HVAC",
                                       intoUpdateAnswer(a));
         }},
        {"rejectInvoice(invoiceId=7, isNotifyProvider=false, additionalEmails=[], glCode=GL, additionalGlCodes=null, "
         "comment=no, categoryName=HVAC, rejectionReasonId=3)",
         [](F& f, UpdateAnswer& a) {
             // With a reason given, the 3 must arrive as rejectionReasonId, which is the feature's
             // last parameter but sits in the middle of the facade's list.
             f.rejectInvoiceWithReason(7, false, {}, "GL", std::nullopt, 3, "no", "HVAC", intoUpdateAnswer(a));
         }},
        {"bulkApproveInvoices(invoiceIds=[], glCode=GL, comment=all, categoryName=HVAC)",
         [](F& f, UpdateAnswer& a) { f.bulkApproveInvoices({}, "GL", "all", "HVAC", intoUpdateAnswer(a)); }},
        {"updateGlCode(invoiceId=-5, categoryName=HVAC, glCode=GL-2, additionalGlCodes=null)",
         [](F& f, UpdateAnswer& a) { f.updateGlCode(-5, "GL-2", "HVAC", std::nullopt, intoUpdateAnswer(a)); }},
    };
}

TEST(InvoiceUpdateFacade, EachOperationReachesItsFeatureOperationWithEveryArgumentInItsPlace) {
    for (const FacadeOperation& op : facadeOperations()) {
        SCOPED_TRACE(op.call);
        // A new feature for each operation keeps the list of calls down to what this one operation
        // caused.
        auto feature = std::make_shared<RecordingInvoiceUpdate>();
        QorInvoicesUpdateIntercator facade(feature);
        UpdateAnswer answer;
        op.start(facade, answer);
        // Must follow the start directly, before the loop runs; set any later, a proper callback
        // would be counted as early.
        answer.returned = true;
        EXPECT_TRUE(feature->calls.empty()) << "nothing runs inside the call";
        // Waiting drives the loop until the callback arrives. It is fatal on failure because the
        // result is dereferenced below and would be empty without an answer.
        ASSERT_TRUE(runUntil([&] { return answer.calls > 0; }));
        // Lets work that is still queued finish before counting, so that a second callback or
        // feature call would show up.
        drain();
        EXPECT_EQ(feature->calls, std::vector<std::string>{op.call});
        EXPECT_EQ(answer.calls, 1);
        EXPECT_FALSE(answer.beforeReturn);
        // The test's own thread drives the loop, so the callback has to run on it.
        EXPECT_EQ(answer.thread, std::this_thread::get_id());
        ASSERT_TRUE(answer.result->isSuccess());
        // Success carries the unit object, whose text form is "kotlin.Unit"; checking the text
        // shows that a value is present and not null.
        EXPECT_EQ(textOf(answer.result->getOrNull()), "kotlin.Unit");
    }
}

TEST(InvoiceUpdateFacade, SignedOutEveryCallbackHoldsTheRefusalAndNothingIsSent) {
    // Signed out through the false argument. One root serves all the operations, so the request
    // check after the loop covers them together.
    InvoiceStatusRoot signedOut(false);
    QorInvoicesUpdateIntercator facade(signedOut.interactor);
    for (const FacadeOperation& op : facadeOperations()) {
        SCOPED_TRACE(op.call);
        UpdateAnswer answer;
        // The refusal has to arrive through the callback; an exception thrown out of the call
        // itself would bypass the caller's handling of results.
        EXPECT_NO_THROW(op.start(facade, answer));
        answer.returned = true;
        ASSERT_TRUE(runUntil([&] { return answer.calls > 0; }));
        drain();
        EXPECT_EQ(answer.calls, 1);
        ASSERT_TRUE(answer.result->isFailure());
        // Compared with the shared exception object, so the callback must hold this specific
        // refusal and not just some failure.
        EXPECT_EQ(answer.result->exceptionOrNull(), UserFeatureException::AuthorizedUserOnlyException::shared());
    }
    // Checked after every operation has been answered, so a request sent late by an earlier one
    // would still be seen.
    EXPECT_TRUE(signedOut.stack.server.requests().empty());
}

}  // namespace
}  // namespace qorsdk::test
