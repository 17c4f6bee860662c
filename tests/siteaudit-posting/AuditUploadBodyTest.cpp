// The audit upload body built from the offline store: one whole body sent by a post against a
// fixture written by hand, and the rules of its parts (scores, quantities, work-order ids,
// issues, e-mails, areas without check lists).
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "SiteAuditPostingFixture.h"
#include "data/repositories/siteaudit/AuditUploadBody.h"

namespace audit_upload_body_test {

using namespace qorsdk;
using namespace qorsdk::test;

using CheckItemBody = remote::PostAuditParamsRemote::Area::CheckList::CheckItem;

// Reads the file in binary mode so that no line ending is translated, then strips trailing line
// breaks, since a text file often ends in one and the sent body does not. Breaks inside the text
// are kept.
std::string fixtureText(const std::string& name) {
    std::ifstream in(std::string(QORSDK_TEST_FIXTURES) + "/siteaudit/" + name, std::ios::binary);
    // This check does not stop the test: a missing file is reported here, an empty string is
    // returned, and the comparison in the caller fails as well.
    EXPECT_TRUE(in) << "missing fixture " << name;
    std::ostringstream text;
    text << in.rdbuf();
    std::string body = text.str();
    while (!body.empty() && (body.back() == '\n' || body.back() == '\r')) body.pop_back();
    return body;
}

// Fills the store from the audit down to its items, adds comments and work orders, sets up the
// server's answers and then posts. The sent text is compared as a whole, so key order, spacing and
// default values all count.
TEST_F(SiteAuditPosting, APostedAuditSendsTheWholeBodyOfTheStore) {
    const std::int64_t audit = 1715679000000;
    storeAudit(audit);
    storeArea(audit, "front", 11, "Front of house", 1);
    storeArea(audit, "parking", 12, "Parking", 2);  // no check list: not sent
    storeArea(audit, "back", 13, "Back office", 3);
    storeCheckList("front", "entrance", 301, "Entrance", 2);
    storeCheckList("front", "stock", 302, "Stock room", 3);
    // A custom check list with server id 0. It makes "back" an area that has a check list, so
    // "back" is sent while "parking" is dropped.
    storeCheckList("back", "custom", 0, "Custom list", 0, true);

    AuditCheckItemInfoLocalParams doors;
    doors.checkItemId = "doors";
    doors.auditCheckListId = "entrance";
    doors.serverId = 9001;
    doors.name = "Doors clean";
    doors.description = "Glass and frames without marks";
    doors.date = "2024-05-14T09:41:00";
    doors.impact = "Veto";
    doors.ratingSystem = 3;
    doors.passThreshold = 2;
    doors.range = {0, 2, 3};
    doors.score = 3;
    doors.sortOrder = 2;
    doors.quantity = std::pair<std::string, std::int32_t>{"Quantity", 2};
    // Work order 880 is linked to the item directly, without a prepared template in this test. It
    // stands beside the order prepared on the same item further down.
    doors.existedWorkOrderIds = {880};
    // A comment the service already holds, with a file: sent under the store's own ids.
    SiteAuditIssueData::Attachment hinge;
    hinge.id = 7001;
    hinge.fileName = "hinge.jpg";
    hinge.remoteName = "r-hinge.jpg";
    hinge.contentUrl = "https://files.test/hinge.jpg";
    doors.issues = {SiteAuditIssueLocalParams{5001, "doors", "Hinge loose", "2024-04-30T08:00:00", true, "Sam Park", {hinge}}};

    AuditCheckItemInfoLocalParams mat;
    mat.checkItemId = "mat";
    mat.auditCheckListId = "entrance";
    mat.serverId = 9002;
    mat.name = "Mat in place";
    mat.date = "2024-05-14T09:43:00";
    mat.ratingSystem = 1;
    mat.range = {0, 1};
    mat.score = 0;
    // The sort order 1 puts this item before "doors" (2), although it is stored after it, so the
    // order of storing and the sort order disagree on purpose in this data.
    mat.sortOrder = 1;
    mat.quantity = std::pair<std::string, std::int32_t>{"", 0};  // a removed quantity

    AuditCheckItemInfoLocalParams labels;
    labels.checkItemId = "labels";
    labels.auditCheckListId = "stock";
    labels.serverId = 9003;
    labels.name = "Labels";
    labels.description = "Shelves labelled";
    labels.date = "2024-05-14T09:50:00";
    labels.impact = "Ignore";
    labels.ratingSystem = 2;
    labels.passThreshold = 5;
    labels.range = {0, 10};
    labels.score = 7;
    // Zero with a real unit is still sent, unlike the zero with an empty unit on "mat". The
    // mapper's quantity test below lists the full rule.
    labels.quantity = std::pair<std::string, std::int32_t>{"Dollars", 0};
    labels.quantityId = 44;

    AuditCheckItemInfoLocalParams safe;
    safe.checkItemId = "safe";
    safe.auditCheckListId = "custom";
    safe.name = "Safe locked";
    safe.date = "2024-05-14T10:05:00";
    safe.ratingSystem = 2;
    safe.range = {0, 10};
    safe.score = 7;
    // The unit is blank but the value is 5, so the quantity is kept: leaving it out takes both a
    // blank unit and a zero.
    safe.quantity = std::pair<std::string, std::int32_t>{"  ", 5};
    storeItems({doors, mat, labels, safe});

    CommonAttachmentData door;
    door.fileName = "door.jpg";
    door.filePath = "/files/door.jpg";
    door.remoteName = "r-70.jpg";
    door.mimeType = "image/jpeg";
    door.isPosted = true;
    CommonAttachmentData frame = door;  // stored without an upload
    frame.fileName = "frame.png";
    frame.filePath = "/files/frame.png";
    frame.remoteName = "";
    frame.mimeType = "image/png";
    frame.isPosted = false;
    run(store->saveComment({"doors", std::string("Smudges on the left door"), false, "2024-05-14T09:42:00", "Dana Reed"},
                           {door, frame}));
    // A comment with no text at all, no files and an empty user name, covering the optional parts
    // that the comment on "doors" fills in.
    run(store->saveComment({"mat", std::nullopt, true, "2024-05-14T09:44:00", ""}, {}));
    run(store->unlistAuditCheckListItems("stock", "2024-05-14T09:55:00"));
    prepareWorkOrder("doors", "Leak");
    const std::int32_t raisedEarlier = prepareWorkOrder("mat", "Crack");
    // This order gets its server id before the post, as if an earlier attempt had created it. The
    // answers below know only "Leak", so if "Crack" were sent again it would come back as 999
    // instead of 650.
    run(store->updateWorkOrderTemplateServerId(raisedEarlier, 650));
    // Both sets of answers have to be in place before postAudit runs, because the work order's id
    // 701 is obtained from the server during that call.
    answerWorkOrders({{"Leak", 701}});
    answerAuditsSaved();

    const PostAuditInfo posted = run(repository->postAudit(audit, "2024-05-14T11:00:00", "en"));

    const auto sent = requestsTo(kPostAuditPath);
    // Stops the test unless exactly one request arrived, which also makes the index 0 below valid.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].body, fixtureText("posted-audit-body.json"));
    // The counts follow from the data above: three check lists (entrance, stock, custom) in two
    // areas, work orders 880, 701 and 650, and three comments, namely the stored issue on "doors"
    // plus the two saved ones.
    EXPECT_EQ(posted, (PostAuditInfo{.isSaved = true,
                                     .message = "Stored",
                                     .checkListsCount = 3,
                                     .areasCount = 2,
                                     .workOrdersCount = 3,
                                     .commentsCount = 3}));
}

TEST_F(SiteAuditPosting, TheScoreOfAnItemDependsOnItsRatingAndTheSitePlanningStatus) {
    storeAudit(1);
    storeArea(1, "a", 11, "Area", 1);
    storeCheckList("a", "l", 21, "List", 1);
    // The scores -2 and -1 are codes rather than ratings. They lie outside the range {0, 1} that
    // storedItem sets, and the cases below show how each is translated.
    auto notApplicable = storedItem("not applicable", "l", -2);
    auto untouched = storedItem("untouched", "l", -1);
    auto unknownSystem = storedItem("unknown system", "l", 5);
    unknownSystem.ratingSystem = 0;
    auto numeric = storedItem("numeric", "l", 7);
    numeric.ratingSystem = 2;
    numeric.range = {0, 10};
    storeItems({notApplicable, untouched, unknownSystem, numeric});

    struct Case {
        std::string item;
        std::optional<std::int32_t> posting;     // flag false
        std::optional<std::int32_t> openAudit;   // flag true
    };
    // The two codes trade places with the flag: -2 is left out when posting and becomes -1 for an
    // open audit, while -1 is sent as it is when posting and left out for an open audit. A score
    // of 5 under rating system 0 is sent only when posting, and the numeric 7 in both.
    const std::vector<Case> cases = {
        {"not applicable", std::nullopt, -1},
        {"untouched", -1, std::nullopt},
        {"unknown system", 5, std::nullopt},
        {"numeric", 7, 7},
    };
    const std::vector<AuditCheckItemData> stored = run(store->getAllItemsByAuditCheckListId("l"));
    ASSERT_EQ(stored.size(), cases.size());
    const AuditCheckItemRemoteParamsMapper mapper;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].item);
        // Cases and stored items are paired by position, so this stops the test if the store
        // returns them in another order, before a score is held against the wrong case.
        ASSERT_EQ(stored[i].auditCheckItemId, cases[i].item);
        EXPECT_EQ(mapper.map(stored[i], {}, false).score, cases[i].posting);
        EXPECT_EQ(mapper.map(stored[i], {}, true).score, cases[i].openAudit);
    }
}

