// The comment and attachment operations of the site-audit interactor over recording stand-ins:
// the sign-in check before anything else, the author's name and the check-item date stamp of
// the adds, the arguments each operation hands on, and the public errors of every failure,
// those of single uploaded files and failed downloads included.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "SiteAuditInteractor2Fakes.h"
#include "domain/exceptions/CoreException.h"
#include "qorsdk/api/exceptions/SdkException.h"
#include "qorsdk/api/exceptions/SiteAuditException.h"

namespace qorsdk::test::sa2 {

namespace {

using NotSignedIn = UserFeatureException::AuthorizedUserOnlyException;
using NotAllUploaded = SiteAuditException::SiteAuditNotAllAttachmentsUploaded;

// The content is the same three bytes for every name, so files in these tests differ by name only.
AuditAttachment file(const std::string& name) { return AuditAttachment{.fileName = name, .fileData = {1, 2, 3}}; }
CommentAttachment uploaded(const std::string& name) {
    return CommentAttachment{.serverId = 0, .fileName = name, .remoteName = "r-" + name};
}
// The internal form of a server failure. The interactor is expected to turn it into a
// ResponseException with the same status.
std::exception_ptr serverError(std::int32_t code) {
    return std::make_exception_ptr(CoreException::Network::ServerError(code, std::nullopt, "boom"));
}

class SiteAuditCommentsTest : public ::testing::Test {
protected:
    // Runs a task to its end and hands back its value. A failure is raised out of it, so a plain
    // run() in a test also asserts that the operation succeeded.
    template <class T>
    T run(Task<T> task) {
        return runTask(std::move(task));
    }
    void run(Task<void> task) { runTask(std::move(task)); }
    // Returns the log itself and not a copy, so calls().clear() really empties it between the
    // steps of a test.
    std::vector<std::string>& calls() { return s.log->calls; }

