// The statistic-item answer and the comment-attachment answers as JSON.
#include <string>
#include <vector>

#include "data/core/remote/models/siteaudit/AttachmentUrlRemote.h"
#include "data/core/remote/models/siteaudit/StatisticItemRemote.h"
#include "siteaudit-wire/SiteAuditWireSupport.h"
#include "workorder-json/ListReads.h"

// Everything of this file lives in a namespace of its own: the build compiles several
// test files as one unit.
namespace statistic_item_remote_test {

using namespace qorsdk;
using namespace qorsdk::remote;
using namespace qorsdk::test;

namespace {

using WorkOrder = StatisticItemRemote::WorkOrder;
using Comment = StatisticItemRemote::AuditCheckItemComment;
using Quantity = StatisticItemRemote::Quantity;

// Nested records are named by adding to this one, as in kItem + ".WorkOrder", and a missing key is
// reported under the name of the innermost record that lacks it.
const std::string kItem = kSiteAuditPackage + "StatisticItemRemote";

// Stands both for the attachment inside statistic-item.json and for the first entry of
// comment-attachment-upload.json, so a change of any value here needs the same change in both
// fixtures.
const CommentAttachmentRemote kDoorPhoto{.id = 70,
                                         .fileName = "door.jpg",
                                         .remoteName = "r-70.jpg",
                                         .url = "https://files.test/r-70.jpg",
                                         .urlResized = "https://files.test/r-70-s.jpg",
                                         .contentType = "image/jpeg"};

}  // namespace

// Covers the whole tree of the answer: the item, its work orders, its comments with their
// attachments, and the quantity. The failing rows check that the error names the exact place,
// counting list entries from 0: a second work order without Id is reported at $.Workorders[1].
TEST(StatisticItemRemoteJson, ReadCases) {
    // Must agree with statistic-item.json value by value. Each optional field of the item and of
    // its nested records is set here, so a key that is no longer read shows up as a difference.
    const StatisticItemRemote fixture{
        .id = 9001,
        .workOrders = std::vector<WorkOrder>{{.id = 880,
                                              .problemCode = "GLASS",
                                              .priority = "P2",
                                              .scheduledDate = "2024-05-20T08:00:00",
                                              .description = "Clean the entrance glass"}},
        .comments = std::vector<Comment>{{.id = 55,
                                          .commentAttachments = std::vector<CommentAttachmentRemote>{kDoorPhoto},
                                          .date = "2024-05-14T09:42:00",
                                          .description = "Smudges on the left door",
                                          .persistent = false,
                                          .userName = "Dana Reed"}},
        .quantity = Quantity{.unit = "Dollars", .value = 120}};
    // An empty list and no list stay apart: "Comments":[] is kept and written again, a null
    // Quantity is dropped. Inside a quantity, Value is required and Unit is not, so an empty
    // object is a failure and not the same as no quantity. A null Value is a bad value, while an
    // absent one is a missing key.
    checkReads<StatisticItemRemote>({
        {siteAuditFixture("statistic-item.json"), fixture},
        {R"({"CheckListItemId":7})", StatisticItemRemote{.id = 7}, R"({"CheckListItemId":7})"},
        // "WorkOrders" is not the work-order key: it is skipped with its array.
        {R"({"CheckListItemId":7,"WorkOrders":[{"Id":1}]})", StatisticItemRemote{.id = 7}, R"({"CheckListItemId":7})"},
        {R"({"CheckListItemId":7,"Comments":[],"Quantity":null})", StatisticItemRemote{.id = 7, .comments = std::vector<Comment>{}},
         R"({"CheckListItemId":7,"Comments":[]})"},
        {R"({"CheckListItemId":7,"Comments":[{"Id":1},{"Id":2,"Persistent":false}]})",
         StatisticItemRemote{.id = 7, .comments = std::vector<Comment>{{.id = 1}, {.id = 2, .persistent = false}}},
         R"({"CheckListItemId":7,"Comments":[{"Id":1},{"Id":2,"Persistent":false}]})"},
        // A quantity with a unit writes both keys, also when they hold the empty text and 0.
        {R"({"CheckListItemId":7,"Quantity":{"Unit":"","Value":0}})",
         StatisticItemRemote{.id = 7, .quantity = Quantity{.unit = "", .value = 0}},
         R"({"CheckListItemId":7,"Quantity":{"Unit":"","Value":0}})"},
        // A null or absent unit is no unit, and is not written.
        {R"({"CheckListItemId":5,"Quantity":{"Unit":null,"Value":4}})",
         StatisticItemRemote{.id = 5, .quantity = Quantity{.value = 4}}, R"({"CheckListItemId":5,"Quantity":{"Value":4}})"},
        {R"({"CheckListItemId":5,"Quantity":{"Value":4}})", StatisticItemRemote{.id = 5, .quantity = Quantity{.value = 4}},
         R"({"CheckListItemId":5,"Quantity":{"Value":4}})"},

        {R"({"Workorders":[]})", MissingKeys{{"CheckListItemId"}, kItem}},
        {R"({"CheckListItemId":7,"Workorders":[{"Id":1},{"Priority":"P1"}]})",
         MissingKeys{{"Id"}, kItem + ".WorkOrder", "$.Workorders[1]"}},
        {R"({"CheckListItemId":7,"Comments":[{"Attachments":[]}]})",
         MissingKeys{{"Id"}, kItem + ".AuditCheckItemComment", "$.Comments[0]"}},
        {R"({"CheckListItemId":7,"Comments":[{"Id":1,"Attachments":[{"FileName":"f"}]}]})",
         MissingKeys{{"Id"}, kSiteAuditPackage + "CommentAttachmentRemote", "$.Comments[0].Attachments[0]"}},
        {R"({"CheckListItemId":7,"Quantity":{"Unit":"u"}})", MissingKeys{{"Value"}, kItem + ".Quantity", "$.Quantity"}},
        {R"({"CheckListItemId":7,"Quantity":{}})", MissingKeys{{"Value"}, kItem + ".Quantity", "$.Quantity"}},
        {R"({"CheckListItemId":7,"Quantity":{"Unit":null}})", MissingKeys{{"Value"}, kItem + ".Quantity", "$.Quantity"}},
        {R"({"CheckListItemId":7,"Quantity":{"Unit":{},"Value":4}})", BadValue{"$.Quantity.Unit"}},
        {R"({"CheckListItemId":"seven"})", BadValue{"$.CheckListItemId"}},
        {R"({"CheckListItemId":null})", BadValue{"$.CheckListItemId"}},
        {R"({"CheckListItemId":7,"Workorders":{}})", BadValue{"$.Workorders"}},
        {R"({"CheckListItemId":7,"Quantity":{"Unit":"u","Value":null}})", BadValue{"$.Quantity.Value"}},
    });
    // Written by itself a quantity follows the same rule as inside an item: the empty unit is set,
    // so it is written.
    EXPECT_EQ(json::httpClientJson().encode(Quantity{.unit = "", .value = 0}), R"({"Unit":"","Value":0})");
    // Value is written even when it was never set and holds its default 0; only the unit can be
    // left out.
    EXPECT_EQ(json::httpClientJson().encode(Quantity{}), R"({"Value":0})");
    // The text form starts with the nested record's own name, without StatisticItemRemote before
    // it, and uses member names: commentAttachments stands for the key "Attachments".
    EXPECT_EQ((Comment{.id = 1}).toString(),
              "AuditCheckItemComment(id=1, commentAttachments=null, date=null, description=null, persistent=null, "
              "userName=null)");
    // The quantity prints its own text form inside that of the item, while the lists that are not
    // set print as null.
    EXPECT_EQ((StatisticItemRemote{.id = 7, .quantity = Quantity{.unit = "u", .value = 2}}).toString(),
              "StatisticItemRemote(id=7, workOrders=null, comments=null, quantity=Quantity(unit=u, value=2))");
    EXPECT_EQ((WorkOrder{.id = 1}).toString(),
              "WorkOrder(id=1, problemCode=null, priority=null, scheduledDate=null, description=null)");
}

// The two answers describe attachments with different keys and different strictness: the first
// needs only Id and reads its addresses from ContentUrl and ContentUrlResized, the second needs
// Id, Url and UrlResized.
TEST(CommentAttachmentAnswersJson, ReadCases) {
    // Six keys are declared, and nulls in the five optional ones read like absent keys. Id has to
    // be a whole number: 7.5 is a bad value and is not rounded.
    checkReads<CommentAttachmentRemote>({
        {R"({"Id":7})", CommentAttachmentRemote{.id = 7}, R"({"Id":7})"},
        {R"({"Id":7,"FileName":null,"RemoteName":null,"ContentUrl":null,"ContentUrlResized":null,"ContentType":null})",
         CommentAttachmentRemote{.id = 7}, R"({"Id":7})"},
        // "Url" belongs to the other answer; here it is undeclared.
        {R"({"Id":7,"Url":"u","UrlResized":"r","ContentUrl":"c"})", CommentAttachmentRemote{.id = 7, .url = "c"},
         R"({"Id":7,"ContentUrl":"c"})"},
        {R"({"id":7})", MissingKeys{{"Id"}, kSiteAuditPackage + "CommentAttachmentRemote"}},
        {R"({"Id":null})", BadValue{"$.Id"}},
        {R"({"Id":7.5})", BadValue{"$.Id"}},
    });
    // Empty texts satisfy the required keys and are written again, though they equal the members'
    // defaults. With both address keys absent, one error lists the two together, in the record's
    // order, rather than stopping at the first.
    checkReads<AttachmentUrlRemote>({
        {R"({"Id":7,"Url":"u","UrlResized":"r"})", AttachmentUrlRemote{.id = 7, .url = "u", .urlResized = "r"},
         R"({"Id":7,"Url":"u","UrlResized":"r"})"},
        {R"({"Id":7,"Url":"","UrlResized":""})", AttachmentUrlRemote{.id = 7}, R"({"Id":7,"Url":"","UrlResized":""})"},
        {R"({"Id":7,"ContentUrl":"u"})", MissingKeys{{"Url", "UrlResized"}, kSiteAuditPackage + "AttachmentUrlRemote"}},
        {R"({"Id":7,"Url":null,"UrlResized":"r"})", BadValue{"$.Url"}},
    });

    // An empty array is a valid answer and gives an empty list.
    expectListReads<CommentAttachmentRemote>("[]", {});
    expectListReads<AttachmentUrlRemote>("[]", {});
    expectListReads<CommentAttachmentRemote>(R"([{"Id":7}])", {CommentAttachmentRemote{.id = 7}});
    // The same text that reads as a CommentAttachmentRemote list above fails here, because this
    // record also requires both addresses. The path $[0] points at the entry.
    expectListMissing<AttachmentUrlRemote>(R"([{"Id":7}])",
                                           {{"Url", "UrlResized"}, kSiteAuditPackage + "AttachmentUrlRemote", "$[0]"});
    // The first entry is complete and the second lacks Id. The whole read has to fail at $[1]
    // instead of returning the one good entry.
    expectListMissing<AttachmentUrlRemote>(R"([{"Id":1,"Url":"u","UrlResized":"r"},{"Url":"u","UrlResized":"r"}])",
                                           {{"Id"}, kSiteAuditPackage + "AttachmentUrlRemote", "$[1]"});
    // The second upload has no url and no urlResized, so both stay null. The entries are expected
    // in the order of the fixture.
    expectListReads<CommentAttachmentRemote>(
        siteAuditFixture("comment-attachment-upload.json"),
        {kDoorPhoto, CommentAttachmentRemote{.id = 71, .fileName = "frame.png", .remoteName = "r-71.png", .contentType = "image/png"}});
    // These are the attachments 70 and 71 of the upload fixture again, now with addresses for
    // both; those of 70 equal the ones in kDoorPhoto.
    expectListReads<AttachmentUrlRemote>(
        siteAuditFixture("comment-attachment-urls.json"),
        {{.id = 70, .url = "https://files.test/r-70.jpg", .urlResized = "https://files.test/r-70-s.jpg"},
         {.id = 71, .url = "https://files.test/r-71.png", .urlResized = "https://files.test/r-71-s.png"}});

    // The member is printed as url although its key is ContentUrl.
    EXPECT_EQ((CommentAttachmentRemote{.id = 7}).toString(),
              "CommentAttachmentRemote(id=7, fileName=null, remoteName=null, url=null, urlResized=null, contentType=null)");
    // No field of this record can be null, so its text form shows plain values throughout.
    EXPECT_EQ((AttachmentUrlRemote{.id = 7, .url = "u", .urlResized = "r"}).toString(),
              "AttachmentUrlRemote(id=7, url=u, urlResized=r)");
}

}  // namespace statistic_item_remote_test