TEST(AuditCheckItemRemoteParamsMapper, QuantityIsLeftOutOnlyWhenZeroWithABlankUnit) {
    struct Case {
        std::optional<std::pair<std::string, std::int32_t>> stored;
        std::optional<CheckItemBody::Quantity> sent;
    };
    // Leaving out needs both conditions: " \t" with 0 is dropped, "Dollars" with 0 is kept, and "
    // " with -2 is kept. A kept unit is passed on untrimmed.
    const std::vector<Case> cases = {
        {std::nullopt, std::nullopt},
        {std::pair<std::string, std::int32_t>{"", 0}, std::nullopt},
        {std::pair<std::string, std::int32_t>{" \t", 0}, std::nullopt},
        {std::pair<std::string, std::int32_t>{"Dollars", 0}, CheckItemBody::Quantity{.id = 44, .unit = "Dollars", .value = 0}},
        {std::pair<std::string, std::int32_t>{"", 3}, CheckItemBody::Quantity{.id = 44, .unit = "", .value = 3}},
        {std::pair<std::string, std::int32_t>{" ", -2}, CheckItemBody::Quantity{.id = 44, .unit = " ", .value = -2}},
    };
    for (const Case& c : cases) {
        AuditCheckItemData item;
        item.quantity = c.stored;
        // The id is set in each case, including those expected to send nothing, so an id alone
        // does not bring a quantity into the body.
        item.quantityId = 44;
        EXPECT_EQ(AuditCheckItemRemoteParamsMapper().map(item, {}, false).quantity, c.sent)
            << (c.stored ? "'" + c.stored->first + "' " + std::to_string(c.stored->second) : "none");
    }
}

