// Failures of the site-audit remote data source: what the error mapping makes of them, which
// operations return them and which raise them, cancellation, and answers without a body.
#include <boost/asio/bind_cancellation_slot.hpp>
#include <boost/asio/cancellation_signal.hpp>

#include "ReaderFailure.h"
#include "SiteAuditRemoteFixture.h"
#include "data/core/settings/SettingsKeys.h"
#include "domain/exceptions/CoreException.h"
#include "qorsdk/json/JsonException.h"

namespace qorsdk::test {
namespace {

using Response = CoreException::Network::Response;
using ServerError = CoreException::Network::ServerError;

/// Runs one operation and hands back its failure: the one it raised, or the one in its failed
/// result. `returned` tells which; an operation that succeeded gives null.
using Probe = std::function<Task<void>(SiteAuditRemoteDataSource&, std::exception_ptr*, bool*)>;

// Sets the flag for a successful result too, where the failure is null. The flag thus says that
// the operation gave back a result, not that it failed.
template <class T>
void keepFailure(const Result<T>& result, std::exception_ptr* failure, bool* returned) {
    *returned = true;
    *failure = result.exceptionOrNull();
}

// The name does more than label messages: returnsFailures and the skipping in the conversion test
// compare it, so renaming an entry changes what is expected of it.
struct Operation {
    const char* name;
    Probe probe;
};

// The table is built on the first call and then shared, so the returned reference stays valid. A
// new operation added here is taken up by each test that loops over the table.
const std::vector<Operation>& operations() {
    // The first three entries pass their result to keepFailure. The others ignore both pointers
    // and let the exception leave the coroutine, which is how run tells the two kinds apart.
    static const std::vector<Operation> all = {
        {"upload",
         [](SiteAuditRemoteDataSource& ds, std::exception_ptr* f, bool* r) -> Task<void> {
             // A local of the coroutine, so it lives across the co_await until the upload has
             // ended. The audits of the posting entries are held the same way.
             CommonAttachmentData file{.fileName = "a.png", .mimeType = "image/png", .fileData = {1}};
             keepFailure(co_await ds.uploadAuditAttachment(file), f, r);
         }},
        {"thumbnail",
         [](SiteAuditRemoteDataSource& ds, std::exception_ptr* f, bool* r) -> Task<void> {
             keepFailure(co_await ds.getCommentAttachmentThumbnail(1, 2, "a"), f, r);
         }},
        {"full size",
         [](SiteAuditRemoteDataSource& ds, std::exception_ptr* f, bool* r) -> Task<void> {
             keepFailure(co_await ds.getCommentAttachmentFullSize(1, 2, "a"), f, r);
         }},
        {"attachment links", [](SiteAuditRemoteDataSource& ds, std::exception_ptr*, bool*) -> Task<void> { co_await ds.getCommentAttachments(1); }},
        {"new audit", [](SiteAuditRemoteDataSource& ds, std::exception_ptr*, bool*) -> Task<void> { co_await ds.getAuditInfo(1, 2, ""); }},
        {"open audit", [](SiteAuditRemoteDataSource& ds, std::exception_ptr*, bool*) -> Task<void> { co_await ds.getOpenAuditById(1); }},
        {"completed audit",
         [](SiteAuditRemoteDataSource& ds, std::exception_ptr*, bool*) -> Task<void> { co_await ds.getCompletedAuditById(1, true); }},
        {"statistic item", [](SiteAuditRemoteDataSource& ds, std::exception_ptr*, bool*) -> Task<void> { co_await ds.getStatisticItemById(1); }},
        {"post", [](SiteAuditRemoteDataSource& ds, std::exception_ptr*, bool*) -> Task<void> {
             remote::PostAuditParamsRemote audit;
             co_await ds.postAudit(audit);
         }},
        {"update completed",
         [](SiteAuditRemoteDataSource& ds, std::exception_ptr*, bool*) -> Task<void> {
             remote::PostAuditParamsRemote audit;
             co_await ds.updateCompletedAudit(audit);
         }},
        {"create open", [](SiteAuditRemoteDataSource& ds, std::exception_ptr*, bool*) -> Task<void> {
             remote::PostAuditParamsRemote audit;
             co_await ds.createOpenAudit(audit);
         }},
        {"update open", [](SiteAuditRemoteDataSource& ds, std::exception_ptr*, bool*) -> Task<void> {
             remote::PostAuditParamsRemote audit;
             co_await ds.updateOpenAudit(audit);
         }},
        {"check", [](SiteAuditRemoteDataSource& ds, std::exception_ptr*, bool*) -> Task<void> { co_await ds.isAuditCanBeCreated(1, 2); }},
        {"delete open", [](SiteAuditRemoteDataSource& ds, std::exception_ptr*, bool*) -> Task<void> { co_await ds.deleteOpenAudit(1); }},
        {"template types",
         [](SiteAuditRemoteDataSource& ds, std::exception_ptr*, bool*) -> Task<void> { co_await ds.getAuditInfoTemplates(1); }},
        {"check-list templates",
         [](SiteAuditRemoteDataSource& ds, std::exception_ptr*, bool*) -> Task<void> { co_await ds.getAuditCheckListTemplates(1); }},
        {"check-item templates",
         [](SiteAuditRemoteDataSource& ds, std::exception_ptr*, bool*) -> Task<void> { co_await ds.getAuditCheckItemTemplates(1, 2); }},
        {"filtered",
         [](SiteAuditRemoteDataSource& ds, std::exception_ptr*, bool*) -> Task<void> { co_await ds.getFilteredAudits("x", 1, 0); }},
        {"completed list",
         [](SiteAuditRemoteDataSource& ds, std::exception_ptr*, bool*) -> Task<void> { co_await ds.getCompletedAuditInfo(30); }},
    };
    return all;
}

// The three operations whose failures come back in a result.
bool returnsFailures(const std::string& name) { return name == "upload" || name == "thumbnail" || name == "full size"; }

// A raised failure has returned as false and a failure from a result has it as true. With no
// failure at all, the pointer is null.
struct Outcome {
    std::exception_ptr failure;
    bool returned = false;
};

// Brings both kinds of failure into one form. An exception is stored in the same member a failed
// result would fill, but the flag stays false because keepFailure was not reached.
Outcome run(SiteAuditRemoteDataSource& ds, const Operation& operation) {
    Outcome outcome;
    try {
        runTask(operation.probe(ds, &outcome.failure, &outcome.returned));
    } catch (...) {
        outcome.failure = std::current_exception();
    }
    return outcome;
}

// Uses one status from each class of error: 404 has to become a Response that keeps its code, and
// 503 a ServerError. How the failure is delivered depends on the operation, not on the status.
TEST_F(SiteAuditRemoteTest, StatusFailuresAreMappedOnceAndReturnedOrRaisedAsEachOperationSays) {
    for (const int status : {404, 503}) {
        answer(ScriptedReply::json(R"({"errorCode":7,"errorMessage":"nope"})", status));
        for (const Operation& operation : operations()) {
            SCOPED_TRACE(std::string(operation.name) + " " + std::to_string(status));
            // Starts the request count again for each operation while the answer set above stays
            // in force.
            stack.server.clear();
            const Outcome outcome = run(*dataSource, operation);
            // Comes first because the checks below examine the failure and would only give
            // confusing messages for a call that succeeded.
            ASSERT_TRUE(outcome.failure) << "the call did not fail";
            EXPECT_EQ(outcome.returned, returnsFailures(operation.name)) << describeFailure(outcome.failure);
            if (status == 404) {
                const Response* response = failureAs<Response>(outcome.failure);
                ASSERT_NE(response, nullptr) << describeFailure(outcome.failure);
                EXPECT_EQ(response->httpCode(), 404);
            } else {
                const ServerError* serverError = failureAs<ServerError>(outcome.failure);
                ASSERT_NE(serverError, nullptr) << describeFailure(outcome.failure);
                EXPECT_EQ(serverError->code(), 503);
            }
            // Holds for 503 as well, where a repeat might seem reasonable. For the posting
            // operations a repeat could store an audit twice.
            EXPECT_EQ(stack.server.requests().size(), 1u) << "never repeated";
        }
    }
}

TEST_F(SiteAuditRemoteTest, AnAnswerTheModelCannotReadFailsAsAConversionOfTheReadersFailureMappedOnce) {
    // JSON null is no value of any model; the downloads read any body, and deleting reads none.
    answerJson("null");
    for (const Operation& operation : operations()) {
        const std::string name = operation.name;
        // These operations have no model to read the body into, so null is not an error for them.
        if (name == "thumbnail" || name == "full size" || name == "delete open") continue;
        SCOPED_TRACE(name);
        stack.server.clear();
        // Counts the connection checks made for this operation alone. The mapping makes one check
        // each time it runs, so a failure that went through it twice would give 2.
        connectionChecks->store(0);
        const Outcome outcome = run(*dataSource, operation);
        ASSERT_TRUE(outcome.failure) << "the call did not fail";
        EXPECT_EQ(outcome.returned, returnsFailures(name));
        // The reader's own exception is found inside the mapped one, so the cause is still there
        // for whoever reads the error.
        EXPECT_NE(failureAs<json::SerializationException>(readerFailure(outcome.failure)), nullptr)
            << describeFailure(outcome.failure);
        EXPECT_EQ(connectionChecks->load(), 1) << "mapped exactly once";
        EXPECT_EQ(stack.server.requests().size(), 1u);
    }

    // A required key missing: "Saved" of the posting answer.
    answerJson("{}");
    // The lambda captures nothing and takes the data source as a parameter, so the coroutine does
    // not depend on the lambda object while it is suspended.
    const auto missing = failureOf([](SiteAuditRemoteDataSource& ds) -> Task<void> {
             remote::PostAuditParamsRemote audit;
             co_await ds.postAudit(audit);
         }(*dataSource));
    const auto* missingField = failureAs<json::MissingFieldException>(readerFailure(missing));
    ASSERT_NE(missingField, nullptr) << describeFailure(missing);
    // The text must name the missing key, so that a log entry tells which part of the answer was
    // wrong.
    EXPECT_NE(describeFailure(readerFailure(missing)).find("Saved"), std::string::npos) << describeFailure(missing);
}

// The base address is read from the settings. Without it a request has no target, and each
// operation must fail before it reaches the network, still in its own way of returning or raising.
TEST_F(SiteAuditRemoteTest, WithoutABaseAddressNothingIsSentAndTheFailureIsALostConnection) {
    stack.store->remove(settings_keys::kQoAuthorizedUrl);
    answerJson("[]");
    for (const Operation& operation : operations()) {
        SCOPED_TRACE(operation.name);
        const Outcome outcome = run(*dataSource, operation);
        EXPECT_EQ(outcome.returned, returnsFailures(operation.name));
        EXPECT_NE(failureAs<CoreException::Network::NetworkConnection>(outcome.failure), nullptr) << describeFailure(outcome.failure);
    }
    EXPECT_TRUE(stack.server.requests().empty());
}

// The three operations that normally put failures into a result must not do so with a
// cancellation. Otherwise the caller would take a cancelled task for one that had ended normally.
TEST_F(SiteAuditRemoteTest, ACancelledUploadOrDownloadRaisesTheCancellation) {
    auto gate = std::make_shared<AnswerGate>();
    ScriptedReply held = ScriptedReply::json("[]");
    // The answer is held, so the operation cannot finish on its own before the cancellation
    // arrives.
    held.heldBy = gate;
    answer(held);
    for (const Operation& operation : operations()) {
        if (!returnsFailures(operation.name)) continue;
        SCOPED_TRACE(operation.name);
        std::optional<std::exception_ptr> ended;
        std::exception_ptr returnedFailure;
        bool returned = false;
        boost::asio::cancellation_signal cancel;
        // The probe and the handler write to locals of this loop pass. That is why the pass waits
        // for the task to end before it leaves the scope.
        launch(MainLoop::instance().executor(), operation.probe(*dataSource, &returnedFailure, &returned),
               boost::asio::bind_cancellation_slot(cancel.slot(), [&](std::exception_ptr e) { ended = e; }));
        // The recorded requests are not cleared between operations, so the new one is recognised
        // by the number growing. Cancelling only after that makes sure a request is really under
        // way.
        const auto before = stack.server.requests().size();
        ASSERT_TRUE(runUntil([&] { return stack.server.requests().size() > before; }));
        cancel.emit(boost::asio::cancellation_type::terminal);
        ASSERT_TRUE(runUntil([&] { return ended.has_value(); }));
        // If keepFailure had run, the cancellation would have come back as a result and the flag
        // would be true.
        EXPECT_FALSE(returned) << describeFailure(returnedFailure);
        ASSERT_TRUE(*ended) << "the task ended normally";
        EXPECT_TRUE(isCancellation(*ended)) << describeFailure(*ended);
    }
    // Opened only after the last operation, since all of them share the one held answer.
    gate->open();
}

TEST_F(SiteAuditRemoteTest, DownloadsCarryTheBodyBytesAndTheNameAskedFor) {
    // The length is given because the bytes contain a zero. Built from the literal alone, the
    // string would end after four bytes and lose the last two.
    answer(ScriptedReply::text(std::string("\x89PNG\0\xFF", 6)));
    const auto thumbnail = runTask(dataSource->getCommentAttachmentThumbnail(12, 34, "door.png"));
    ASSERT_TRUE(thumbnail.isSuccess()) << describeFailure(thumbnail.exceptionOrNull());
    // The id is the second argument, 34, and the name is the one passed in, as the reply gives
    // neither. Bytes above 0x7F must arrive unchanged.
    EXPECT_EQ(*thumbnail.getOrNull(), (AttachmentBodyData{.attachmentServerId = 34, .fileName = "door.png",
                                                          .fileData = {0x89, 'P', 'N', 'G', 0x00, 0xFF}}));

    // An empty body is a file of no bytes, not a failure. The id and the name are filled in as
    // usual.
    answer(ScriptedReply::text("", 200));
    const auto empty = runTask(dataSource->getCommentAttachmentFullSize(12, 35, "empty.bin"));
    ASSERT_TRUE(empty.isSuccess()) << describeFailure(empty.exceptionOrNull());
    EXPECT_EQ(*empty.getOrNull(), (AttachmentBodyData{.attachmentServerId = 35, .fileName = "empty.bin", .fileData = {}}));
}

TEST_F(SiteAuditRemoteTest, DeletingAnOpenAuditSucceedsOnAnySuccessStatusWhateverTheBody) {
    // Neither body is JSON: one is empty with status 204, the other is HTML with 200. A delete
    // that tried to decode its answer would raise here and end the test.
    for (const ScriptedReply& reply : {ScriptedReply::text("", 204), ScriptedReply::text("<html>ok</html>", 200)}) {
        answer(reply);
        runTask(dataSource->deleteOpenAudit(5));
    }
    EXPECT_EQ(stack.server.requests().size(), 2u);
}

}  // namespace
}  // namespace qorsdk::test
