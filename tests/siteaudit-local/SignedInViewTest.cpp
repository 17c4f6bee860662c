// The offline store as the signed-in user sees it, over a real database file: user 7's audit
// with everything that can hang under it, read and written by id while user 8 is signed in (or
// nobody). Every operation answers as the store itself does for ids that are not stored, user
// 7's rows stay as they were, and user 7 signed in again reads them all.
#include <functional>
#include <type_traits>

#include "SiteAuditLocalSupport.h"
#include "data/core/local/siteaudit/SignedInSiteAuditLocalDataSource.h"
#include "db/DatabaseException.h"
#include "db/user/ProfileQueries.h"

namespace site_audit_signed_in_view_test {

using namespace qorsdk;
using namespace qorsdk::test;

namespace {

/// The ids an operation is given: those of user 7's rows, or ids that are not stored.
struct Ids {
    std::int64_t auditId;
    // The same audit has two ids: auditId is its local row, serverId the one the service gave it.
    // For user 7 these are 1 and 55, and hasAuditInfoByServerId is the one case here that asks by
    // the second.
    std::int32_t serverId;
    std::string areaId;
    std::string checkListId;
    std::string checkItemId;
    // The store hands out the comment, attachment and template ids while saving, so the fixture's
    // constructor reads them back instead of fixing them as it does the text ids.
    std::int32_t commentId;
    std::int32_t commentAttachmentId;
    std::string commentFileName;
    std::int32_t workOrderTemplateId;
    std::string workOrderFileName;
    std::int32_t statisticItemId;
};

/// What an operation answered: its failure (type, text and SQLite code), or whether its value is
/// the empty one (an empty list, absent, false, no components).
template <class T>
std::string answerOf(Task<T> task) {
    // Turning the outcome into text lets a value, a success without a value and a failure be
    // compared with one EXPECT_EQ, whatever type the operation returns.
    try {
        // A void task has no result to hold in a variable, so this branch has to be chosen at
        // compile time; a plain if would not compile for it.
        if constexpr (std::is_void_v<T>) {
            runTask(std::move(task));
            return "done";
        } else {
            const T value = runTask(std::move(task));
            // T must be default constructible and comparable. An absent audit, an empty vector and
            // false each equal T{} and give "empty"; anything else gives "a value", whose content
            // is not part of the answer.
            return value == T{} ? "empty" : "a value";
        }
    } catch (const DatabaseException& e) {
        // This handler has to come before the catch-all, because the SQLite code can be read only
        // from the typed exception. Two database failures with the same text but different codes
        // count as different answers.
        return "failure " + e.toString() + " code " + std::to_string(e.code());
    } catch (...) {
        return "failure " + describeFailure(std::current_exception());
    }
}

// Takes just the first emission of a stream, so that an observable read can stand in the same
// table as the one-off reads and be answered by the same text.
template <class T>
std::string firstOf(const Flow<T>& flow) {
    return answerOf(flow.first());
}

// The name is used twice: file("door.jpg") has the local path "photos/door.jpg". That shared name
// is what the deletes by file name look for.
CommonAttachmentData file(const std::string& name) {
    CommonAttachmentData a;
    a.fileName = name;
    a.filePath = "photos/" + name;
    a.mimeType = "image/jpeg";
    return a;
}

// An uploaded file carries a remote name, "remote-door.jpg" for "door.jpg", and sets no local
// path, unlike the result of file().
CommentAttachmentData uploadedFile(const std::string& name) {
    CommentAttachmentData a;
    a.fileName = name;
    a.remoteName = "remote-" + name;
    return a;
}

using Operation = std::function<std::string(SiteAuditLocalDataSource&, const Ids&)>;

// The operation takes the store by its base type, so the same lambda runs against the signed-in
// view and against the store beneath it. The name goes into the failure message.
struct Case {
    const char* name;
    Operation operation;
};

// Every operation on a row named by id, reads first; the writes would change user 7's rows.
const std::vector<Case> kReads = {
    {"getAuditInfoById", [](auto& s, const Ids& i) { return answerOf(s.getAuditInfoById(i.auditId)); }},
    {"hasAuditInfoById", [](auto& s, const Ids& i) { return answerOf(s.hasAuditInfoById(i.auditId)); }},
    {"hasAuditInfoByServerId", [](auto& s, const Ids& i) { return answerOf(s.hasAuditInfoByServerId(i.serverId)); }},
    {"getAreasWithCheckLists", [](auto& s, const Ids& i) { return answerOf(s.getAreasWithCheckLists(i.auditId)); }},
    {"getUploadedWorkOrders", [](auto& s, const Ids& i) { return answerOf(s.getUploadedWorkOrders(i.auditId)); }},
    {"getWorkOrdersTemplatesByAuditInfoId",
     [](auto& s, const Ids& i) { return answerOf(s.getWorkOrdersTemplatesByAuditInfoId(i.auditId)); }},
    {"subscribeOnAuditAreas", [](auto& s, const Ids& i) { return firstOf(s.subscribeOnAuditAreas(i.auditId)); }},
    {"subscribeOnDateChangeFlag",
     [](auto& s, const Ids& i) { return firstOf(s.subscribeOnDateChangeFlag(i.auditId)); }},
    {"getAllItemsByAuditCheckListId",
     [](auto& s, const Ids& i) { return answerOf(s.getAllItemsByAuditCheckListId(i.checkListId)); }},
    {"subscribeOnAuditCheckItems",
     [](auto& s, const Ids& i) { return firstOf(s.subscribeOnAuditCheckItems(i.checkListId)); }},
    {"isCustomAuditCheckList", [](auto& s, const Ids& i) { return answerOf(s.isCustomAuditCheckList(i.checkListId)); }},
    {"getCheckItemById", [](auto& s, const Ids& i) { return answerOf(s.getCheckItemById(i.checkItemId)); }},
    {"getUploadedWorkOrdersByCheckItemId",
     [](auto& s, const Ids& i) { return answerOf(s.getUploadedWorkOrdersByCheckItemId(i.checkItemId)); }},
    {"getWorkOrdersTemplatesByCheckItemId",
     [](auto& s, const Ids& i) { return answerOf(s.getWorkOrdersTemplatesByCheckItemId(i.checkItemId)); }},
    {"isWorkOrderTemplateExistsByProblemType",
     [](auto& s, const Ids& i) { return answerOf(s.isWorkOrderTemplateExistsByProblemType(i.checkItemId, "leak")); }},
    {"subscribeOnWorkOrderTemplates",
     [](auto& s, const Ids& i) { return firstOf(s.subscribeOnWorkOrderTemplates(i.checkItemId)); }},
    {"subscribeOnCheckItemComments",
     [](auto& s, const Ids& i) { return firstOf(s.subscribeOnCheckItemComments(i.checkItemId)); }},
    {"subscribeOnCommentAttachmentsByCommentId",
     [](auto& s, const Ids& i) { return firstOf(s.subscribeOnCommentAttachmentsByCommentId(i.commentId)); }},
    {"getStatisticItemDataById",
     [](auto& s, const Ids& i) { return answerOf(s.getStatisticItemDataById(i.statisticItemId)); }},
};

// The order matters: deletes go from single files up to the whole audit. Were removeAuditInfo
// first and let through, the cases after it would run with the audit already gone and their
// answers would prove nothing.
const std::vector<Case> kWrites = {
    {"makeAuditAsUnchanged", [](auto& s, const Ids& i) { return answerOf(s.makeAuditAsUnchanged(i.auditId)); }},
    {"makeAuditAsChanged", [](auto& s, const Ids& i) { return answerOf(s.makeAuditAsChanged(i.auditId)); }},
    {"updateEmails", [](auto& s, const Ids& i) { return answerOf(s.updateEmails(i.auditId, "c@x.com")); }},
    {"updateSendOnEmailFlag", [](auto& s, const Ids& i) { return answerOf(s.updateSendOnEmailFlag(i.auditId, true)); }},
    {"saveAuditAreaInfo",
     [](auto& s, const Ids& i) {
         // The area's own id is new; what belongs to user 7 is the audit it would hang under. The
         // view therefore has to judge a new row by its parent, not by its own id.
         return answerOf(s.saveAuditAreaInfo({AuditAreaInfoLocalParams{"new-a", i.auditId, 0, "New", 2}}));
     }},
    {"saveAuditCheckListInfo",
     [](auto& s, const Ids& i) {
         // The same check one level down: a new check list under user 7's area, so its owner can
         // be found only by going from the area to the audit.
         return answerOf(
             s.saveAuditCheckListInfo({AuditCheckListInfoLocalParams{"new-l", i.areaId, "New", 2, true, false, 0}}));
     }},
    {"saveAuditCheckItemInfo",
     [](auto& s, const Ids& i) {
         // One level further down: a new item under user 7's check list.
         return answerOf(s.saveAuditCheckItemInfo({checkItemParams("new-i", i.checkListId)}));
     }},
    {"updateAuditCheckList",
     [](auto& s, const Ids& i) { return answerOf(s.updateAuditCheckList(i.checkListId, "X")); }},
    {"unlistAuditCheckListItems",
     [](auto& s, const Ids& i) { return answerOf(s.unlistAuditCheckListItems(i.checkListId, "2024-06-01")); }},
    {"updateCheckItemDate", [](auto& s, const Ids& i) { return answerOf(s.updateCheckItemDate(i.checkItemId, "d")); }},
    {"setQuantityValue", [](auto& s, const Ids& i) { return answerOf(s.setQuantityValue(i.checkItemId, {"kg", 3}, "2024-09-01")); }},
    {"setRatingValue",
     [](auto& s, const Ids& i) {
         return answerOf(s.setRatingValue(i.checkItemId, RatingValueData(RatingValueData::Checked::shared()), "2024-09-01"));
     }},
    {"saveComment",
     [](auto& s, const Ids& i) {
         return answerOf(s.saveComment({i.checkItemId, "text", false, "d", "Eve"}, {file("eve.jpg")}));
     }},
    {"saveCommentWithUploadedAttachments",
     [](auto& s, const Ids& i) {
         return answerOf(s.saveCommentWithUploadedAttachments({i.checkItemId, "text", false, "d", "Eve"}, {}));
     }},
    {"saveWorkOrderTemplate",
     [](auto& s, const Ids& i) { return answerOf(s.saveWorkOrderTemplate(i.checkItemId, {}, {})); }},
    {"saveStatisticItemComponents",
     [](auto& s, const Ids& i) {
         // The work orders, comments and both file lists are empty, which leaves the quantity, 3
         // kg, as the one component this save has to write.
         return answerOf(s.saveStatisticItemComponents(i.statisticItemId, i.checkItemId, {}, {}, {"kg", 3}, {}, {}));
     }},
    {"updateComment",
     [](auto& s, const Ids& i) {
         return answerOf(s.updateComment({i.commentId, "changed", true, std::vector{file("new.jpg")}, false, false}));
     }},
    {"updateLocalComment",
     [](auto& s, const Ids& i) {
         return answerOf(s.updateLocalComment({i.commentId, "changed", true, std::nullopt, false, false}, {}));
     }},
    {"updateLocalCommentAttachments",
     [](auto& s, const Ids& i) {
         // Neither a new text nor local files are given here, so the uploaded file is the change
         // that would show on user 7's comment.
         return answerOf(s.updateLocalCommentAttachments({i.commentId, std::nullopt, false, std::nullopt, false, true},
                                                         {uploadedFile("door.jpg")}));
     }},
    {"updateCommentWithUploadedAttachments",
     [](auto& s, const Ids& i) {
         return answerOf(s.updateCommentWithUploadedAttachments(
             {i.commentId, "changed", true, std::nullopt, false, true}, {uploadedFile("door.jpg")}));
     }},
    {"saveCommentAttachments",
     [](auto& s, const Ids& i) { return answerOf(s.saveCommentAttachments(i.commentId, {file("new.jpg")})); }},
    {"deleteCommentAttachmentsById",
     [](auto& s, const Ids& i) { return answerOf(s.deleteCommentAttachmentsById(i.commentAttachmentId)); }},
    {"deleteAttachment", [](auto& s, const Ids& i) { return answerOf(s.deleteAttachment(i.commentAttachmentId)); }},
    {"deleteAttachmentForCommentByFileName",
     [](auto& s, const Ids& i) { return answerOf(s.deleteAttachmentForCommentByFileName(i.commentFileName)); }},
    {"deleteCommentAttachmentsByCommentId (names)",
     [](auto& s, const Ids& i) { return answerOf(s.deleteCommentAttachmentsByCommentId(i.commentId, {"other.jpg"})); }},
    {"deleteAllAttachmentsExceptIds",
     [](auto& s, const Ids& i) { return answerOf(s.deleteAllAttachmentsExceptIds(i.commentId, {12345})); }},
    {"deleteCommentAttachmentsByCommentId",
     [](auto& s, const Ids& i) { return answerOf(s.deleteCommentAttachmentsByCommentId(i.commentId)); }},
    {"updateWorkOrderTemplate",
     [](auto& s, const Ids& i) {
         // Both the template id and its check item are named, and in each set of ids both come
         // from the same side: both user 7's or both not stored.
         return answerOf(s.updateWorkOrderTemplate(i.workOrderTemplateId, i.checkItemId, {}, {file("w2.jpg")}, false,
                                                   true));
     }},
    {"updateWoTemplateAttachments",
     [](auto& s, const Ids& i) {
         return answerOf(s.updateWoTemplateAttachments(i.workOrderTemplateId, {file("w2.jpg")}, true, true));
     }},
    {"updateWorkOrderTemplateServerId",
     [](auto& s, const Ids& i) { return answerOf(s.updateWorkOrderTemplateServerId(i.workOrderTemplateId, 5)); }},
    {"deleteAttachmentForWorkOrderTemplateByFileName",
     [](auto& s, const Ids& i) {
         // A file name is not an id and may occur under several accounts. Here no row of user 8
         // has it; the last test of this file covers the name that both users hold.
         return answerOf(s.deleteAttachmentForWorkOrderTemplateByFileName(i.workOrderFileName));
     }},
    {"deleteWoTemplateAttachmentsByWorkOrderTemplateId",
     [](auto& s, const Ids& i) {
         return answerOf(s.deleteWoTemplateAttachmentsByWorkOrderTemplateId(i.workOrderTemplateId));
     }},
    {"deleteWorkOrderTemplate",
     [](auto& s, const Ids& i) { return answerOf(s.deleteWorkOrderTemplate(i.checkItemId, i.workOrderTemplateId, "2024-09-01")); }},
    {"deleteComment", [](auto& s, const Ids& i) { return answerOf(s.deleteComment(i.commentId)); }},
    {"removeAuditCheckItem", [](auto& s, const Ids& i) { return answerOf(s.removeAuditCheckItem(i.checkItemId)); }},
    {"removeAuditCheckListItems",
     [](auto& s, const Ids& i) { return answerOf(s.removeAuditCheckListItems(i.checkListId)); }},
    {"removeAuditCheckList", [](auto& s, const Ids& i) { return answerOf(s.removeAuditCheckList(i.checkListId)); }},
    {"removeAuditInfo", [](auto& s, const Ids& i) { return answerOf(s.removeAuditInfo(i.auditId)); }},
};

/// Everything stored of user 7's audit, read from the store itself.
struct Snapshot {
    // Absent once the audit is removed, so a removal that goes through makes the snapshots differ
    // at the first member.
    std::optional<AuditData> audit;
    bool isChanged;
    std::vector<AuditAreaData> areas;
    std::vector<AuditCheckItemData> items;
    std::vector<WorkOrderTemplateData> workOrderTemplates;
    std::vector<CommentAttachmentData> commentAttachments;
    StatisticItemComponentsData statistics;
    // The default comparison goes through the members in turn, so a change in one of them is
    // enough to make two snapshots unequal. A new member is included without further work,
    // provided its type can be compared.
    bool operator==(const Snapshot&) const = default;
};

// The store and the database come from the base class and so are built before the view and outlive
// it. The view and the store work on the same database, so what one writes the other reads.
class SiteAuditSignedInView : public SiteAuditLocal {
protected:
    // The store is a member of the fixture: a non-owning pointer to it.
    SignedInSiteAuditLocalDataSource view{std::shared_ptr<SiteAuditLocalDataSource>(std::shared_ptr<void>(), &source),
                                          db};
    // Filled on the last line of the constructor, when the ids handed out by the store are known.
    Ids theirs;
    // None of these may match a stored row, because the write cases are run with them on the store
    // itself, where nothing asks who is signed in.
    const Ids missing{99, 98, "99-a", "99-l", "99-i0", 999, 998, "nowhere.jpg", 997, "nowhere-wo.jpg", 996};