TEST(AuditCheckItemRemoteParamsMapper, WorkOrderIdsAreTheItemsLinksInOrderAndIssuesKeepTheStoreIds) {
    AuditCheckItemData item;
    item.auditCheckItemId = "checkListId=l_checkItemName=Doors";
    item.isUnlisted = true;
    // Store ids (4 and 8) and server ids (9100 and 9200) are kept distinct so that the encoded
    // text below shows which were used: it has "Id":4 and "Id":8.
    CheckItemCommentData withFiles{.id = 4, .auditCheckItemId = item.auditCheckItemId, .serverId = 9100,
                                   .description = "Loose", .persistent = true,
                                   .commentAttachments = std::vector<CommentAttachmentData>{
                                       {.id = 8, .commentId = 4, .serverId = 9200, .fileName = "a.jpg", .remoteName = "r-a.jpg"}},
                                   .date = "d", .userName = "Dana"};
    CheckItemCommentData withoutList{.id = 5, .description = std::nullopt, .commentAttachments = std::nullopt};
    CheckItemCommentData withEmptyList{.id = 6, .commentAttachments = std::vector<CommentAttachmentData>{}};
    item.comments = {withFiles, withoutList, withEmptyList};
    const std::vector<WorkOrderLink> links = {
        {item.auditCheckItemId, 880}, {"checkListId=l_checkItemName=Other", 881}, {item.auditCheckItemId, 701}};

    const CheckItemBody body = AuditCheckItemRemoteParamsMapper().map(item, links, false);
    // 881 belongs to another item and is filtered out. The rest keep the order of the links, so
    // 880 stays ahead of 701 instead of being sorted.
    EXPECT_EQ(body.workOrderIds, (std::vector<std::int32_t>{880, 701}));
    // Without links the result is a list with no elements, not an absent one.
    EXPECT_EQ(AuditCheckItemRemoteParamsMapper().map(item, {}, false).workOrderIds, std::vector<std::int32_t>{});
    EXPECT_EQ(body.unlisted, false);
    const json::Json& http = json::httpClientJson();
    ASSERT_EQ(body.issues->size(), 3u);
    EXPECT_EQ(http.encode((*body.issues)[0]),
              R"({"Attachments":[{"FileName":"a.jpg","Id":8,"RemoteName":"r-a.jpg"}],"Date":"d","Description":"Loose","Id":4,"Persistent":true,"UserName":"Dana"})");
    // An absent attachment list and an absent description drop their keys altogether, while the
    // empty list of the next issue is written as [].
    EXPECT_EQ(http.encode((*body.issues)[1]), R"({"Date":"","Id":5,"Persistent":false,"UserName":""})");
    EXPECT_EQ(http.encode((*body.issues)[2]), R"({"Attachments":[],"Date":"","Id":6,"Persistent":false,"UserName":""})");
}

