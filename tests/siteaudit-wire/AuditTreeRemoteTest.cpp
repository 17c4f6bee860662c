// The audit tree as JSON: root, areas, check lists and check items, with the issues, statistic
// summaries and quantities nested in check items.
#include <string>
#include <vector>

#include "data/core/remote/models/siteaudit/AuditInfoRootRemote.h"
#include "siteaudit-wire/SiteAuditWireSupport.h"

// Everything of this file lives in a namespace of its own: the build compiles several
// test files as one unit.
namespace audit_tree_remote_test {

using namespace qorsdk;
using namespace qorsdk::remote;
using namespace qorsdk::test;

namespace {

using Area = AuditInfoRootRemote::AuditAreas;
using CheckList = AuditInfoRootRemote::CheckLists;
using CheckItem = AuditInfoRootRemote::CheckLists::CheckListItems;
using Issue = SiteAuditIssueRemote;
using IssueAttachment = SiteAuditIssueRemote::Attachment;
using Statistic = SiteAuditStatisticItemRemote;

// Serial name that the MissingKeys cases expect for the root record. A nested record's name is
// built by adding a dot and its own name, as in kRoot + ".AuditAreas", so renaming a record
// changes these expectations too.
const std::string kRoot = kSiteAuditPackage + "AuditInfoRootRemote";

/// The tree of tests/fixtures/siteaudit/audit-tree.json, undeclared keys left out.
AuditInfoRootRemote fixtureTree() {
    // Sets all sixteen members of a check item, so a key that stops being read shows up as a
    // difference from the fixture. The attachment leaves description, uri and path null, and the
    // issue has an empty statisticItems list, which is not the same value as a null one.
    // Designated initializers must follow the declaration order of the members, so reordering a
    // record's members breaks the compile here.
    const CheckItem doors{
        .id = 9001,
        .name = "Doors clean",
        .description = "Glass and frames without marks",
        .score = 3,
        .system = 3,
        .status = 1,
        .date = "2024-05-14T09:41:00",
        .unlisted = false,
        .checkListItemImpact = "Veto",
        .issues = std::vector<Issue>{{.id = 55,
                                      .date = "2024-05-14T09:42:00",
                                      .description = "Smudges on the left door",
                                      .persistent = true,
                                      .userName = "Dana Reed",
                                      .attachments = std::vector<IssueAttachment>{{.id = 7,
                                                                                   .name = "door.jpg",
                                                                                   .timestamp = "2024-05-14T09:42:10",
                                                                                   .noteId = 12,
                                                                                   .type = 1,
                                                                                   .remoteName = "r-7.jpg",
                                                                                   .fileName = "door.jpg",
                                                                                   .contentUrl = "https://files.test/r-7.jpg"}},
                                      .statisticItems = std::vector<Statistic>{}}},
        .statisticItems = std::vector<Statistic>{{.checkItemId = 9001,
                                                  .date = "2024-05-14",
                                                  .status = 1,
                                                  .statusNumeric = 3,
                                                  .useNumericRatingSystem = false,
                                                  .workOrderCount = 1,
                                                  .commentsCount = 1,
                                                  .attachmentsCount = 1,
                                                  .quantityCount = 0,
                                                  .score = 3,
                                                  .system = 3,
                                                  .range = std::vector<std::int32_t>{0, 2, 3}}},
        .range = std::vector<std::int32_t>{0, 2, 3},
        .passThreshold = 2,
        .quantity = QuantityRemote{.id = 14, .unit = "Quantity", .value = 2},
        .useNumericRatingSystem = false,
        .workOrderIds = std::vector<std::int32_t>{880, 881}};
    // Pairs filled records with nearly empty ones: a blank CheckItem after doors, a check list
    // without items, and an area that has just an id. The "Windows" list keeps checkListItems
    // null, while area 12 keeps checkLists as an empty list, because that member is a plain
    // vector. ReadCases compares the parsed fixture with this value, so a change to a declared key
    // in the JSON file needs the same change here, list order included.
    return {.id = 4021,
            .auditAreas = {Area{.id = 11,
                                .name = "Front of house",
                                .sortOrder = 1,
                                .checkLists = {CheckList{.id = 301,
                                                         .name = "Entrance",
                                                         .templateName = "Retail standard",
                                                         .isUnlisted = false,
                                                         .sortOrder = 2,
                                                         .checkListItems = std::vector<CheckItem>{doors, CheckItem{}}},
                                               CheckList{.id = 302, .name = "Windows", .isUnlisted = true}}},
                           Area{.id = 12}},
            .startDate = "2024-05-14T09:30:00",
            .emails = "lead@harbor.test,ops@harbor.test"};
}

}  // namespace

// Id, Areas and StartDate are required and Emails is optional. The failures come in two kinds: an
// absent required key gives MissingKeys, while a key that is present with an unusable value, null
// included, gives BadValue with the path to that value. So leaving out StartDate and sending it as
// null are different failures.
TEST(AuditInfoRootRemoteJson, ReadCases) {
    // A case is an input followed by the expected value or the expected failure; a third text is
    // the form in which the value is written back. Id must fit 32 signed bits: 2147483647 is read,
    // 2147483648 fails at "$.Id". Key names are case-sensitive, so "id" leaves "Id" missing. List
    // positions in a path count from 0, which puts a fault in the second area at "$.Areas[1]". A
    // null Emails is dropped on writing, whereas an empty one is kept as "".
    checkReads<AuditInfoRootRemote>({
        {siteAuditFixture("audit-tree.json"), fixtureTree()},
        {R"({"Id":1,"Areas":[],"StartDate":"s"})", AuditInfoRootRemote{.id = 1, .startDate = "s"},
         R"({"Id":1,"Areas":[],"StartDate":"s"})"},
        {R"({"Emails":null,"StartDate":"s","Areas":[],"Id":1})", AuditInfoRootRemote{.id = 1, .startDate = "s"},
         R"({"Id":1,"Areas":[],"StartDate":"s"})"},
        {R"({"Id":2147483647,"Areas":[{"Id":3,"CheckLists":[]}],"StartDate":"s","Emails":""})",
         AuditInfoRootRemote{.id = 2147483647, .auditAreas = {Area{.id = 3}}, .startDate = "s", .emails = ""},
         R"({"Id":2147483647,"Areas":[{"Id":3,"CheckLists":[]}],"StartDate":"s","Emails":""})"},
        // The word null in quotes is a text; a bare null is no text.
        {R"({"Id":1,"Areas":[],"StartDate":"null"})", AuditInfoRootRemote{.id = 1, .startDate = "null"}},
        {R"({"Id":1,"Areas":[],"StartDate":null})", BadValue{"$.StartDate"}},
        {R"({"Id":2147483648,"Areas":[],"StartDate":"s"})", BadValue{"$.Id"}},
        {R"({"Id":1.5,"Areas":[],"StartDate":"s"})", BadValue{"$.Id"}},

        // One failure names every missing key in declaration order, with the record's serial name.
        {R"({"StartDate":"s"})", MissingKeys{{"Id", "Areas"}, kRoot}},
        {R"({})", MissingKeys{{"Id", "Areas", "StartDate"}, kRoot}},
        {R"({"id":1,"Areas":[],"StartDate":"s"})", MissingKeys{{"Id"}, kRoot}},
        {R"({"Id":1,"Areas":[{"id":3,"CheckLists":[]}],"StartDate":"s"})",
         MissingKeys{{"Id"}, kRoot + ".AuditAreas", "$.Areas[0]"}},
        // One incomplete area fails the whole answer, however many others are complete.
        {R"({"Id":1,"Areas":[{"Id":3,"CheckLists":[]},{"Id":4,"Name":"x"}],"StartDate":"s"})",
         MissingKeys{{"CheckLists"}, kRoot + ".AuditAreas", "$.Areas[1]"}},
        {R"({"Id":1,"Areas":null,"StartDate":"s"})", BadValue{"$.Areas"}},
        {R"({"Id":1,"Areas":[null],"StartDate":"s"})", BadValue{"$.Areas[0]"}},
        {R"({"Id":1,"Areas":[{"Id":3,"CheckLists":{}}],"StartDate":"s"})", BadValue{"$.Areas[0].CheckLists"}},
        {R"([{"Id":1,"Areas":[],"StartDate":"s"}])", BadValue{"$"}},
    });
}

// No key of a check list is required, so an empty object is valid, and a null key gives the same
// value as an absent one. Being null is allowed for the list itself but not for its elements:
// "CheckListItems":null reads as no list, while [null] fails at "$.CheckListItems[0]".
TEST(AuditInfoRootRemoteJson, CheckListCases) {
    // The member isUnlisted travels under the key "Unlisted". A flag may arrive as the quoted text
    // "true" and is then written back as a bare true, but the number 1 is refused. Zero, false and
    // an empty list are real values: they survive reading and are written out again, unlike null.
    checkReads<CheckList>({
        {R"({})", CheckList{}, R"({})"},
        {R"({"Id":null,"Name":null,"TemplateName":null,"Unlisted":null,"SortOrder":null,"CheckListItems":null})",
         CheckList{}, R"({})"},
        {R"({"Unlisted":"true"})", CheckList{.isUnlisted = true}, R"({"Unlisted":true})"},
        {R"({"CheckListItems":[],"Unlisted":false,"Id":0})",
         CheckList{.id = 0, .isUnlisted = false, .checkListItems = std::vector<CheckItem>{}},
         R"({"Id":0,"Unlisted":false,"CheckListItems":[]})"},
        {R"({"Unlisted":1})", BadValue{"$.Unlisted"}},
        {R"({"CheckListItems":[null]})", BadValue{"$.CheckListItems[0]"}},
        {R"({"SortOrder":"first"})", BadValue{"$.SortOrder"}},
    });
}

// Paths start at the record being read, not at the audit root, so a bad score is reported here as
// "$.Score". Null and absent keys are the same for an item, while the four lists keep the
// difference between empty and null.
TEST(AuditInfoRootRemoteJson, CheckItemCases) {
    // Text members take a bare number or boolean with its spelling unchanged, so 12.50 becomes
    // "12.50" with its last zero; an object is refused. Integer members take a quoted "3" but not
    // 3.0, although that is a whole number. An unknown key is skipped together with whatever is
    // nested in it. "Quantity":{} gives a quantity that holds its defaults, and "Quantity":null
    // gives none. The optional lists do not soften the rules inside them: an attachment without Id
    // still fails the item.
    checkReads<CheckItem>({
        {R"({})", CheckItem{}, R"({})"},
        {R"({"Range":[],"Issues":[],"StatisticItems":[],"WorkOrderIds":[]})",
         CheckItem{.issues = std::vector<Issue>{},
                   .statisticItems = std::vector<Statistic>{},
                   .range = std::vector<std::int32_t>{},
                   .workOrderIds = std::vector<std::int32_t>{}},
         R"({"Issues":[],"StatisticItems":[],"Range":[],"WorkOrderIds":[]})"},
        // Keys come out in declaration order whatever order they came in.
        {R"({"Score":0,"Name":"n"})", CheckItem{.name = "n", .score = 0}, R"({"Name":"n","Score":0})"},
        // Lenient texts and numbers; keys of the enclosing records and other letter cases are skipped.
        {R"({"Name":12.50,"Description":true,"Score":"3"})", CheckItem{.name = "12.50", .description = "true", .score = 3},
         R"({"Name":"12.50","Description":"true","Score":3})"},
        {R"({"id":5,"SortOrder":1,"TemplateName":"t","Extra":{"Nested":[1,{"A":null}]}})", CheckItem{}, R"({})"},
        {R"({"Quantity":{}})", CheckItem{.quantity = QuantityRemote{}}, R"({"Quantity":{}})"},
        {R"({"Quantity":null,"Issues":null})", CheckItem{}, R"({})"},

        {R"({"Score":3.0})", BadValue{"$.Score"}},
        {R"({"Issues":[{},null]})", BadValue{"$.Issues[1]"}},
        {R"({"WorkOrderIds":[1,null]})", BadValue{"$.WorkOrderIds[1]"}},
        {R"({"Name":{"Text":"n"}})", BadValue{"$.Name"}},
        {R"({"Quantity":[]})", BadValue{"$.Quantity"}},
        {R"({"Range":{}})", BadValue{"$.Range"}},
        // A failure deep down fails the item (and with it the tree).
        {R"({"Issues":[{"Attachments":[{"Name":"a"}]}]})",
         MissingKeys{{"Id"}, kSiteAuditPackage + "SiteAuditIssueRemote.Attachment", "$.Issues[0].Attachments[0]"}},
    });
}

// An issue has no required key of its own, but its attachments need an Id. The second attachment
// in {"Id":7},{"id":8,"Name":"b"} therefore fails at "$.Attachments[1]" as a missing key, whereas
// "Id":null fails one step deeper, at "$.Attachments[0].Id", as a bad value.
TEST(SiteAuditIssueRemoteJson, ReadCases) {
    // The attachment member timestamp is filled from "TimeStamp", with a capital S inside;
    // "timeStamp" counts as an unknown key and leaves no trace in the written text. Likewise
    // "userName" does not fill the issue's userName. Persistent accepts false but not 0.
    checkReads<Issue>({
        {R"({})", Issue{}, R"({})"},
        {R"({"Persistent":null,"Attachments":null,"StatisticItems":null})", Issue{}, R"({})"},
        {R"({"Attachments":[],"StatisticItems":[],"Persistent":false})",
         Issue{.persistent = false, .attachments = std::vector<IssueAttachment>{}, .statisticItems = std::vector<Statistic>{}},
         R"({"Persistent":false,"Attachments":[],"StatisticItems":[]})"},
        {R"({"Attachments":[{"Id":7}]})", Issue{.attachments = std::vector<IssueAttachment>{{.id = 7}}},
         R"({"Attachments":[{"Id":7}]})"},
        {R"({"Attachments":[{"Id":0,"TimeStamp":"t","timeStamp":"skipped"}]})",
         Issue{.attachments = std::vector<IssueAttachment>{{.id = 0, .timestamp = "t"}}},
         R"({"Attachments":[{"Id":0,"TimeStamp":"t"}]})"},
        {R"({"userName":"u","Id":3})", Issue{.id = 3}, R"({"Id":3})"},

        {R"({"Attachments":[{"Id":7},{"id":8,"Name":"b"}]})",
         MissingKeys{{"Id"}, kSiteAuditPackage + "SiteAuditIssueRemote.Attachment", "$.Attachments[1]"}},
        {R"({"Attachments":[{"Id":null}]})", BadValue{"$.Attachments[0].Id"}},
        {R"({"StatisticItems":[null]})", BadValue{"$.StatisticItems[0]"}},
        {R"({"Persistent":0})", BadValue{"$.Persistent"}},
    });
}

// Two keys differ from their member names: checkItemId is read from "CheckListItemId" and
// workOrderCount from "WorkOrdersCount". Deriving the keys from the members would lose both values
// without an error, because unknown keys are skipped.
TEST(SiteAuditStatisticItemRemoteJson, ReadCases) {
    // The third case sends near-miss keys beside the real ones: workOrderCount must be 2 from
    // "WorkOrdersCount", not 9 from "WorkOrderCount", and checkItemId must be 4, not 5. Empty
    // text, 0 and an empty list are kept and come out in member order, Date before Score before
    // Range. Numbers and booleans do not stand in for each other here: 1 is no flag and true is no
    // status.
    checkReads<Statistic>({
        {R"({})", Statistic{}, R"({})"},
        {R"({"Score":0,"Date":"","Range":[]})", Statistic{.date = "", .score = 0, .range = std::vector<std::int32_t>{}},
         R"({"Date":"","Score":0,"Range":[]})"},
        {R"({"CheckListItemId":4,"WorkOrdersCount":2,"WorkOrderCount":9,"checkListItemId":5})",
         Statistic{.checkItemId = 4, .workOrderCount = 2}, R"({"CheckListItemId":4,"WorkOrdersCount":2})"},
        {R"({"Range":null})", Statistic{}, R"({})"},
        {R"({"Range":[1,null]})", BadValue{"$.Range[1]"}},
        {R"({"UseNumericRatingSystem":1})", BadValue{"$.UseNumericRatingSystem"}},
        {R"({"Status":true})", BadValue{"$.Status"}},
    });
}

// Value is the one member here with a default other than null, and a value equal to that default
// is left out on writing. "Value":0 thus disappears, while "Id":0 and an empty "Unit" are written,
// since their default is null. Reading the shortened text restores the 0.
TEST(QuantityRemoteJson, ValueDefaultsToZero) {
    checkReads<QuantityRemote>({
        {R"({})", QuantityRemote{.id = std::nullopt, .unit = std::nullopt, .value = 0}, R"({})"},
        {R"({"Id":1,"Unit":"u","Value":5})", QuantityRemote{.id = 1, .unit = "u", .value = 5},
         R"({"Id":1,"Unit":"u","Value":5})"},
        {R"({"Value":0,"Unit":"u","Id":1})", QuantityRemote{.id = 1, .unit = "u", .value = 0}, R"({"Id":1,"Unit":"u"})"},
        {R"({"Id":0,"Unit":""})", QuantityRemote{.id = 0, .unit = ""}, R"({"Id":0,"Unit":""})"},
        {R"({"Value":1.5})", BadValue{"$.Value"}},
    });
    // A JSON null reads as null, not as the default 0; a null is never written, so it does not
    // survive being written and read again.
    const auto nullValue = json::httpClientJson().decode<QuantityRemote>(R"({"Value":null})");
    // The nullopt has to be spelled out, because leaving .value out of the initializer gives 0
    // instead of null.
    EXPECT_EQ(nullValue, QuantityRemote{.value = std::nullopt});
    EXPECT_NE(nullValue, QuantityRemote{});
    // This is also the text written for a default QuantityRemote, so two unequal values share one
    // written form.
    EXPECT_EQ(json::httpClientJson().encode(nullValue), "{}");
    // Members are combined in declaration order, multiplying by 31 before adding the next. The
    // text "u" hashes to its character code 117, so the steps are 1 * 31 + 117 = 148, then 148 *
    // 31 + 5 = 4593.
    EXPECT_EQ((QuantityRemote{.id = 1, .unit = "u", .value = 5}).hashCode(), (1 * 31 + 117) * 31 + 5);
}

// The text form uses member names and not JSON keys, so it shows isUnlisted where the JSON has
// "Unlisted". A nested record prints its own short name without the enclosing one, texts appear
// without quotes, and unset members print as null. Adding, renaming or moving a member changes
// these strings.
TEST(AuditTreeRemote, TextForms) {
    // checkLists prints as [] because it is a plain list that cannot be null; the optional
    // checkListItems in the next check prints null when unset.
    EXPECT_EQ((Area{.id = 3}).toString(), "AuditAreas(id=3, name=null, sortOrder=null, checkLists=[])");
    EXPECT_EQ((CheckList{.isUnlisted = true}).toString(),
              "CheckLists(id=null, name=null, templateName=null, isUnlisted=true, sortOrder=null, checkListItems=null)");
    // The nested quantity is printed through its own text form, where value shows 0 although the
    // JSON leaves that default out.
    EXPECT_EQ(CheckItem{.quantity = QuantityRemote{}}.toString(),
              "CheckListItems(id=null, name=null, description=null, score=null, system=null, status=null, date=null, "
              "unlisted=null, checkListItemImpact=null, issues=null, statisticItems=null, range=null, "
              "passThreshold=null, quantity=QuantityRemote(id=null, unit=null, value=0), useNumericRatingSystem=null, "
              "workOrderIds=null)");
    EXPECT_EQ((IssueAttachment{.id = 7}).toString(),
              "Attachment(id=7, name=null, description=null, timestamp=null, uri=null, noteId=null, type=null, "
              "path=null, remoteName=null, fileName=null, contentUrl=null)");
    // The extra parentheses are needed: the preprocessor does not treat braces as grouping, so the
    // comma between the two initializers would otherwise split the macro's arguments.
    EXPECT_EQ((AuditInfoRootRemote{.id = 1, .startDate = "s"}).toString(),
              "AuditInfoRootRemote(id=1, auditAreas=[], startDate=s, emails=null)");
    // Calling rfind with position 0 can match only at the very start, so a result of 0 means the
    // text begins with this prefix. The members after date are not compared here.
    EXPECT_EQ(Statistic{}.toString().rfind("SiteAuditStatisticItemRemote(checkItemId=null, date=null,", 0), 0u);
    EXPECT_EQ(Issue{}.toString(), "SiteAuditIssueRemote(id=null, date=null, description=null, persistent=null, "
                                  "userName=null, attachments=null, statisticItems=null)");
}

// Changes one number at the deepest level of the tree and expects both equality and hash to
// notice, which requires the comparison to pass through areas, check lists, items, issues and
// attachments.
TEST(AuditTreeRemote, EqualityAndHashFollowEveryMember) {
    const AuditInfoRootRemote tree = fixtureTree();
    // The copy must own its nested lists. If it shared them with tree, the later change would
    // alter both and the inequality check would fail.
    AuditInfoRootRemote other = tree;
    EXPECT_EQ(other, tree);
    EXPECT_EQ(other.hashCode(), tree.hashCode());
    // Moves noteId from 12 to 13. The chain relies on fixtureTree putting the filled item first:
    // at(0) throws on an empty list, but going through an unset optional with -> is undefined
    // behaviour, so the issues and attachments of that item must stay set.
    other.auditAreas[0].checkLists[0].checkListItems->at(0).issues->at(0).attachments->at(0).noteId = 13;
    EXPECT_NE(other, tree);
    // Different hashes are not promised for unequal values in general; this expectation holds for
    // this particular pair.
    EXPECT_NE(other.hashCode(), tree.hashCode());
    // An empty list is not a missing one.
    EXPECT_NE((CheckItem{.range = std::vector<std::int32_t>{}}), CheckItem{});
}

}  // namespace audit_tree_remote_test