    SiteAuditSignedInView() {
        // User 7's audit 1, known to the service as 55: an area, a check list, two items, one
        // item with a comment and its photo, a prepared work order with its file, statistic
        // components, a recorded work order; marked as changed.
        saveAudit(1, 55, true, 2);
        // Saves the second item of list 1-l again under its own id, now with a recorded work
        // order. It replaces the row and adds none: the first test still asserts two items.
        auto recorded = checkItemParams("1-i1", "1-l");
        recorded.existedWorkOrderIds = {880};
        run(source.saveAuditCheckItemInfo({recorded}));
        // The flag has to be true. A false one answers "empty", just as for an audit that is not
        // stored, and the closing loop of the first test could not tell the two apart.
        run(source.makeAuditAsChanged(1));
        const std::int32_t commentId =
            run(source.saveComment({"1-i0", "Door scratched", false, "d", "Ann"}, {file("door.jpg")}));
        // saveComment returns the comment's id but not the photo's, so the photo's id is read back
        // from the comment's file stream. at(0) throws if no photo was stored, which stops the
        // fixture early.
        const std::int32_t attachmentId =
            run(source.subscribeOnCommentAttachmentsByCommentId(commentId).first()).at(0).id;
        WorkOrderTemplateData workOrder;
        // Stored as "Leak", while the read case asks for "leak": the two differ in letter case
        // alone.
        workOrder.issueRequestInfo.problemType = "Leak";
        const std::int32_t templateId = run(source.saveWorkOrderTemplate("1-i0", workOrder, {file("wo.jpg")}));
        StatisticItemData::Comment statisticComment;
        statisticComment.id = 61;
        statisticComment.description = "Earlier finding";
        // The quantity needs a unit and a value other than 0, since the store leaves out a
        // quantity without them when it reads the components back.
        run(source.saveStatisticItemComponents(5, "1-i0", {}, {statisticComment}, {"Dollars", 4}, {}, {}));
        // The values are given by position and must follow the order of the members of Ids. Two
        // neighbours of the same type, such as a comment id and its attachment id, would change
        // places without a compile error.
        theirs = {1, 55, "1-a", "1-l", "1-i0", commentId, attachmentId, "door.jpg", templateId, "wo.jpg", 5};
    }