    StandIns s;
    // Bound to the interactor inside s, so it has to stay declared after s, which is initialised
    // first.
    SiteAuditInteractor& interactor = *s.interactor;
};

// With nobody signed in, each listed operation must fail before it reads the user, stamps a date
// or reaches the repository.
TEST_F(SiteAuditCommentsTest, SignedOutEveryOperationFailsWithTheSharedRefusalAndCallsNothing) {
    s.user->signedIn = false;
    SiteAuditInteractor& i = interactor;
    // The operations return different types, so each is wrapped in a function that reduces it to
    // its failure, and one loop can check them all. The list is kept by hand: a new operation is
    // covered only once it gets an entry here.
    const std::vector<std::pair<std::string, std::function<std::exception_ptr()>>> operations = {
        {"addComment", [&] { return failureOf(i.addComment("ci", "t", true, "d", {file("a.jpg")}, 1)); }},
        {"addCommentWithUploadedAttachments",
         [&] { return failureOf(i.addCommentWithUploadedAttachments("ci", "t", true, "d", {uploaded("a.jpg")})); }},
        {"addCommentWithoutUploadedAttachments",
         [&] { return failureOf(i.addCommentWithoutUploadedAttachments("ci", "t", true, "d", {file("a.jpg")})); }},
        {"updateComment", [&] { return failureOf(i.updateComment(7, "t", true, {}, 1)); }},
        {"updateCommentWithExceptions", [&] { return failureOf(i.updateCommentWithExceptions(7, "t", true, {}, 1)); }},
        {"updateCommentWithLocalAttachments",
         [&] { return failureOf(i.updateCommentWithLocalAttachments(7, "t", true, {}, 1)); }},
        {"updateCommentWithUploadedAttachments",
         [&] { return failureOf(i.updateCommentWithUploadedAttachments(7, "t", true, "d", {}, true)); }},
        {"updateLocalComment", [&] { return failureOf(i.updateLocalComment(7, "t", true, {})); }},
        {"updateLocalCommentAttachments",
         [&] { return failureOf(i.updateLocalCommentAttachments(7, {}, true, true)); }},
        {"updateLocalCommentAttachment",
         [&] { return failureOf(i.updateLocalCommentAttachment(7, uploaded("a.jpg"), true)); }},
        {"deleteComment", [&] { return failureOf(i.deleteComment(7)); }},
        {"subscribeOnCheckItemComments", [&] { return failureOf(i.subscribeOnCheckItemComments("ci")); }},
        {"subscribeOnAllComments", [&] { return failureOf(i.subscribeOnAllComments()); }},
        {"subscribeOnCommentAttachments", [&] { return failureOf(i.subscribeOnCommentAttachments()); }},
        {"subscribeOnCommentAttachmentsByCommentId",
         [&] { return failureOf(i.subscribeOnCommentAttachmentsByCommentId(7)); }},
        {"uploadAttachmentsForComment", [&] { return failureOf(i.uploadAttachmentsForComment({file("a.jpg")}, 1)); }},
        {"uploadAttachmentForComment", [&] { return failureOf(i.uploadAttachmentForComment(file("a.jpg"))); }},
        {"uploadAndUpdateAttachmentForComment",
         [&] { return failureOf(i.uploadAndUpdateAttachmentForComment(7, file("a.jpg"))); }},
        {"uploadAttachmentsForWorkOrderTemplate",
         [&] { return failureOf(i.uploadAttachmentsForWorkOrderTemplate({file("a.jpg")}, 1)); }},
        {"uploadAttachmentForWorkOrderTemplate",
         [&] { return failureOf(i.uploadAttachmentForWorkOrderTemplate(file("a.jpg"))); }},
        {"deleteAttachment", [&] { return failureOf(i.deleteAttachment(3)); }},
        {"deleteAttachmentForCommentByFileName",
         [&] { return failureOf(i.deleteAttachmentForCommentByFileName("a")); }},
        {"deleteAttachmentForWorkOrderTemplateByFileName",
         [&] { return failureOf(i.deleteAttachmentForWorkOrderTemplateByFileName("a")); }},
        {"getCommentAttachmentThumbnail", [&] { return failureOf(i.getCommentAttachmentThumbnail(7, 3, "a")); }},
        {"getCommentAttachmentFullSize", [&] { return failureOf(i.getCommentAttachmentFullSize(7, 3, "a")); }},
        {"getCommentAttachments", [&] { return failureOf(i.getCommentAttachments(7)); }},
        {"getWorkOrderAttachmentsInfo", [&] { return failureOf(i.getWorkOrderAttachmentsInfo(9)); }},
    };
    for (const auto& [name, operation] : operations) {
        // Raised, also by the operations whose result is a standard result: the very shared refusal.
        EXPECT_EQ(operation(), NotSignedIn::shared()) << name;
        // The sign-in check itself leaves no entry in the log, so an empty log means that not even
        // the profile was read.
        EXPECT_TRUE(calls().empty()) << name << " called " << testing::PrintToString(calls());
        // Keeps a call made by one operation from being blamed on the ones after it.
        calls().clear();
    }
}

// Each add makes three calls in a fixed order: read the profile for the author's name, stamp the
// check item with the comment's date, write the comment. For the first add these are getUser,
// updateCheckItemDate(ci, 2024-05-02), and addComment with "Ann Auditor" placed after the date.
TEST_F(SiteAuditCommentsTest, AnAddReadsTheAuthorThenStampsTheCheckItemThenWritesTheComment) {
    const UploadCommentInfo added = run(interactor.addComment("ci", "Leak", true, "2024-05-02", {file("a.jpg")}, 3));
    EXPECT_EQ(added, (UploadCommentInfo{31, {file("a.jpg")}}));
    // A comment without text is allowed; the absent text is handed on as such and shows as null in
    // the log.
    run(interactor.addCommentWithUploadedAttachments("ci", std::nullopt, false, "d2", {uploaded("b.jpg")}));
    const UploadCommentInfo kept =
        run(interactor.addCommentWithoutUploadedAttachments("ci", "Wet", false, "d3", {file("c.jpg"), file("d.jpg")}));
    EXPECT_EQ(kept, (UploadCommentInfo{32, {file("c.jpg"), file("d.jpg")}})) << "the files given, in their order";

    // The log is compared as a whole, so an additional call or a changed order fails as much as a
    // wrong argument.
    EXPECT_EQ(calls(), (std::vector<std::string>{
                           "getUser()",
                           "updateCheckItemDate(ci, 2024-05-02)",
                           "addComment(ci, Leak, true, 2024-05-02, Ann Auditor, [a.jpg], 3)",
                           "getUser()",
                           "updateCheckItemDate(ci, d2)",
                           "addCommentWithUploadedAttachments(ci, null, false, d2, Ann Auditor, [b.jpg])",
                           "getUser()",
                           "updateCheckItemDate(ci, d3)",
                           "addCommentWithoutUploadedAttachments(ci, Wet, false, d3, Ann Auditor, [c.jpg, d.jpg])",
                       }));
}

TEST_F(SiteAuditCommentsTest, WithoutAStoredProfileOrAFullNameTheAuthorIsEmptyAndNothingWaits) {
    // The first case has no stored profile at all, the second one a profile with nothing but an
    // id. Both must give an empty author, seen in the log as the gap between the two commas after
    // the date, and neither may stop the comment from being written.
    s.user->profile.reset();
    runTask(interactor.addComment("ci", "t", true, "d", {}, 1));
    s.user->profile = User{.id = 42};
    runTask(interactor.addCommentWithoutUploadedAttachments("ci", "t", true, "d", {}));
    EXPECT_EQ(s.log->of("addComment"), (std::vector<std::string>{"addComment(ci, t, true, d, , [], 1)"}));
    EXPECT_EQ(s.log->of("addCommentWithoutUploadedAttachments"),
              (std::vector<std::string>{"addCommentWithoutUploadedAttachments(ci, t, true, d, , [])"}));
    EXPECT_TRUE(s.log->of("subscribeUser").empty()) << "the profile stream is never asked for";
}

// The three steps of an add are not undone as a unit. Each part lets a later or earlier step fail
// and checks what was already written: a failed comment leaves the stamp, a failed stamp leaves no
// comment, and a failed profile read leaves neither.
TEST_F(SiteAuditCommentsTest, AFailingWriteKeepsTheStampAndAFailingStampOrUserReadWritesNothing) {
    // Failures are planted under the name of the operation that is to raise them, and stay in
    // force until they are cleared.
    s.log->failures["addComment"] = serverError(500);
    const std::exception_ptr failure = failureOf(interactor.addComment("ci", "t", true, "d", {}, 1));
    const auto* response = failureAs<SdkException::NetworkException::ResponseException>(failure);
    ASSERT_NE(response, nullptr) << describeFailure(failure);
    EXPECT_EQ(response->httpStatus(), 500);
    EXPECT_EQ(s.log->of("updateCheckItemDate").size(), 1U) << "the stamp was written before the comment failed";

    calls().clear();
    // Without this the planted addComment failure would stay in place next to the new one.
    s.log->failures.clear();
    // An exception of no known kind becomes an UnknownException that keeps the original message.
    s.log->failures["updateCheckItemDate"] = std::make_exception_ptr(std::runtime_error("disk full"));
    const std::exception_ptr stampFailure =
        failureOf(interactor.addCommentWithUploadedAttachments("ci", "t", true, "d", {}));
    const auto* unknown = failureAs<SdkException::UnknownException>(stampFailure);
    ASSERT_NE(unknown, nullptr) << describeFailure(stampFailure);
    EXPECT_EQ(unknown->message(), "disk full");
    EXPECT_TRUE(s.log->of("addCommentWithUploadedAttachments").empty());

    // A failing profile read other than a missing profile is the operation's failure.
    calls().clear();
    s.log->failures.clear();
    s.log->failures["getUser"] = std::make_exception_ptr(std::runtime_error("locked"));
    EXPECT_NE(failureAs<SdkException::UnknownException>(
                  failureOf(interactor.addCommentWithoutUploadedAttachments("ci", "t", true, "d", {}))),
              nullptr);
    // The log ends with the profile read, so neither the stamp nor the comment was attempted.
    EXPECT_EQ(calls(), (std::vector<std::string>{"getUser()"}));
}

TEST_F(SiteAuditCommentsTest, TheUpdatesHandTheirArgumentsOnWithoutAuthorOrStamp) {
    EXPECT_EQ(run(interactor.updateComment(7, "New", false, {file("a.jpg")}, 2)),
              (UploadCommentInfo{7, {file("a.jpg")}}));
    // The flag beside each file must travel with it. The log shows a set flag as a plus sign after
    // the name, hence "keep.jpg, new.jpg+".
    run(interactor.updateCommentWithExceptions(7, std::nullopt, true,
                                               {UpdateAuditAttachment{file("keep.jpg"), false},
                                                UpdateAuditAttachment{file("new.jpg"), true}},
                                               4));
    // Here each file comes with an id, logged in front of its name: 12 for the first file and 0
    // for the second.
    run(interactor.updateCommentWithLocalAttachments(7, "x", true, {AuditAttachmentForUpdate{12, file("old.jpg")},
                                                                     AuditAttachmentForUpdate{0, file("new.jpg")}},
                                                     1));
    run(interactor.updateCommentWithUploadedAttachments(7, "y", false, "d5", {uploaded("u.jpg")}, true));
    run(interactor.updateLocalComment(7, "z", true, {UpdateAuditAttachment{file("l.jpg"), true}}));
    run(interactor.updateLocalCommentAttachments(7, {uploaded("p.jpg"), uploaded("q.jpg")}, true, false));
    run(interactor.updateLocalCommentAttachment(8, uploaded("one.jpg"), true));
    run(interactor.deleteComment(404));
    // Neither getUser nor updateCheckItemDate appears, not even for
    // updateCommentWithUploadedAttachments, which is given a date: "d5" is only passed on.
    EXPECT_EQ(calls(), (std::vector<std::string>{
                           "updateComment(7, New, false, [a.jpg], 2)",
                           "updateCommentWithExceptions(7, null, true, [keep.jpg, new.jpg+], 4)",
                           "updateCommentWithLocalAttachments(7, x, true, [12:old.jpg, 0:new.jpg], 1)",
                           "updateCommentWithUploadedAttachments(7, y, false, d5, [u.jpg], true)",
                           "updateLocalComment(7, z, true, [l.jpg+])",
                           "updateLocalCommentAttachments(7, [p.jpg, q.jpg], true, false)",
                           // The one-file form is the list form that removes no stored file.
                           "updateLocalCommentAttachments(8, [one.jpg], false, true)",
                           "deleteComment(404)",
                       }));
}

TEST_F(SiteAuditCommentsTest, StreamsAreTheRepositorysAndTheirLaterFailuresReachTheCollectorUnmapped) {
    s.siteAudit->comments = {CheckItemComment{.id = 1, .auditCheckItemId = "ci"},
                             CheckItemComment{.id = 2, .auditCheckItemId = "other"}};
    // Two steps are run here: the inner one awaits the operation that hands out the stream, the
    // outer one awaits the stream's first list.
    const auto ofItem = runTask(runTask(interactor.subscribeOnCheckItemComments("ci")).first());
    ASSERT_EQ(ofItem.size(), 1U);
    EXPECT_EQ(ofItem[0].id, 1);
    EXPECT_EQ(runTask(runTask(interactor.subscribeOnAllComments()).first()).size(), 2U);
    EXPECT_EQ(runTask(runTask(interactor.subscribeOnCommentAttachmentsByCommentId(5)).first()).at(0).commentId, 5);
    EXPECT_EQ(runTask(runTask(interactor.subscribeOnCommentAttachments()).first()).at(0).fileName, "all.jpg");

    const std::exception_ptr raw = serverError(503);
    // The subscription still succeeds and the failure comes up only during collection, when the
    // interactor's mapping of the call is already over.
    s.siteAudit->collectFailure = raw;
    const Flow<std::vector<CheckItemComment>> failing = runTask(interactor.subscribeOnAllComments());
    // Exception pointers are equal only when they refer to the same exception object, so this also
    // rules out a wrapped or rebuilt failure.
    EXPECT_EQ(failureOf(failing.toList()), raw) << "the stream's own failure, not a public one";
}

TEST_F(SiteAuditCommentsTest, EveryFailedCommentUploadHoldsItsPublicErrorInPlace) {
    // Makes the upload of this one file name fail, while the call as a whole still succeeds.
    s.siteAudit->failingCommentFiles["b.jpg"] = serverError(500);
    const std::vector<Result<CommentAttachment>> outcomes =
        run(interactor.uploadAttachmentsForComment({file("a.jpg"), file("b.jpg"), file("c.jpg")}, 3));
    // There is one outcome per file, in the order given. The failure of b.jpg takes its own place
    // in the list and does not keep c.jpg from being uploaded.
    ASSERT_EQ(outcomes.size(), 3U);
    EXPECT_EQ(outcomes[0].getOrNull(), uploaded("a.jpg"));
    // The failure inside an outcome is mapped too, so a caller never has to deal with the internal
    // ServerError.
    const auto* response =
        failureAs<SdkException::NetworkException::ResponseException>(outcomes[1].exceptionOrNull());
    ASSERT_NE(response, nullptr) << describeFailure(outcomes[1].exceptionOrNull());
    EXPECT_EQ(response->httpStatus(), 500);
    EXPECT_EQ(outcomes[2].getOrNull(), uploaded("c.jpg"));
    EXPECT_EQ(calls(), (std::vector<std::string>{"uploadAttachmentsForComment([a.jpg, b.jpg, c.jpg], 3)"}));

    // A capacity the repository refuses is the call's failure, raised as a public one.
    s.log->failures["uploadAttachmentsForComment"] =
        std::make_exception_ptr(IllegalArgumentException(std::string("size 0 must be greater than zero.")));
    // A refused call has no list of outcomes to put its error in, so it is raised, unlike the
    // failure of a single file above.
    const std::exception_ptr refused = failureOf(interactor.uploadAttachmentsForComment({file("a.jpg")}, 0));
    const auto* unknown = failureAs<SdkException::UnknownException>(refused);
    ASSERT_NE(unknown, nullptr);
    EXPECT_EQ(unknown->message(), "size 0 must be greater than zero.");
}

TEST_F(SiteAuditCommentsTest, OneFileUploadsGoOneAtATimeAndTheirOutcomes) {
    const Result<CommentAttachment> one = run(interactor.uploadAttachmentForComment(file("a.jpg")));
    EXPECT_EQ(one.getOrNull(), uploaded("a.jpg"));
    // The work-order form returns the attachment itself and not a Result, so it has no place for a
    // failure and must raise one.
    EXPECT_EQ(run(interactor.uploadAttachmentForWorkOrderTemplate(file("w.jpg"))).remoteName, "r-w.jpg");
    // Both one-file forms go through the list form with a single file and a capacity of 1; the
    // repository has no separate call for them in this log.
    EXPECT_EQ(calls(), (std::vector<std::string>{"uploadAttachmentsForComment([a.jpg], 1)",
                                                 "uploadAttachmentsForWorkOrderTemplate([w.jpg], 1)"}));

    s.siteAudit->failingCommentFiles["b.jpg"] = serverError(500);
    // run() returns normally: the failure of the one file is inside the Result and is not raised.
    const Result<CommentAttachment> failed = run(interactor.uploadAttachmentForComment(file("b.jpg")));
    EXPECT_NE(failureAs<SdkException::NetworkException::ResponseException>(failed.exceptionOrNull()), nullptr);

    // A work-order file that did not go is said so, in public terms.
    s.siteAudit->failingWorkOrderFiles.insert("x.jpg");
    EXPECT_EQ(failureOf(interactor.uploadAttachmentForWorkOrderTemplate(file("x.jpg"))), NotAllUploaded::shared());
    // The list form for work orders leaves out the files that failed. Two files go in, one
    // attachment comes back and nothing is raised, so a caller has to compare the numbers to
    // notice.
    EXPECT_EQ(run(interactor.uploadAttachmentsForWorkOrderTemplate({file("w.jpg"), file("x.jpg")}, 2)).size(), 1U);
}

TEST_F(SiteAuditCommentsTest, UploadAndRecordStoresTheFileOnlyAfterASuccessfulUpload) {
    // Uploads first and then records the uploaded file on comment 7, using the same list call with
    // false and true that a one-file local update makes.
    const Result<CommentAttachment> done = run(interactor.uploadAndUpdateAttachmentForComment(7, file("a.jpg")));
    EXPECT_EQ(done.getOrNull(), uploaded("a.jpg"));
    EXPECT_EQ(calls(), (std::vector<std::string>{"uploadAttachmentsForComment([a.jpg], 1)",
                                                 "updateLocalCommentAttachments(7, [a.jpg], false, true)"}));

    calls().clear();
    // With a failed upload the Result carries the mapped error back, and the second step must not
    // run, or the comment would list a file the server does not have.
    s.siteAudit->failingCommentFiles["b.jpg"] = serverError(502);
    const Result<CommentAttachment> failed = run(interactor.uploadAndUpdateAttachmentForComment(7, file("b.jpg")));
    EXPECT_TRUE(failed.isFailure());
    EXPECT_NE(failureAs<SdkException::NetworkException::ResponseException>(failed.exceptionOrNull()), nullptr);
    EXPECT_EQ(calls(), (std::vector<std::string>{"uploadAttachmentsForComment([b.jpg], 1)"}))
        << "nothing is recorded on the comment";

    // Recording after a good upload may fail: that failure is raised, mapped.
    calls().clear();
    // By now the upload has succeeded, so its outcome can't carry this failure; it is raised from
    // the call instead.
    s.log->failures["updateLocalCommentAttachments"] = std::make_exception_ptr(std::runtime_error("no comment"));
    EXPECT_NE(failureAs<SdkException::UnknownException>(
                  failureOf(interactor.uploadAndUpdateAttachmentForComment(7, file("c.jpg")))),
              nullptr);
}

// Two kinds of failure are kept apart. One reported inside the repository's Result stays in the
// Result with its error made public, while one raised by the call itself is raised again as a
// public error.
TEST_F(SiteAuditCommentsTest, DownloadsAnswerPublicErrorsInsideTheResultAndRaiseTheCallsOwnFailures) {
    using Download = std::function<Task<Result<AttachmentBody>>()>;
    // Each name is also the name of the repository operation, so the loop can use it both to check
    // the log and to plant a failure.
    const std::vector<std::pair<std::string, Download>> downloads = {
        {"getCommentAttachmentThumbnail", [&] { return interactor.getCommentAttachmentThumbnail(7, 3, "a.jpg"); }},
        {"getCommentAttachmentFullSize", [&] { return interactor.getCommentAttachmentFullSize(7, 3, "a.jpg"); }},
    };
    for (const auto& [name, download] : downloads) {
        // The previous round ends with a failed download and a planted failure, and both must go
        // before a success can be expected again.
        s.siteAudit->download.reset();
        s.log->failures.clear();
        const Result<AttachmentBody> body = run(download());
        ASSERT_TRUE(body.isSuccess()) << name;
        EXPECT_EQ(body.getOrThrow().attachmentServerId, 3) << name;
        EXPECT_EQ(s.log->calls.back(), name + "(7, 3, a.jpg)");

        // The two codes differ on purpose: the public error must report the status 404 and not the
        // 502 next to it.
        s.siteAudit->download = Result<AttachmentBody>::failure(std::make_exception_ptr(
            CoreException::Network::Response(404, 502, {502}, "Not found", std::nullopt)));
        const Result<AttachmentBody> missing = run(download());
        const auto* response = failureAs<SdkException::NetworkException::ResponseException>(missing.exceptionOrNull());
        ASSERT_NE(response, nullptr) << name << ": " << describeFailure(missing.exceptionOrNull());
        EXPECT_EQ(response->httpStatus(), 404) << name;

        // The failed Result is still set at this point, but the raised failure is the one that has
        // to come out.
        s.log->failures[name] = std::make_exception_ptr(CoreException::Network::NetworkConnection("offline"));
        EXPECT_NE(failureAs<SdkException::NetworkException::NetworkConnection>(failureOf(download())), nullptr) << name;
    }
}

TEST_F(SiteAuditCommentsTest, RemovalsLinksAndInfosHandTheirArgumentsOn) {
    run(interactor.deleteAttachment(3));
    // The mixed case of the name shows that it reaches the repository unaltered.
    run(interactor.deleteAttachmentForCommentByFileName("Photo.JPG"));
    run(interactor.deleteAttachmentForWorkOrderTemplateByFileName("wo.pdf"));
    EXPECT_EQ(run(interactor.getCommentAttachments(7)), (std::vector<AttachmentUrl>{AttachmentUrl{7, "u", "r"}}));
    EXPECT_EQ(run(interactor.getWorkOrderAttachmentsInfo(9)).at(0).name, "wo.pdf");
    EXPECT_EQ(calls(),
              (std::vector<std::string>{"deleteAttachment(3)", "deleteAttachmentForCommentByFileName(Photo.JPG)",
                                        "deleteAttachmentForWorkOrderTemplateByFileName(wo.pdf)",
                                        "getCommentAttachments(7)", "getWorkOrderAttachmentsInfo(9)"}));

    // A list of links has no Result around it, so a server failure is raised, in its public form.
    s.log->failures["getCommentAttachments"] = serverError(500);
    EXPECT_NE(
        failureAs<SdkException::NetworkException::ResponseException>(failureOf(interactor.getCommentAttachments(7))),
        nullptr)
        << "mapped like every other operation";
}

}  // namespace

}  // namespace qorsdk::test::sa2
