// The audit upload body as JSON: key order at every level, nulls left out, and the value
// members that the open-audit parameters rely on.
#include <string>
#include <vector>

#include "data/core/remote/models/siteaudit/PostAuditParamsRemote.h"
#include "siteaudit-wire/SiteAuditWireSupport.h"

// Everything of this file lives in a namespace of its own: the build compiles several
// test files as one unit.
namespace post_audit_params_remote_test {

using namespace qorsdk;
using namespace qorsdk::remote;
using namespace qorsdk::test;

namespace {

using Area = PostAuditParamsRemote::Area;
using CheckList = Area::CheckList;
using CheckItem = CheckList::CheckItem;
using Issue = CheckItem::Issue;
using Attachment = Issue::Attachment;
using Quantity = CheckItem::Quantity;

// Bound before the tests run and used wherever a case needs the written text directly, so those
// checks go through the same JSON settings that the other file's null-value checks use.
const json::Json& http = json::httpClientJson();

// Sets all thirteen members, in the order in which their keys are written. It serves twice: as the
// first item of postingBody and as the item whose full text NestedRecordCases spells out, so an
// edit here affects both that literal and the body fixture. The second attachment's empty
// remoteName and the quantity's id 0 are there because such values must be written and not dropped
// like null.
const CheckItem kDoors{.id = 9001,
                       .checkListItemImpact = "Veto",
                       .date = "2024-05-14T09:41:00",
                       .description = "Glass and frames without marks",
                       .issues = std::vector<Issue>{{.attachments = std::vector<Attachment>{{.fileName = "door.jpg", .id = 3, .remoteName = "r-70.jpg"},
                                                                                          {.fileName = "frame.png", .id = 4, .remoteName = ""}},
                                                     .date = "2024-05-14T09:42:00",
                                                     .description = "Smudges on the left door",
                                                     .id = 12,
                                                     .persistent = false,
                                                     .userName = "Dana Reed"}},
                       .name = "Doors clean",
                       .passThreshold = 2,
                       .quantity = Quantity{.id = 0, .unit = "Quantity", .value = 2},
                       .range = std::vector<std::int32_t>{0, 2, 3},
                       .score = 3,
                       .system = 3,
                       .unlisted = false,
                       .workOrderIds = std::vector<std::int32_t>{880, 881}};

/// A body as built for posting: every member but `status`.
PostAuditParamsRemote postingBody() {
    // Counterpart to kDoors: quantity and score stay null, so their keys are absent from the body,
    // while the empty texts, the empty lists and the passThreshold of 0 are still written.
    const CheckItem mat{.id = 9002,
                        .checkListItemImpact = "",
                        .date = "2024-05-14T09:43:00",
                        .description = "",
                        .issues = std::vector<Issue>{},
                        .name = "Mat in place",
                        .passThreshold = 0,
                        .range = std::vector<std::int32_t>{0, 1},
                        .system = 1,
                        .unlisted = false,
                        .workOrderIds = std::vector<std::int32_t>{}};
    // The item order counts, since both the exact text comparison and list equality depend on it.
    const CheckList entrance{.id = 301,
                             .checkListItems = std::vector<CheckItem>{kDoors, mat},
                             .name = "Entrance",
                             .sortOrder = 2,
                             .isUnlisted = false};
    // status is left null, so the body has no "Status" key; BodyKeysInOrder relies on that when it
    // inserts the key by hand. The id of 0 is a value like any other and is not treated as unset.
    return {.id = 0,
            .storeId = 1041,
            .templateTypeId = 5,
            .startDate = "2024-05-14T09:30:00",
            .finishDate = "2024-05-14T11:00:00",
            .sendEmails = true,
            .emails = "lead@harbor.test,ops@harbor.test",
            .areas = std::vector<Area>{{.checkLists = std::vector<CheckList>{entrance}, .id = 11, .name = "Front of house", .sortOrder = 1}},
            .language = "en"};
}

std::string fixtureBody() {
    // Line ends at the end of the file are cut off because encode adds none and the comparison is
    // exact. Both characters are handled, so a text ending in "\r\n" loses first the \n and then
    // the \r. The empty check has to come first, as back() on an empty string is undefined.
    std::string text = siteAuditFixture("post-audit-body.json");
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    return text;
}

}  // namespace

// Compares whole texts and not parsed values, because key order and left-out nulls would be
// invisible once the JSON is parsed. The fixture must therefore be compact JSON in exactly the
// written key order.
TEST(PostAuditParamsRemoteJson, BodyKeysInOrder) {
    const std::string posting = fixtureBody();
    EXPECT_EQ(http.encode(postingBody()), posting);

    // An open-audit body: a copy with only `status` replaced; "Status" follows "Emails".
    PostAuditParamsRemote open = postingBody();
    // Setting the one member that postingBody leaves null must add one key and leave the rest of
    // the text as it was.
    open.status = 1;
    std::string expected = posting;
    const std::string emails = R"("Emails":"lead@harbor.test,ops@harbor.test",)";
    // The searched text ends with its comma, so adding its length to the found position lands just
    // before "Areas", and the inserted piece brings its own comma. The fixture must contain these
    // addresses in exactly this spelling: otherwise find returns npos, the sum wraps round to a
    // small index and the key lands in the wrong place.
    expected.insert(expected.find(emails) + emails.size(), R"("Status":1,)");
    EXPECT_EQ(http.encode(open), expected);
    PostAuditParamsRemote back = open;
    back.status.reset();
    // Clearing status has to restore equality, which shows that the two bodies differ in nothing
    // else.
    EXPECT_EQ(back, postingBody());

    // Both full bodies must read back to the values they were written from and give the same text
    // again. A null element is refused at any of the tested depths, and its path lists each list
    // index on the way down to the attachment.
    checkReads<PostAuditParamsRemote>({
        {posting, postingBody(), posting},
        {expected, open, expected},
        // Every key reads as null when absent, not only the optional "Status".
        {R"({})", PostAuditParamsRemote{}, R"({})"},
        {R"({"Id":null,"StoreId":null,"Status":null,"Areas":null,"Language":null})", PostAuditParamsRemote{}, R"({})"},
        {R"({"Areas":[]})", PostAuditParamsRemote{.areas = std::vector<Area>{}}, R"({"Areas":[]})"},
        {R"({"SendEmails":false,"Emails":"","Status":2})",
         PostAuditParamsRemote{.sendEmails = false, .emails = "", .status = 2},
         R"({"SendEmails":false,"Emails":"","Status":2})"},
        {R"({"Areas":[null]})", BadValue{"$.Areas[0]"}},
        {R"({"Areas":[{"CheckLists":[{"CheckListItems":[{"Issues":[{"Attachments":[null]}]}]}]}]})",
         BadValue{"$.Areas[0].CheckLists[0].CheckListItems[0].Issues[0].Attachments[0]"}},
    });
}

// None of these nested records has a required key, so {} is valid for all six. Inputs arrive with
// their keys shuffled to show that the written order comes from the record and not from the input.
TEST(PostAuditParamsRemoteJson, NestedRecordCases) {
    // The area's keys are written alphabetically, which puts "CheckLists" before "Id". Its list is
    // optional, unlike the one in the audit tree's areas, so {} gives a null list that is not
    // written.
    checkReads<Area>({
        {R"({})", Area{}, R"({})"},
        {R"({"SortOrder":1,"Name":"","Id":11,"CheckLists":[]})",
         Area{.checkLists = std::vector<CheckList>{}, .id = 11, .name = "", .sortOrder = 1},
         R"({"CheckLists":[],"Id":11,"Name":"","SortOrder":1})"},
        {R"({"CheckLists":[null]})", BadValue{"$.CheckLists[0]"}},
    });
    // "Id" leads here and the other keys follow alphabetically. The member isUnlisted is written
    // as "Unlisted", which is why it comes last.
    checkReads<CheckList>({
        {R"({})", CheckList{}, R"({})"},
        {R"({"Unlisted":true,"SortOrder":0,"Name":"n","CheckListItems":[],"Id":0})",
         CheckList{.id = 0, .checkListItems = std::vector<CheckItem>{}, .name = "n", .sortOrder = 0, .isUnlisted = true},
         R"({"Id":0,"CheckListItems":[],"Name":"n","SortOrder":0,"Unlisted":true})"},
        {R"({"CheckListItems":[null]})", BadValue{"$.CheckListItems[0]"}},
    });
    // The first case takes its input from encode, so the literal checks the writing and the input
    // checks that this text reads back to kDoors. A score of -1 passes through unchanged: reading
    // applies no lower limit.
    checkReads<CheckItem>({
        {R"({})", CheckItem{}, R"({})"},
        // "Id" first, then the other twelve in alphabetical order.
        {http.encode(kDoors), kDoors,
         R"({"Id":9001,"CheckListItemImpact":"Veto","Date":"2024-05-14T09:41:00",)"
         R"("Description":"Glass and frames without marks","Issues":[{"Attachments":[{"FileName":"door.jpg","Id":3,)"
         R"("RemoteName":"r-70.jpg"},{"FileName":"frame.png","Id":4,"RemoteName":""}],"Date":"2024-05-14T09:42:00",)"
         R"("Description":"Smudges on the left door","Id":12,"Persistent":false,"UserName":"Dana Reed"}],)"
         R"("Name":"Doors clean","PassThreshold":2,"Quantity":{"Id":0,"Unit":"Quantity","Value":2},"Range":[0,2,3],)"
         R"("Score":3,"System":3,"Unlisted":false,"WorkOrderIds":[880,881]})"},
        {R"({"Range":[],"Score":-1})", CheckItem{.range = std::vector<std::int32_t>{}, .score = -1},
         R"({"Range":[],"Score":-1})"},
        {R"({"Range":[1,null]})", BadValue{"$.Range[1]"}},
        {R"({"WorkOrderIds":[null]})", BadValue{"$.WorkOrderIds[0]"}},
        {R"({"Issues":[null]})", BadValue{"$.Issues[0]"}},
    });
    checkReads<Issue>({
        {R"({})", Issue{}, R"({})"},
        // A comment without text: the other five keys, a false flag written as false.
        {R"({"UserName":"","Persistent":false,"Id":5,"Date":"d","Attachments":[]})",
         Issue{.attachments = std::vector<Attachment>{}, .date = "d", .id = 5, .persistent = false, .userName = ""},
         R"({"Attachments":[],"Date":"d","Id":5,"Persistent":false,"UserName":""})"},
    });
    checkReads<Attachment>({
        {R"({})", Attachment{}, R"({})"},
        {R"({"RemoteName":"","Id":4,"FileName":"f"})", Attachment{.fileName = "f", .id = 4, .remoteName = ""},
         R"({"FileName":"f","Id":4,"RemoteName":""})"},
    });
    // Value has no default in this record, so a 0 is written and {} leaves it null. QuantityRemote
    // in the audit tree behaves the other way round, dropping a 0 and reading {} as 0, so the two
    // types are not interchangeable.
    checkReads<Quantity>({
        {R"({})", Quantity{}, R"({})"},
        {R"({"Id":0,"Unit":"","Value":0})", Quantity{.id = 0, .unit = "", .value = 0}, R"({"Id":0,"Unit":"","Value":0})"},
        {R"({"Unit":"Dollars","Value":5})", Quantity{.unit = "Dollars", .value = 5}, R"({"Unit":"Dollars","Value":5})"},
    });
}

TEST(PostAuditParamsRemote, ValueMembers) {
    // false and null hash alike (booleans count 1 and 0, null 0) but are not equal.
    const PostAuditParamsRemote withFalse{.sendEmails = false};
    const PostAuditParamsRemote withNull{};
    EXPECT_NE(withFalse, withNull);
    // Equal hashes for unequal values are allowed, so code that looks values up by hash still has
    // to compare them.
    EXPECT_EQ(withFalse.hashCode(), withNull.hashCode());
    // With every member null, each step computes 0 * 31 + 0, so the result stays 0.
    EXPECT_EQ(withNull.hashCode(), 0);
    EXPECT_EQ(postingBody(), postingBody());
    // The two bodies are built separately, so equal hashes mean that the hash depends on content
    // and not on where the lists are stored.
    EXPECT_EQ(postingBody().hashCode(), postingBody().hashCode());
    PostAuditParamsRemote open = postingBody();
    open.status = 1;
    EXPECT_NE(open, postingBody());
    EXPECT_NE(open.hashCode(), postingBody().hashCode());

    EXPECT_EQ((Quantity{.id = 1, .unit = "u", .value = 5}).hashCode(), (1 * 31 + 117) * 31 + 5);
    // "a" has the code 97, giving 97 * 31 + 2 = 3009. The last factor of 31 belongs to the null
    // remoteName, which adds 0 but still takes its step: 3009 * 31 = 93279.
    EXPECT_EQ((Attachment{.fileName = "a", .id = 2}).hashCode(), (97 * 31 + 2) * 31);

    // status stands between emails and areas, the same place that "Status" takes in the written
    // body.
    EXPECT_EQ(PostAuditParamsRemote{}.toString(),
              "PostAuditParamsRemote(id=null, storeId=null, templateTypeId=null, startDate=null, finishDate=null, "
              "sendEmails=null, emails=null, status=null, areas=null, language=null)");
    // checkLists prints null here because the member is optional; the audit tree's area prints []
    // for its plain list.
    EXPECT_EQ(Area{}.toString(), "Area(checkLists=null, id=null, name=null, sortOrder=null)");
    EXPECT_EQ(CheckList{}.toString(), "CheckList(id=null, checkListItems=null, name=null, sortOrder=null, isUnlisted=null)");
    EXPECT_EQ(CheckItem{}.toString(),
              "CheckItem(id=null, checkListItemImpact=null, date=null, description=null, issues=null, name=null, "
              "passThreshold=null, quantity=null, range=null, score=null, system=null, unlisted=null, workOrderIds=null)");
    EXPECT_EQ(Issue{}.toString(),
              "Issue(attachments=null, date=null, description=null, id=null, persistent=null, userName=null)");
    EXPECT_EQ(Attachment{}.toString(), "Attachment(fileName=null, id=null, remoteName=null)");
    EXPECT_EQ((Quantity{.id = 0, .unit = "u", .value = 1}).toString(), "Quantity(id=0, unit=u, value=1)");
}

}  // namespace post_audit_params_remote_test
