// The update information of an invoice: the default GL code and the additional codes asked
// together, the default code first, and the first failure ending the call with no partial
// result while the other request is cancelled.
#include <gtest/gtest.h>

#include <optional>

#include "InvoiceInfoFixture.h"
#include "domain/exceptions/CoreException.h"
#include "qorsdk/api/exceptions/SdkException.h"

// Everything of this file lives in a namespace of its own: the build compiles several
// test files as one unit.
namespace invoice_update_info_test {

namespace {

using qorsdk::InvoiceUpdateInfo;
using qorsdk::test::AnswerGate;
using qorsdk::test::InvoiceInfoRoot;
using qorsdk::test::ScriptedReply;

constexpr const char* kUpdateInfoDefaultPath = "/invoices/42/defaultApprovalCode";
constexpr const char* kUpdateInfoAdditionalPath = "/invoices/42/AdditionalApprovalCodes";

class InvoiceUpdateInfoCalls : public ::testing::Test {
protected:
    /// Serves both addresses, each answer held by `gate` when one is given.
    void serveBoth(ScriptedReply defaultCode, ScriptedReply additionalCodes, std::shared_ptr<AnswerGate> gate) {
        defaultCode.heldBy = gate;
        additionalCodes.heldBy = gate;
        root.serve("GET", kUpdateInfoDefaultPath, defaultCode);
        root.serve("GET", kUpdateInfoAdditionalPath, additionalCodes);
    }

    /// Starts the use case for invoice 42; its outcome lands in `outcome`.
    void start() {
        qorsdk::launch(qorsdk::MainLoop::instance().executor(),
                       [](InvoiceInfoRoot* r, std::optional<InvoiceUpdateInfo>* out) -> qorsdk::Task<void> {
                           std::pair<std::int32_t, std::string> params{42, "Repair"};
                           out->emplace(co_await r->updatingInfo->invoke(std::move(params)));
                       }(&root, &value),
                       [this](std::exception_ptr e) { outcome = e; });
    }

    bool bothArrived() const {
        return root.stack.server.count(kUpdateInfoDefaultPath) == 1 && root.stack.server.count(kUpdateInfoAdditionalPath) == 1;
    }

    InvoiceInfoRoot root;
    std::optional<InvoiceUpdateInfo> value;
    std::optional<std::exception_ptr> outcome;
};

TEST_F(InvoiceUpdateInfoCalls, BothRequestsAreUnderWayBeforeEitherIsAnsweredTheDefaultCodeFirst) {
    const auto gate = std::make_shared<AnswerGate>();
    serveBoth(ScriptedReply::json(R"("6100")"), ScriptedReply::json(R"([{"SetupId":11,"Header":"Cost Center","Value":"CC"}])"),
              gate);
    start();
    const bool both = qorsdk::test::runUntil([&] { return bothArrived(); }, std::chrono::seconds(30));
    gate->open();
    EXPECT_TRUE(both) << "one request waited for the other's answer";
    ASSERT_TRUE(qorsdk::test::runUntil([&] { return outcome.has_value(); }, std::chrono::seconds(30)));
    EXPECT_EQ(*outcome, nullptr);
    EXPECT_EQ(value, (InvoiceUpdateInfo{"6100", {{11, "Cost Center", "CC"}}}));
    EXPECT_EQ(root.startedPaths(), (std::vector<std::string>{"/invoices/42/defaultApprovalCode?category=Repair",
                                                            "/invoices/42/AdditionalApprovalCodes?category=Repair"}));
}

TEST_F(InvoiceUpdateInfoCalls, NoAdditionalCodesGiveTheDefaultCodeWithAnEmptyList) {
    serveBoth(ScriptedReply::json(R"("6100")"), ScriptedReply::json("[]"), nullptr);
    EXPECT_EQ(qorsdk::test::runTask(root.updatingInfo->invoke({42, ""})), (InvoiceUpdateInfo{"6100", {}}));
}

TEST_F(InvoiceUpdateInfoCalls, EitherFailureEndsTheCallUnchangedAndCancelsTheOtherTransfer) {
    // Each request fails in turn while the other one, already at the service, is never answered
    // before the call has ended: the call cannot have waited for it.
    for (const bool defaultFails : {true, false}) {
        SCOPED_TRACE(defaultFails ? "default code fails" : "additional codes fail");
        InvoiceInfoRoot fresh;
        const auto failing = std::make_shared<AnswerGate>();
        const auto neverBeforeTheEnd = std::make_shared<AnswerGate>();
        ScriptedReply refusal = ScriptedReply::json(R"({"errorMessage":"down"})", 500);
        refusal.heldBy = failing;
        ScriptedReply success = defaultFails ? ScriptedReply::json("[]") : ScriptedReply::json(R"("6100")");
        success.heldBy = neverBeforeTheEnd;
        fresh.serve("GET", defaultFails ? kUpdateInfoDefaultPath : kUpdateInfoAdditionalPath, refusal);
        fresh.serve("GET", defaultFails ? kUpdateInfoAdditionalPath : kUpdateInfoDefaultPath, success);

        std::optional<std::exception_ptr> ended;
        qorsdk::launch(qorsdk::MainLoop::instance().executor(),
                       qorsdk::test::discardValueOf(fresh.updatingInfo->invoke({42, "Repair"})),
                       [&](std::exception_ptr e) { ended = e; });
        const bool both = qorsdk::test::runUntil([&] {
            return fresh.stack.server.count(kUpdateInfoDefaultPath) == 1 &&
                   fresh.stack.server.count(kUpdateInfoAdditionalPath) == 1;
        }, std::chrono::seconds(30));
        EXPECT_TRUE(both);
        failing->open();
        const bool endedFirst = qorsdk::test::runUntil([&] { return ended.has_value(); }, std::chrono::seconds(30));
        neverBeforeTheEnd->open();
        ASSERT_TRUE(endedFirst) << "the call waited for the other answer";
        ASSERT_NE(*ended, nullptr) << "no partial result";
        const auto* serverError = qorsdk::test::failureAs<qorsdk::CoreException::Network::ServerError>(*ended);
        ASSERT_NE(serverError, nullptr) << "raised unchanged, neither mapped nor a cancellation";
    }
}

TEST_F(InvoiceUpdateInfoCalls, TheInteractorRaisesAFailureOfEitherAsThePublicError) {
    serveBoth(ScriptedReply::json(R"("6100")"), ScriptedReply::json(R"({"errorMessage":"down"})", 503), nullptr);
    const auto failure = qorsdk::test::failureOf(qorsdk::test::discardValueOf(root.info->getUpdateInfo(42, "Repair")));
    EXPECT_NE(qorsdk::test::failureAs<qorsdk::SdkException::NetworkException>(failure), nullptr);
    EXPECT_EQ(qorsdk::test::failureAs<qorsdk::CoreException>(failure), nullptr);
}

}  // namespace

}  // namespace invoice_update_info_test