TEST_F(SiteAuditPosting, TheBodyHeaderFollowsTheEmailChoiceAndLeavesOutAreasWithoutCheckLists) {
    storeAudit(1, 0, false);
    storeArea(1, "a", 11, "Area", 1);
    storeArea(1, "b", 12, "Other area", 2);
    // The location 1041 and template 5 are the values storeAudit gives every audit. The audit is
    // copied out within this statement, before the temporary result goes away.
    const AuditData audit = *run(store->getAuditsInfoByLocationAndTemplateId(1041, 5, true)).begin();
    ASSERT_FALSE(audit.isSendOnEmails);
    // The addresses are present in the store, so the empty "Emails" expected below comes from the
    // choice not to send, not from missing data.
    ASSERT_FALSE(audit.emails.empty());

    const auto body = run(mapAuditUploadBody(store, AuditCheckListRemoteParamsMapper(), audit, {}, "", "en", false));
    // StoreId carries the location id 1041, not the audit's storeId text "S-1041". With no check
    // list in either area, "Areas" is still written, as an empty list.
    EXPECT_EQ(json::httpClientJson().encode(body),
              R"({"Id":0,"StoreId":1041,"TemplateTypeId":5,"StartDate":"2024-05-14T09:30:00","FinishDate":"",)"
              R"("SendEmails":false,"Emails":"","Areas":[],"Language":"en"})");
}

TEST(OpenAuditParams, TextFormNamesEveryFieldInOrder) {
    const OpenAuditParams params{.params = remote::PostAuditParamsRemote{.id = 3, .status = 1},
                                 .workOrdersCount = 2,
                                 .commentsCount = 1,
                                 .areasAndCheckLists = {AuditAreaData{.auditAreaId = "a", .serverId = 11}}};
    // The nested parts are taken from their own toString, so this pins the outer names, order and
    // separators without depending on how the parts print themselves.
    EXPECT_EQ(params.toString(),
              "OpenAuditParams(params=" + params.params.toString() + ", workOrdersCount=2, commentsCount=1, "
              "areasAndCheckLists=[" + params.areasAndCheckLists[0].toString() + "])");
    OpenAuditParams other = params;
    // The change is made inside the nested params, so equality and hash have to reach into them to
    // notice it.
    other.params.status = 2;
    EXPECT_NE(other, params);
    EXPECT_NE(other.hashCode(), params.hashCode());
}

}  // namespace audit_upload_body_test
