// The work-order template, lookup, sending and server-list operations of the site-audit
// interactor over recording stand-ins: the sign-in check and the date stamps of the template
// writes, what becomes of the stored audit after each kind of send, the files that must be
// uploaded before an audit may leave the device, and the lists that never raise.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "LogCapture.h"
#include "SiteAuditInteractor2Fakes.h"
#include "domain/exceptions/CoreException.h"
#include "qorsdk/api/exceptions/SdkException.h"
#include "qorsdk/api/exceptions/SiteAuditException.h"

namespace qorsdk::test::sa2 {

namespace {

using NotSignedIn = UserFeatureException::AuthorizedUserOnlyException;
using NotAllUploaded = SiteAuditException::SiteAuditNotAllAttachmentsUploaded;
using NotFilled = SiteAuditException::SiteAuditNotFilledAudit;

WorkOrderTemplate workOrder(const std::string& description) {
    WorkOrderTemplate t{};
    t.description = description;
    t.attachmentsForUpload = {AuditAttachment{.fileName = "w.jpg"}};
    return t;
}

// GoogleTest builds a new fixture for each test, so the sign-in state, planted failures and call
// log of one test don't reach the next. Tests that loop over cases make their own StandIns inside
// the loop for the same reason.
class SiteAuditPostingTest : public ::testing::Test {
protected:
    template <class T>
    T run(Task<T> task) {
        return runTask(std::move(task));
    }
    // A Task<void> fits the template above as well; overload resolution prefers this non-template
    // form.
    void run(Task<void> task) { runTask(std::move(task)); }
    // Returns the log's own vector by reference, so calls().clear() empties the log itself between
    // the steps of a test.
    std::vector<std::string>& calls() { return s.log->calls; }