    // Signing in means replacing the stored profile row. The old row is deleted first so that one
    // user at a time is stored; the fields other than the id keep their zero or empty values. The
    // view object itself stays the same.
    void signIn(std::int32_t userId) {
        auto& profile = db->queries<ProfileQueries>();
        profile.deleteUser();
        ProfileLocal row{};
        row.id = userId;
        profile.insertUser(row);
    }
    void signOut() { db->queries<ProfileQueries>().deleteUser(); }

    // Reads through the store and not through the view, so the result does not depend on who is
    // signed in. The reads stand in the order of Snapshot's members, and the ids are those of the
    // constructor.
    Snapshot stored() {
        return {run(source.getAuditInfoById(1)),
                run(source.subscribeOnDateChangeFlag(1).first()),
                run(source.subscribeOnAuditAreas(1).first()),
                run(source.getAllItemsByAuditCheckListId("1-l")),
                run(source.getWorkOrdersTemplatesByAuditInfoId(1)),
                run(source.subscribeOnCommentAttachmentsByCommentId(theirs.commentId).first()),
                run(source.getStatisticItemDataById(5))};
    }
};

TEST_F(SiteAuditSignedInView, AnotherAccountsRowsAnswerAsRowsNotStoredAndStayAsTheyAre) {
    const Snapshot before = stored();
    // These checks stop the test if the fixture stored too little. Otherwise two empty snapshots
    // would be equal and "stays as it was" would hold without meaning anything.
    ASSERT_TRUE(before.audit.has_value());
    ASSERT_EQ(before.items.size(), 2u);
    ASSERT_EQ(before.workOrderTemplates.size(), 1u);
    ASSERT_EQ(before.commentAttachments.size(), 1u);
    ASSERT_EQ(before.statistics.comments.size(), 1u);

    // The second pass runs on the same rows as the first, which works because the first pass must
    // have left them unchanged.
    for (const bool anybody : {true, false}) {
        SCOPED_TRACE(anybody ? "user 8 signed in" : "nobody signed in");
        if (anybody) signIn(8); else signOut();
        // The left side gives user 7's ids to the view, the right side gives ids without rows to
        // the store. For getAuditInfoById both say "empty"; where the store fails, the view has to
        // fail with the same type, text and code.
        for (const auto& cases : {kReads, kWrites})
            for (const Case& c : cases) EXPECT_EQ(c.operation(view, theirs), c.operation(source, missing)) << c.name;
        // These reads name no row by id, so there is no missing id to compare with; the expected
        // answer is simply an empty list.
        EXPECT_TRUE(run(view.subscribeOnAllComments().first()).empty());
        EXPECT_TRUE(run(view.subscribeOnCommentAttachments().first()).empty());
        EXPECT_TRUE(run(view.getAuditsInfoByLocationAndTemplateId(40, 3, true)).empty());
        // Checked inside the loop, so that the trace tells in which of the two passes a write got
        // through.
        EXPECT_TRUE(stored() == before) << "user 7's audit changed";
    }

    // User 7 again reads every row, as the store holds it.
    signIn(7);
    // The counterpart of the first loop: with user 7 signed in, each read must differ from its
    // answer for a missing id. This is why the fixture fills so much; a read that answered "empty"
    // for the real rows would fail here.
    for (const Case& c : kReads) EXPECT_NE(c.operation(view, theirs), c.operation(view, missing)) << c.name;
    // User 7's comments are the only ones stored, so the view's list and the store's unfiltered
    // list must be equal.
    EXPECT_EQ(run(view.subscribeOnAllComments().first()), run(source.subscribeOnAllComments().first()));
    EXPECT_EQ(run(view.subscribeOnCommentAttachments().first()), before.commentAttachments);
    EXPECT_EQ(run(view.getAuditsInfoByLocationAndTemplateId(40, 3, true)).size(), 1u);
}

TEST_F(SiteAuditSignedInView, ASaveNeverReplacesAnotherAccountsAuditOfTheSameId) {
    signIn(8);
    const Snapshot before = stored();
    // The row to save has the same local id, 1, and the same service id, 55, as user 7's audit but
    // belongs to user 8. The signed-in user thus saves an audit of their own, and the clash is in
    // the id alone.
    AuditInfoLocalParams mine = auditParams(1, 55);
    mine.userId = 8;
    // Both ways of saving an audit are tried, first the single row and then the whole tree, since
    // each could overwrite the row.
    for (const bool tree : {false, true}) {
        std::exception_ptr raised;
        try {
            if (tree)
                run(view.saveAuditTree(mine, {}, {}, {}));
            else
                run(view.saveAuditInfo(mine));
        } catch (...) {
            // Kept for the comparison below; it stays null when the save goes through, and then
            // the expected text is not met.
            raised = std::current_exception();
        }
        EXPECT_EQ(describeFailure(raised),
                  "IllegalArgumentException: An audit of another account is stored under the local id 1; it is kept as "
                  "it is.");
    }
    EXPECT_TRUE(stored() == before);

    // User 8's own audit of another id is stored, and replaced by the next save of that id.
    AuditInfoLocalParams own = auditParams(2);
    own.userId = 8;
    // This tree has an area but no check lists or items, which is enough to show that an id not
    // held by another account is accepted.
    run(view.saveAuditTree(own, {AuditAreaInfoLocalParams{"2-a", 2, 0, "Area", 1}}, {}, {}));
    own.locationName = "Renamed";
    run(view.saveAuditInfo(own));
    EXPECT_EQ(run(view.getAuditInfoById(2)).value().locationName, "Renamed");
}

TEST_F(SiteAuditSignedInView, AFileNameDeletesOnlyTheSignedInUsersFilesOfThatName) {
    // User 8's own audit holds a photo and a work-order file with the same names as user 7's.
    signIn(8);
    AuditInfoLocalParams own = auditParams(2);
    own.userId = 8;
    // The tree is built down to an item, audit 2, area 2-a, list 2-l and item 2-i0, because the
    // comment and the work order saved next both hang on an item.
    run(view.saveAuditTree(own, {AuditAreaInfoLocalParams{"2-a", 2, 0, "Area", 1}},
                           {AuditCheckListInfoLocalParams{"2-l", "2-a", "List", 1, false, false, 0}},
                           {checkItemParams("2-i0", "2-l")}));
    const std::int32_t commentId = run(view.saveComment({"2-i0", "Mine", false, "d", "Eve"}, {file("door.jpg")}));
    run(view.saveWorkOrderTemplate("2-i0", {}, {file("wo.jpg")}));
    // The snapshot holds user 7's files of the same names: door.jpg among the comment's
    // attachments and wo.jpg among those of the work-order template.
    const Snapshot before = stored();

    run(view.deleteAttachmentForCommentByFileName("door.jpg"));
    run(view.deleteAttachmentForWorkOrderTemplateByFileName("wo.jpg"));
    EXPECT_TRUE(run(view.subscribeOnCommentAttachmentsByCommentId(commentId).first()).empty());
    // The template must still be there, or at(0) throws; the delete by name takes its file and
    // leaves the template.
    EXPECT_TRUE(run(view.getWorkOrdersTemplatesByCheckItemId("2-i0")).at(0).attachments.empty());
    EXPECT_TRUE(stored() == before);
}

}  // namespace

}  // namespace site_audit_signed_in_view_test
