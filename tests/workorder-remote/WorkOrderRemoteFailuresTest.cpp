// Failures of the work-order remote data source: what the error mapping makes of them, the one
// failure turned into a result, answers that cannot be read, and where the address comes from.
#include <boost/asio/bind_cancellation_slot.hpp>
#include <boost/asio/cancellation_signal.hpp>

#include "ReaderFailure.h"
#include "WorkOrderRemoteFixture.h"
#include "data/core/remote/errors/HttpFailures.h"
#include "data/core/settings/SettingsKeys.h"
#include "domain/exceptions/CoreException.h"
#include "qorsdk/json/JsonException.h"

namespace qorsdk::test {
namespace {

using Response = CoreException::Network::Response;
using ServerError = CoreException::Network::ServerError;

// The same client reports one status as a value and the others as exceptions. A 404 gives an empty
// list here, while 400 and 403 surface as Response and 500 as ServerError, so the exemption must
// stay tied to 404 alone.
TEST_F(WorkOrderRemoteTest, ActivitiesOfAnUnknownWorkOrderAreNoneWhileOtherFailuresAreRaised) {
    answerJson("", 404);
    EXPECT_TRUE(runTask(dataSource->getWorkOrderActivities(42)).empty());

    // Two client errors next to 404 show that the empty list does not stand for the 4xx range. The
    // scripted status has to come back unchanged through httpCode().
    for (const int status : {400, 403}) {
        answerJson("", status);
        // The wrapper awaits the call and drops its list, which turns it into the Task<void> used
        // throughout these tests. The data source comes in as a parameter, so the coroutine frame
        // holds the reference and does not depend on the closure object.
        const auto failure = failureOf([](WorkOrderRemoteDataSource& ds) -> Task<void> {
            co_await ds.getWorkOrderActivities(42);
        }(*dataSource));
        const Response* response = failureAs<Response>(failure);
        // A failure of another type leaves the pointer null. ASSERT then leaves the test before
        // the next line dereferences it, and prints what was raised instead.
        ASSERT_NE(response, nullptr) << describeFailure(failure);
        EXPECT_EQ(response->httpCode(), status);
    }

    // A 500 is raised under a different type from the 4xx answers, and its number is read through
    // code(), not httpCode(). Code that catches only Response would miss it.
    answerJson("", 500);
    const auto failure = failureOf([](WorkOrderRemoteDataSource& ds) -> Task<void> {
        co_await ds.getWorkOrderActivities(42);
    }(*dataSource));
    const ServerError* serverError = failureAs<ServerError>(failure);
    ASSERT_NE(serverError, nullptr) << describeFailure(failure);
    EXPECT_EQ(serverError->code(), 500);
}

// The 404 that getWorkOrderActivities turns into an empty list is raised here. Moving that
// exemption into the shared mapping would break this test.
TEST_F(WorkOrderRemoteTest, AnUnknownWorkOrderIsANotFoundResponse) {
    answerJson("", 404);
    const auto failure = failureOf([](WorkOrderRemoteDataSource& ds) -> Task<void> {
        co_await ds.getWorkOrderById(42);
    }(*dataSource));
    const Response* response = failureAs<Response>(failure);
    ASSERT_NE(response, nullptr) << describeFailure(failure);
    EXPECT_EQ(response->httpCode(), 404);
}

TEST_F(WorkOrderRemoteTest, AnAnswerWithoutItsRequiredKeysFailsWithTheReadingFailure) {
    // The mapping passes the conversion failure, the reading failure its cause, through unchanged.
    answerJson("{}");
    // The scripted "{}" is a successful answer, so the failure comes from reading the body and not
    // from the status.
    const auto statuses = failureOf([](WorkOrderRemoteDataSource& ds) -> Task<void> {
        co_await ds.getWorkOrderStatusList(5, std::nullopt);
    }(*dataSource));
    ASSERT_NE(failureAs<json::MissingFieldException>(readerFailure(statuses)), nullptr) << describeFailure(statuses);
    // The message has to name the absent key. The type alone would also match if some other key
    // were reported missing.
    EXPECT_NE(describeFailure(readerFailure(statuses)).find("Items"), std::string::npos) << describeFailure(statuses);

    // The "{}" answer is still in force. The ids are a local of the coroutine, so they live in its
    // frame for as long as the awaited call runs.
    const auto feedbacks = failureOf([](WorkOrderRemoteDataSource& ds) -> Task<void> {
        std::vector<std::int32_t> ids{1};
        co_await ds.getFeedbacksByWorkOrderIds(ids);
    }(*dataSource));
    EXPECT_NE(failureAs<json::MissingFieldException>(readerFailure(feedbacks)), nullptr) << describeFailure(feedbacks);

    // The text null is valid JSON but holds no object to take a work order from, so the failure is
    // checked as a SerializationException rather than as a missing field.
    answerJson("null");
    const auto nullWorkOrder = failureOf([](WorkOrderRemoteDataSource& ds) -> Task<void> {
        co_await ds.getWorkOrderById(1);
    }(*dataSource));
    EXPECT_NE(failureAs<json::SerializationException>(readerFailure(nullWorkOrder)), nullptr) << describeFailure(nullWorkOrder);
}

// The counterpart of the missing-key test: the same "{}" that fails for the status list and the
// feedbacks is a complete answer for these five operations. Making one of their keys required
// would turn these empty values into exceptions.
TEST_F(WorkOrderRemoteTest, EmptyListsAndTextsWhereTheAnswerLeavesOptionalKeysOut) {
    answerJson("{}");
    EXPECT_EQ(runTask(dataSource->getCurrencyAlphabeticCode(2)), "");
    EXPECT_TRUE(runTask(dataSource->getPriorities(7)).empty());
    EXPECT_TRUE(runTask(dataSource->getWorkOrderActivities(1)).empty());
    std::vector<std::int32_t> ids{8};
    EXPECT_TRUE(runTask(dataSource->getLocationsForWorkOrders(ids)).empty());
    EXPECT_TRUE(runTask(dataSource->getFilteredWorkOrders(std::nullopt, {}, std::nullopt)).empty());
}

// Success is decided by the status alone for these calls. An empty body at 200, an empty one at
// 204 and an HTML page all end normally, although neither an empty text nor HTML would parse as
// JSON.
TEST_F(WorkOrderRemoteTest, AnswersWhoseBodyIsNotReadSucceedOnAnySuccessStatus) {
    answer(ScriptedReply::text("", 200));
    runTask(dataSource->pinNote(5, 9));
    answer(ScriptedReply::text("", 204));
    runTask(dataSource->unPinNote(5, 9));
    answer(ScriptedReply::text("<html>ok</html>", 200));
    // The two empty bodies would not reveal a reader that tolerates empty text, but this HTML body
    // would make a JSON reader fail.
    runTask(dataSource->updateNote(UpdateNoteParams{1, 2, "", "new", "old"}));

    // Leaving the body unread does not leave the status unchecked: a 403 on the same pin call is
    // still raised as a Response.
    answerJson("", 403);
    const auto failure = failureOf([](WorkOrderRemoteDataSource& ds) -> Task<void> { co_await ds.pinNote(5, 9); }(*dataSource));
    const Response* response = failureAs<Response>(failure);
    ASSERT_NE(response, nullptr) << describeFailure(failure);
    EXPECT_EQ(response->httpCode(), 403);
}

TEST_F(WorkOrderRemoteTest, TheBaseAddressIsReadAtEveryCall) {
    answerJson("[]");
    runTask(dataSource->getTrades());
    // A second server with its own address stands in for a changed setting. Its list holds one
    // trade with id 4 while the first server sends an empty one, so the result itself tells which
    // of them answered.
    LoopbackServer other;
    other.fallback([](const RecordedRequest&) { return ScriptedReply::json(R"([{"Id":4}])"); });
    // Only the setting changes. The data source is the object that already made a call, so an
    // address kept from that first call would show up below.
    stack.urlSettings->setQoAuthorizedUrl(other.baseUrl());

    const auto trades = runTask(dataSource->getTrades());
    ASSERT_EQ(trades.size(), 1u);
    EXPECT_EQ(trades[0].id, 4);
    // One request on each server is the proof. An address remembered from the first call would
    // give counts of 2 and 0.
    EXPECT_EQ(stack.server.count("/trades"), 1u);
    EXPECT_EQ(other.count("/trades"), 1u);
}

TEST_F(WorkOrderRemoteTest, WithoutABaseAddressEveryOperationFailsAsAFailedConnection) {
    // The key is removed from the store after the fixture has set it, so the data source exists
    // and the user is signed in, and only the address is absent.
    stack.store->remove(settings_keys::kQoAuthorizedUrl);
    // A readable answer stays scripted, so the failures below cannot come from a status or a body.
    answerJson("[]");

    const auto trades = failureOf([](WorkOrderRemoteDataSource& ds) -> Task<void> { co_await ds.getTrades(); }(*dataSource));
    EXPECT_NE(failureAs<CoreException::Network::NetworkConnection>(trades), nullptr) << describeFailure(trades);
    const auto currency = failureOf([](WorkOrderRemoteDataSource& ds) -> Task<void> {
        co_await ds.getCurrencyAlphabeticCode(2);
    }(*dataSource));
    EXPECT_NE(failureAs<CoreException::Network::NetworkConnection>(currency), nullptr) << describeFailure(currency);

    // The result form hands the failure back as a value, so runTask returns normally and the
    // exception is taken out of the result. The two calls above raise the same type instead.
    const auto upload = runTask(dataSource->uploadWorkOrderAttachment(
        CommonAttachmentData{.fileName = "a.png", .mimeType = "image/png", .fileData = {1}}));
    ASSERT_TRUE(upload.isFailure());
    EXPECT_NE(failureAs<CoreException::Network::NetworkConnection>(upload.exceptionOrNull()), nullptr);
    const auto listing = runTask(dataSource->getWorkOrderAttachmentsInfoResult(3));
    ASSERT_TRUE(listing.isFailure());
    EXPECT_NE(failureAs<CoreException::Network::NetworkConnection>(listing.exceptionOrNull()), nullptr);

    // The failure has to occur before anything is sent, so the server must not have seen a single
    // request from the four calls.
    EXPECT_TRUE(stack.server.requests().empty());
}

TEST_F(WorkOrderRemoteTest, TheResultFormsPassCancellationThrough) {
    // The server holds every answer until the test ends: the calling task is cancelled while
    // its transfer is in flight, however long the loop takes to get there.
    const auto held = std::make_shared<AnswerGate>();
    ScriptedReply slow = ScriptedReply::json(R"({"value":[]})");
    slow.heldBy = held;
    answer(slow);

    // Pass 0 cancels the attachment listing and pass 1 the upload. Both meet the same held answer.
    for (int which = 0; which < 2; ++which) {
        SCOPED_TRACE(which);
        // The outer optional stays empty while the task runs. Once it is set, a null exception_ptr
        // means a normal end and any other value holds what was raised.
        std::optional<std::exception_ptr> outcome;
        boost::asio::cancellation_signal cancel;
        // The task outlives this statement, and with it the temporary closure. That is why the
        // data source and the pass number are parameters, which the coroutine frame keeps, and not
        // captures, which would dangle once the loop resumes the task.
        auto task = [](WorkOrderRemoteDataSourceImpl& ds, int which) -> Task<void> {
            CommonAttachmentData file;
            file.fileName = "a";
            file.mimeType = "a/b";
            if (which == 0)
                co_await ds.getWorkOrderAttachmentsInfoResult(1);
            else
                co_await ds.uploadWorkOrderAttachment(file);
        }(*dataSource, which);
        launch(MainLoop::instance().executor(), std::move(task),
               boost::asio::bind_cancellation_slot(cancel.slot(), [&](std::exception_ptr e) { outcome = e; }));
        // Requests of the earlier pass stay recorded, so the wait is for one more than the present
        // count. On pass 1 the first request is already there, and a plain test for a non-empty
        // list would be true too early.
        const auto before = stack.server.requests().size();
        ASSERT_TRUE(runUntil([&] { return stack.server.requests().size() > before; }));
        // Emitted only after the server has seen the request, so the cancellation meets a transfer
        // that is waiting for its reply.
        cancel.emit(boost::asio::cancellation_type::terminal);
        ASSERT_TRUE(runUntil([&] { return outcome.has_value(); }));
        // A result form that wrapped the cancellation in a failure value would end normally and
        // leave a null pointer here, which is the mistake this test exists to catch.
        ASSERT_TRUE(*outcome) << "the task ended normally";
        EXPECT_TRUE(isCancellation(*outcome)) << describeFailure(*outcome);
    }
    // Opened after both passes, so neither task can have ended because its answer arrived.
    held->open();
}

}  // namespace
}  // namespace qorsdk::test