    StandIns s;
    // Bound from s, so it must stay declared after it: members are initialised in declaration
    // order.
    SiteAuditInteractor& interactor = *s.interactor;
};

// Work-order templates ---------------------------------------------------------------------

TEST_F(SiteAuditPostingTest, SignedOutTheTemplateWritesAndLookupsFailWithTheRefusalAndTouchNothing) {
    s.user->signedIn = false;
    SiteAuditInteractor& i = interactor;
    // Each operation is wrapped in a lambda so that it starts inside the loop, next to the check
    // of its own log, and not while the table is being built.
    const std::vector<std::pair<std::string, std::function<std::exception_ptr()>>> operations = {
        {"saveWorkOrderTemplate", [&] { return failureOf(i.saveWorkOrderTemplate("ci", workOrder("a"), "d", 1)); }},
        {"saveWorkOrderTemplateWithUploadedAttachments",
         [&] { return failureOf(i.saveWorkOrderTemplateWithUploadedAttachments("ci", workOrder("a"), "d", {})); }},
        {"updateWorkOrderTemplate",
         [&] { return failureOf(i.updateWorkOrderTemplate(5, "ci", workOrder("a"), "d", 1)); }},
        {"updateWorkOrderTemplateWithUploadedAttachments",
         [&] {
             return failureOf(i.updateWorkOrderTemplateWithUploadedAttachments(5, "ci", workOrder("a"), "d", {}, true));
         }},
        {"deleteWorkOrderTemplate", [&] { return failureOf(i.deleteWorkOrderTemplate("ci", 5, "d")); }},
        {"subscribeOnWorkOrderTemplates", [&] { return failureOf(i.subscribeOnWorkOrderTemplates("ci")); }},
        {"isWorkOrderTemplateExistsByProblemType",
         [&] { return failureOf(i.isWorkOrderTemplateExistsByProblemType("ci", "Leak")); }},
        {"getServiceRequestInfo",
         [&] { return failureOf(i.getServiceRequestInfo(1, "a", "p", "e", "c", "d", std::nullopt)); }},
        {"getServiceRequestInfoByTrade",
         [&] { return failureOf(i.getServiceRequestInfoByTrade("t", 2, 1, "a", "p", "e", "c", "d", 3)); }},
        {"getStatisticItemDataById", [&] { return failureOf(i.getStatisticItemDataById(4, "ci")); }},
    };
    for (const auto& [name, operation] : operations) {
        EXPECT_EQ(operation(), NotSignedIn::shared()) << name;
        EXPECT_TRUE(calls().empty()) << name << " called " << testing::PrintToString(calls());
        // Cleared so that a stray call is blamed on the operation that made it and not on those
        // after it.
        calls().clear();
    }
}

// Each save and update uses its own letter and date, so the single log comparison at the end shows
// both the order and which date went with which write. For template b, the stamp with d2 must come
// directly before the write of b.
TEST_F(SiteAuditPostingTest, TemplateSavesAndUpdatesStampFirstAndTheDeleteTakesTheDateWithIt) {
    EXPECT_EQ(run(interactor.saveWorkOrderTemplate("ci", workOrder("a"), "d1", 2)),
              (UploadWorkOrderTemplateInfo{77, {AuditAttachment{.fileName = "w.jpg"}}}));
    run(interactor.saveWorkOrderTemplateWithUploadedAttachments("ci", workOrder("b"), "d2",
                                                                 {WorkOrderAttachment{.fileName = "u.pdf"}}));
    // The answer names the id that was passed in, 12, whereas the save above answers with the new
    // id 77.
    EXPECT_EQ(run(interactor.updateWorkOrderTemplate(12, "ci", workOrder("c"), "d3", 1)).workOrderTemplateInfo, 12);
    run(interactor.updateWorkOrderTemplateWithUploadedAttachments(12, "ci", workOrder("d"), "d4",
                                                                   {WorkOrderAttachment{.fileName = "v.pdf"}}, false));
    // There is no stamp line for d5 in the expected log: the repository's delete receives the date
    // as its third argument, so the interactor makes one call here and not two.
    run(interactor.deleteWorkOrderTemplate("ci", 12, "d5"));
    EXPECT_EQ(calls(), (std::vector<std::string>{
                           "updateCheckItemDate(ci, d1)",
                           "saveWorkOrderTemplate(ci, template a, 2)",
                           "updateCheckItemDate(ci, d2)",
                           "saveWorkOrderTemplateWithUploadedAttachments(ci, template b, [u.pdf])",
                           "updateCheckItemDate(ci, d3)",
                           "updateWorkOrderTemplate(12, ci, template c, 1)",
                           "updateCheckItemDate(ci, d4)",
                           "updateWorkOrderTemplateWithUploadedAttachments(12, ci, template d, d4, [v.pdf], false)",
                           "deleteWorkOrderTemplate(ci, 12, d5)",
                       }));
}

// Failures are planted under the operation's name. The stamp and the write are separate steps
// without a rollback, so the outcome depends on which of them fails: a write that fails after the
// stamp leaves d1 in place.
TEST_F(SiteAuditPostingTest, AFailedTemplateWriteKeepsItsStampAndAFailedDeleteStampsNothing) {
    s.log->failures["saveWorkOrderTemplate"] = NotAllUploaded::shared();
    EXPECT_EQ(failureOf(interactor.saveWorkOrderTemplate("ci", workOrder("a"), "d1", 1)), NotAllUploaded::shared());
    EXPECT_EQ(s.log->of("updateCheckItemDate"), (std::vector<std::string>{"updateCheckItemDate(ci, d1)"}));

    calls().clear();
    // Without this the failure planted for the save would stay active beside the next one, and a
    // later step could fail for the wrong reason.
    s.log->failures.clear();
    s.log->failures["updateCheckItemDate"] = std::make_exception_ptr(std::runtime_error("disk full"));
    // A plain std::runtime_error from the repository reaches the caller as UnknownException,
    // unlike the NotAllUploaded above, which came through as the same object.
    EXPECT_NE(failureAs<SdkException::UnknownException>(
                  failureOf(interactor.updateWorkOrderTemplate(12, "ci", workOrder("c"), "d3", 1))),
              nullptr);
    EXPECT_TRUE(s.log->of("updateWorkOrderTemplate").empty()) << "a failed stamp ends the update before the write";

    calls().clear();
    s.log->failures.clear();
    s.log->failures["deleteWorkOrderTemplate"] = std::make_exception_ptr(std::runtime_error("locked"));
    EXPECT_NE(failureOf(interactor.deleteWorkOrderTemplate("ci", 12, "d5")), nullptr);
    // A failing call is still logged, so this one line proves both that the delete was tried and
    // that no stamp came before or after it.
    EXPECT_EQ(calls(), (std::vector<std::string>{"deleteWorkOrderTemplate(ci, 12, d5)"}));
}

// The answer holds one of two alternatives. Before a template is planted it is the shared NotExist
// value, afterwards an Exist that carries the template as its model.
TEST_F(SiteAuditPostingTest, TheTemplateOfAProblemTypeIsFoundOrTheSharedNotExist) {
    EXPECT_EQ(run(interactor.isWorkOrderTemplateExistsByProblemType("ci", "LEAK")),
              WorkOrderTemplateExistence(WorkOrderTemplateExistence::NotExist::shared()));
    s.siteAudit->templateByProblemType = workOrder("found");
    const WorkOrderTemplateExistence found = run(interactor.isWorkOrderTemplateExistsByProblemType("ci", "LEAK"));
    // An assertion and not an expectation, because the next line reads the Exist alternative and
    // has no meaning if the answer holds the other one.
    ASSERT_TRUE(found.is<WorkOrderTemplateExistence::Exist>());
    EXPECT_EQ(found.get<WorkOrderTemplateExistence::Exist>().model, workOrder("found"));
    // Both lookups must log the same text, with the problem type still in the capitals it was
    // given in.
    EXPECT_EQ(calls(), (std::vector<std::string>(2, "isWorkOrderTemplateExistsByProblemType(ci, LEAK)")));
    // Two tasks are run here: the inner one delivers the subscription, the outer one waits for its
    // first list. The description "of ci" shows that the check item's id reached the repository.
    EXPECT_EQ(runTask(runTask(interactor.subscribeOnWorkOrderTemplates("ci")).first()).at(0).description, "of ci");
}

// std::nullopt shows up in the log as null, so a value filled in on the way, such as a 0, would
// change the text. The third call passes 17 to show that a present value gets through as well.
TEST_F(SiteAuditPostingTest, LookupsPassAbsentValuesOnAsAbsent) {
    EXPECT_EQ(
        run(interactor.getServiceRequestInfo(3, "Lobby", "Leak", "Pipe", "P1", "2024-05-02", std::nullopt)).callerName,
        "plain");
    EXPECT_EQ(run(interactor.getServiceRequestInfoByTrade("Plumbing", std::nullopt, 3, "Lobby", "Leak", "", "P1", "cd",
                                                           std::nullopt))
                  .callerName,
              "by trade");
    run(interactor.getServiceRequestInfo(3, "a", "p", "e", "c", "d", 17));
    run(interactor.getStatisticItemDataById(981, "ci"));
    EXPECT_EQ(calls(), (std::vector<std::string>{
                           "getServiceRequestInfo(3, Lobby, Leak, Pipe, P1, 2024-05-02, null)",
                           "getServiceRequestInfoByTrade(Plumbing, null, 3, Lobby, Leak, , P1, cd, null)",
                           "getServiceRequestInfo(3, a, p, e, c, d, 17)",
                           "getStatisticItemDataById(981, ci)",
                       }));
}

// Sending a stored audit -------------------------------------------------------------------

struct SendCase {
    std::string name;
    // Copied into both the post answer and the create answer, so a row needn't say which of the
    // two its operation returns.
    bool isSaved;
    /// Runs the operation on audit 5 and tells whether the answer came back as the service gave it.
    std::function<bool(SiteAuditInteractor&, FakeSiteAuditRepository&)> send;
    // The full expected log text. The part before the bracket also serves as the name to look up,
    // so "postAudit(5, 2024-05-03, en)" is searched for as postAudit.
    std::string serviceCall;
    bool stored;  // audit 5 still stored afterwards
    // Read only when the audit is still stored; the rows that expect a removal carry false here.
    bool marked;  // and still marked as changed
};

// Builds the rows from small helpers, one for each operation. The helpers with flags return a
// lambda that captures them by value, since it runs long after the helper has returned.
std::vector<SendCase> sendCases() {
    const auto post = [](SiteAuditInteractor& i, FakeSiteAuditRepository& r) {
        return runTask(i.postAudit(5, "2024-05-03", "en")) == r.postAnswer;
    };
    const auto create = [](bool unmark) {
        return [unmark](SiteAuditInteractor& i, FakeSiteAuditRepository& r) {
            return runTask(i.createOpenAudit(5, "de", unmark)) == r.createdAnswer;
        };
    };
    const auto complete = [](SiteAuditInteractor& i, FakeSiteAuditRepository& r) {
        return runTask(i.completeOpenAudit(5, "2024-05-03", "en")) == r.postAnswer;
    };
    // The flags come in the order remove, unmark, the same as in the call below. Swapping them
    // would still compile, as both are bool.
    const auto updateCompleted = [](bool remove, bool unmark) {
        return [remove, unmark](SiteAuditInteractor& i, FakeSiteAuditRepository& r) {
            return runTask(i.updateCompletedAudit(5, "f", "en", remove, unmark)) == r.postAnswer;
        };
    };
    const auto updateOpen = [](bool remove, bool unmark) {
        return [remove, unmark](SiteAuditInteractor& i, FakeSiteAuditRepository& r) {
            return runTask(i.updateOpenAudit(5, "en", remove, unmark)) == r.postAnswer;
        };
    };
    const std::string postCall = "postAudit(5, 2024-05-03, en)";
    const std::string createCall = "createOpenAudit(5, de)";
    const std::string completeCall = "completeOpenAudit(5, 2024-05-03, en)";
    // The last value is the planning status. The five-argument form used in these rows sends
    // false; the six-argument form has a test of its own.
    const std::string updateCompletedCall = "updateCompletedAudit(5, f, en, false)";
    const std::string updateOpenCall = "updateOpenAudit(5, en)";
    // The rows spell out the rule. Removal needs isSaved: post, create and complete then remove
    // without being asked, while the two updates do so only with their remove flag. Unmarking
    // doesn't depend on isSaved. With both flags and an unsaved answer, audit 5 therefore stays
    // stored but loses its mark, giving true, false.
    return {
        {"postAudit saved", true, post, postCall, false, false},
        {"postAudit not saved", false, post, postCall, true, true},
        {"createOpenAudit saved", true, create(false), createCall, false, false},
        {"createOpenAudit not saved", false, create(false), createCall, true, true},
        {"createOpenAudit not saved, unmarked", false, create(true), createCall, true, false},
        {"completeOpenAudit saved", true, complete, completeCall, false, false},
        {"completeOpenAudit not saved", false, complete, completeCall, true, true},
        {"updateCompletedAudit delete, saved", true, updateCompleted(true, false), updateCompletedCall, false, false},
        {"updateCompletedAudit delete, not saved", false, updateCompleted(true, false), updateCompletedCall, true,
         true},
        {"updateCompletedAudit unmark, saved", true, updateCompleted(false, true), updateCompletedCall, true, false},
        {"updateCompletedAudit unmark, not saved", false, updateCompleted(false, true), updateCompletedCall, true,
         false},
        {"updateCompletedAudit no flags, saved", true, updateCompleted(false, false), updateCompletedCall, true, true},
        {"updateOpenAudit delete, saved", true, updateOpen(true, false), updateOpenCall, false, false},
        {"updateOpenAudit delete, not saved", false, updateOpen(true, false), updateOpenCall, true, true},
        {"updateOpenAudit both, not saved", false, updateOpen(true, true), updateOpenCall, true, false},
        {"updateOpenAudit unmark, saved", true, updateOpen(false, true), updateOpenCall, true, false},
        {"updateOpenAudit no flags, not saved", false, updateOpen(false, false), updateOpenCall, true, true},
    };
}

// Checks the answer, the single service call and the audit's final state for each row.
TEST_F(SiteAuditPostingTest, AfterEachSendTheStoredAuditGoesOnlyOnceSavedAndItsMarkAsAsked) {
    for (const SendCase& c : sendCases()) {
        StandIns fresh;
        // Both audits start out marked as changed, so a cleared mark is visible. Audit 6 is never
        // sent and catches a clean-up that works on more than the given id.
        fresh.siteAudit->audits = {{5, true}, {6, true}};
        fresh.siteAudit->postAnswer.isSaved = c.isSaved;
        fresh.siteAudit->createdAnswer.isSaved = c.isSaved;
        EXPECT_TRUE(c.send(*fresh.interactor, *fresh.siteAudit)) << c.name << ": the service's answer comes back";
        ASSERT_FALSE(fresh.log->calls.empty()) << c.name;
        // Compared with a one-element list, so a second send of the same audit would fail as well
        // as wrong arguments. Clean-up calls have other names and don't take part.
        EXPECT_EQ(fresh.log->of(c.serviceCall.substr(0, c.serviceCall.find('('))),
                  std::vector<std::string>{c.serviceCall})
            << c.name;
        EXPECT_EQ(fresh.siteAudit->audits.contains(5), c.stored) << c.name;
        // Guards the lookup below: at() throws for an audit that has been removed.
        if (c.stored) {
            EXPECT_EQ(fresh.siteAudit->audits.at(5), c.marked) << c.name;
        }
        EXPECT_EQ(fresh.siteAudit->audits.at(6), true) << c.name << ": another audit is untouched";
    }
}

// With both clean-up flags off, the sixth argument is the one true value, so a true at the end of
// the logged call can't come from a neighbouring flag.
TEST_F(SiteAuditPostingTest, TheLongFormOfUpdateCompletedAuditHandsItsPlanningStatusOn) {
    run(interactor.updateCompletedAudit(5, "f", "en", false, false, true));
    EXPECT_EQ(s.log->of("updateCompletedAudit"), (std::vector<std::string>{"updateCompletedAudit(5, f, en, true)"}));
}

// Covers three kinds of failure: a core network error is turned into its public counterpart, an
// unknown error becomes UnknownException, and a refusal that is already public passes through as
// the same object. The updates ask for both clean-up steps, yet neither may run.
TEST_F(SiteAuditPostingTest, AFailingSendRemovesNothingAndMarksNothing) {
    s.siteAudit->audits = {{5, true}};
    s.log->failures["postAudit"] = std::make_exception_ptr(CoreException::Network::NetworkConnection("offline"));
    EXPECT_NE(
        failureAs<SdkException::NetworkException::NetworkConnection>(failureOf(interactor.postAudit(5, "f", "en"))),
        nullptr);
    s.log->failures["updateOpenAudit"] = std::make_exception_ptr(std::runtime_error("no audit"));
    EXPECT_NE(failureAs<SdkException::UnknownException>(failureOf(interactor.updateOpenAudit(5, "en", true, true))),
              nullptr);
    // An untouched item: the repository's public refusal, as it is.
    s.log->failures["updateCompletedAudit"] = NotFilled::shared();
    EXPECT_EQ(failureOf(interactor.updateCompletedAudit(5, "f", "en", true, true)), NotFilled::shared());
    s.log->failures["postAudit"] = NotFilled::shared();
    EXPECT_EQ(failureOf(interactor.postAudit(5, "f", "en")), NotFilled::shared());
    // The log isn't cleared between the sends, so these two checks hold for all the failures above
    // together.
    EXPECT_TRUE(s.log->of("removeAuditInfo").empty());
    EXPECT_TRUE(s.log->of("makeAuditAsUnchanged").empty());
    // The audit is still stored and still marked as changed, so the send can be repeated.
    EXPECT_EQ(s.siteAudit->audits, (std::map<std::int64_t, bool>{{5, true}}));
}

// The emptiness of the log is checked once, after all the operations. The index n printed on a
// mismatch is the position in the list, counted from 0.
TEST_F(SiteAuditPostingTest, SignedOutNoSendingOperationReachesTheService) {
    s.user->signedIn = false;
    SiteAuditInteractor& i = interactor;
    const std::vector<std::function<std::exception_ptr()>> operations = {
        [&] { return failureOf(i.postAudit(5, "f", "en")); },
        [&] { return failureOf(i.updateCompletedAudit(5, "f", "en", true, true)); },
        [&] { return failureOf(i.updateCompletedAudit(5, "f", "en", true, true, true)); },
        [&] { return failureOf(i.createOpenAudit(5, "en", true)); },
        [&] { return failureOf(i.updateOpenAudit(5, "en", true, true)); },
        [&] { return failureOf(i.completeOpenAudit(5, "f", "en")); },
        [&] { return failureOf(i.deleteOpenAudit(77)); },
        [&] { return failureOf(i.isAuditCanBeCreated(1, 2)); },
        [&] { return failureOf(i.isAllCheckItemsCompleted(5)); },
        [&] { return failureOf(i.isNeedShowEmails()); },
        [&] { return failureOf(i.updateEmails(5, "a@x.com")); },
        [&] { return failureOf(i.updateSendOnEmailFlag(5, true)); },
    };
    for (std::size_t n = 0; n < operations.size(); ++n) EXPECT_EQ(operations[n](), NotSignedIn::shared()) << n;
    EXPECT_TRUE(calls().empty()) << testing::PrintToString(calls());
}

/// Audit 5 with the check lists L1 (item "Floor" listed) and L2 (its items taken out of the audit).
void storeAuditWithTwoCheckLists(FakeSiteAuditRepository& repository) {
    repository.audits = {{5, true}};
    repository.areas = {AuditArea{.auditAreaId = "auditId=5_areaId=1",
                                  .checkLists = {AuditCheckList{.checkListId = "L1"},
                                                 AuditCheckList{.checkListId = "L2", .isUnlisted = true}}}};
    // Nothing is stored for L2, so a comment on one of its items can't be found by walking the
    // listed items.
    repository.itemsByCheckList["L1"] = {AuditCheckItem{.auditCheckItemId = "checkListId=L1_checkItemName=Floor"}};
}

// The comment refers to its item by id alone; the item itself needn't exist, which is how the
// tests place comments on items that have been taken out.
CheckItemComment commentWithFile(std::int32_t id, const std::string& checkItemId, CommentAttachment file) {
    return CheckItemComment{.id = id, .auditCheckItemId = checkItemId, .commentAttachments = std::vector{file}};
}

// A post removes the local audit once it is saved, and a file that exists only on the device would
// be lost with it. The refusal must therefore come before the service is called.
TEST_F(SiteAuditPostingTest, AnAuditThatWouldLeaveTheDeviceWithAFileOnlyHereIsNotSent) {
    // Has no serverId. The files let through further down have either serverId 88 or remoteName
    // r-new.jpg, and one of the two is enough.
    const CommentAttachment onlyHere{.id = 1, .fileName = "photo.jpg", .remoteName = ""};
    struct Case {
        // The place function changes a freshly stored audit, so each case differs from the others
        // in just one comment.
        std::string name;
        std::function<void(FakeSiteAuditRepository&)> place;
        bool refused;
    };
    const std::vector<Case> cases = {
        {"on a listed item",
         [&](FakeSiteAuditRepository& r) {
             // Attached to the listed item itself, whereas the other cases put their comment in
             // the repository's general list.
             r.itemsByCheckList["L1"][0].comments = {
                 commentWithFile(1, "checkListId=L1_checkItemName=Floor", onlyHere)};
         },
         true},
        {"on an item taken out of the audit",
         [&](FakeSiteAuditRepository& r) {
             // Wall isn't among the stored items, but its id names L2, which still belongs to
             // audit 5. That makes the file count.
             r.comments = {commentWithFile(2, "checkListId=L2_checkItemName=Wall", onlyHere)};
         },
         true},
        {"on another audit's item",
         [&](FakeSiteAuditRepository& r) {
             // L9 is in none of the areas of audit 5, so a file waiting there must not hold this
             // audit back.
             r.comments = {commentWithFile(3, "checkListId=L9_checkItemName=Wall", onlyHere)};
         },
         false},
        {"downloaded with the audit",
         [&](FakeSiteAuditRepository& r) {
             r.comments = {commentWithFile(4, "checkListId=L2_checkItemName=Wall",
                                           CommentAttachment{.serverId = 88, .fileName = "old.jpg"})};
         },
         false},
        {"uploaded from here",
         [&](FakeSiteAuditRepository& r) {
             r.comments = {commentWithFile(5, "checkListId=L2_checkItemName=Wall",
                                           CommentAttachment{.fileName = "new.jpg", .remoteName = "r-new.jpg"})};
         },
         false},
    };
    for (const Case& c : cases) {
        StandIns fresh;
        storeAuditWithTwoCheckLists(*fresh.siteAudit);
        c.place(*fresh.siteAudit);
        const std::exception_ptr failure = failureOf(fresh.interactor->postAudit(5, "f", "en"));
        if (c.refused) {
            EXPECT_EQ(failure, NotAllUploaded::shared()) << c.name;
            // Checks the log and not just the error, since a refusal raised after the send would
            // look the same to the caller.
            EXPECT_TRUE(fresh.log->of("postAudit").empty()) << c.name << ": nothing is sent";
            EXPECT_EQ(fresh.siteAudit->audits, (std::map<std::int64_t, bool>{{5, true}})) << c.name;
        } else {
            EXPECT_EQ(failure, nullptr) << c.name << ": " << describeFailure(failure);
            // An accepted post goes all the way through: the service saves the audit and the local
            // copy is removed.
            EXPECT_FALSE(fresh.siteAudit->audits.contains(5)) << c.name;
        }
    }
}

// Follows one audit from refusal to success. The same photo on an item of L2 blocks post, create
// and an update that removes, then the upload clears the way for the post.
TEST_F(SiteAuditPostingTest, OnceItsPhotoIsUploadedTheAuditPosts) {
    storeAuditWithTwoCheckLists(*s.siteAudit);
    s.siteAudit->comments = {commentWithFile(2, "checkListId=L2_checkItemName=Wall",
                                             CommentAttachment{.id = 1, .fileName = "photo.jpg"})};
    EXPECT_EQ(failureOf(interactor.postAudit(5, "f", "en")), NotAllUploaded::shared());
    EXPECT_EQ(failureOf(interactor.createOpenAudit(5, "en", false)), NotAllUploaded::shared());
    EXPECT_EQ(failureOf(interactor.updateOpenAudit(5, "en", true, false)), NotAllUploaded::shared());
    // A send that keeps the audit on the device may go.
    s.siteAudit->postAnswer.isSaved = true;
    // The remove flag is false, so the local file survives the send and the upload check doesn't
    // apply. Only the mark is touched, which leaves audit 5 stored for the steps below.
    EXPECT_EQ(run(interactor.updateCompletedAudit(5, "f", "en", false, true)), s.siteAudit->postAnswer);
    EXPECT_TRUE(s.siteAudit->audits.contains(5));

    // The upload finds its target by the comment's id, 2, and the file name photo.jpg, the same
    // values the comment was stored with above.
    const Result<CommentAttachment> uploaded =
        run(interactor.uploadAndUpdateAttachmentForComment(2, AuditAttachment{.fileName = "photo.jpg"}));
    ASSERT_TRUE(uploaded.isSuccess());
    EXPECT_EQ(run(interactor.postAudit(5, "f", "en")), s.siteAudit->postAnswer);
    EXPECT_FALSE(s.siteAudit->audits.contains(5));
}

// Once the service has the audit, an error would tell the caller that the send failed and invite a
// second one. A local failure after that point therefore goes to the log, and the caller still
// gets the service's answer.
TEST_F(SiteAuditPostingTest, OnceTheServiceSavedTheAuditAFailingCleanUpIsLoggedAndTheAnswerReturned) {
    LogCapture logs;
    s.siteAudit->audits = {{5, true}};
    s.log->failures["removeAuditInfo"] = std::make_exception_ptr(std::runtime_error("database is locked"));
    EXPECT_EQ(run(interactor.updateCompletedAudit(5, "f", "en", true, true)), s.siteAudit->postAnswer);
    // Both flags are set, but the failed removal ends the clean-up there.
    EXPECT_TRUE(s.log->of("makeAuditAsUnchanged").empty()) << "no mark step after a failed removal";
    bool logged = false;
    // The level, the audit's id and the cause must all be in the same line; pieces spread over
    // several lines don't count.
    for (const LogLine& line : logs.lines())
        logged |= line.level == LogLevel::Error && line.message.find("audit 5") != std::string::npos &&
                  line.message.find("database is locked") != std::string::npos;
    EXPECT_TRUE(logged);

    s.log->failures.clear();
    s.log->failures["makeAuditAsUnchanged"] = std::make_exception_ptr(std::runtime_error("busy"));
    // The same holds with the mark step set to fail: the service's answer is returned.
    EXPECT_EQ(run(interactor.createOpenAudit(5, "en", true)), s.siteAudit->createdAnswer);
}

// The sign-in is checked before the send. Whether it is checked again depends on the clean-up
// step: removing a saved audit goes ahead without it, while clearing the mark of an unsaved one
// needs the user to be signed in still.
TEST_F(SiteAuditPostingTest, ASignOutDuringTheSendStopsOnlyTheCleanUpOfAnUnsavedAudit) {
    s.siteAudit->audits = {{5, true}, {6, true}};
    // Runs while the service call is under way, after the first sign-in check has passed. It stays
    // in place for both sends of this test.
    s.siteAudit->whileSending = [this] { s.user->signedIn = false; };
    EXPECT_EQ(run(interactor.updateOpenAudit(5, "en", true, true)), s.siteAudit->postAnswer);
    EXPECT_FALSE(s.siteAudit->audits.contains(5)) << "the saved audit is removed without a second sign-in check";

    // Needed for the second send to get past the first check; the hook then signs the user out
    // again halfway through.
    s.user->signedIn = true;
    s.siteAudit->postAnswer.isSaved = false;
    // Here the refusal does reach the caller, unlike a failed clean-up after a saved send. Without
    // the sign-out, these flags would clear the mark.
    EXPECT_EQ(failureOf(interactor.updateCompletedAudit(6, "f", "en", false, true)), NotSignedIn::shared());
    EXPECT_EQ(s.siteAudit->audits.at(6), true) << "the unsaved audit keeps its mark";
}

// Around sending, and the service's audits ------------------------------------------------

TEST_F(SiteAuditPostingTest, QuestionsAndEmailSettingsPassTheirArgumentsOn) {
    run(interactor.deleteOpenAudit(77));
    EXPECT_EQ(run(interactor.isAuditCanBeCreated(40, 3)), (CheckAuditInfo{true, false, true}));
    EXPECT_TRUE(run(interactor.isAllCheckItemsCompleted(5)));
    run(interactor.updateEmails(5, "a@x.com, b@x.com"));
    run(interactor.updateSendOnEmailFlag(5, false));
    EXPECT_EQ(calls(), (std::vector<std::string>{"deleteOpenAudit(77)", "isAuditCanBeCreated(40, 3)",
                                                 "isAllCheckItemsCompleted(5)", "updateEmails(5, a@x.com, b@x.com)",
                                                 "updateSendOnEmailFlag(5, false)"}));
}

TEST_F(SiteAuditPostingTest, TheEmailQuestionIsAnsweredByTheSendAuditSwitchAlone) {
    // A different feature is switched on first, to show that it has no influence on the answer.
    s.user->features.isSitePlanningV2Enabled = true;
    EXPECT_FALSE(run(interactor.isNeedShowEmails()));
    // Resets all the switches, so the true answer below can come from the email report switch
    // alone.
    s.user->features = Features{};
    s.user->features.isSiteAuditEmailReportEnabled = true;
    EXPECT_TRUE(run(interactor.isNeedShowEmails()));
    // Two questions, two reads: the features are looked up anew each time, which is why the change
    // in between took effect.
    EXPECT_TRUE(s.log->of("getFeatures").size() == 2U);
}

// These two operations put a failure inside the returned Result. If one of them raised instead,
// run would throw and end the test, so the plain calls below also check that nothing is raised.
TEST_F(SiteAuditPostingTest, TheServiceListsComeBackAsResultsAndNeverRaise) {
    const Result<std::vector<CompletedSiteAudit>> filtered = run(interactor.getFilteredAudits(std::nullopt, 2, 0));
    ASSERT_TRUE(filtered.isSuccess());
    EXPECT_EQ(filtered.getOrThrow(), s.completed->listed);
    EXPECT_EQ(run(interactor.getCompletedAudits(30)).getOrNull(), s.completed->listed);
    run(interactor.getFilteredAudits("", 1, 3));
    EXPECT_EQ(calls(), (std::vector<std::string>{"getFilteredAudits(null, 2, 0)", "getCompletedAudits(30)",
                                                 "getFilteredAudits(, 1, 3)"}));

    // The errors are translated as for the other operations, but are read with exceptionOrNull:
    // the server error 500 becomes ResponseException and the runtime error UnknownException.
    s.log->failures["getFilteredAudits"] = std::make_exception_ptr(CoreException::Network::ServerError(500, 7, "x"));
    s.log->failures["getCompletedAudits"] = std::make_exception_ptr(std::runtime_error("bad answer"));
    EXPECT_NE(failureAs<SdkException::NetworkException::ResponseException>(
                  run(interactor.getFilteredAudits("a", 1, 1)).exceptionOrNull()),
              nullptr);
    EXPECT_NE(failureAs<SdkException::UnknownException>(run(interactor.getCompletedAudits(7)).exceptionOrNull()),
              nullptr);

    calls().clear();
    s.user->signedIn = false;
    // The planted failures are still active, yet the answer is the sign-in refusal. The check
    // therefore comes before the repository call, as the empty log confirms.
    EXPECT_EQ(run(interactor.getFilteredAudits("a", 1, 1)).exceptionOrNull(), NotSignedIn::shared());
    EXPECT_EQ(run(interactor.getCompletedAudits(7)).exceptionOrNull(), NotSignedIn::shared());
    EXPECT_TRUE(calls().empty());
}

}  // namespace

}  // namespace qorsdk::test::sa2
