// How the answers become data records: the score and date rules of the audit tree, what is
// never taken from it, statistic items, the join of audit lists with their locations and
// template types, templates and the posting answers.
#include "ReaderFailure.h"
#include "SiteAuditRemoteFixture.h"
#include "qorsdk/json/JsonException.h"
#include "qorsdk/json/Record.h"

namespace qorsdk::test {
namespace {

// Goes through the codec of json::httpClientJson() so that the mappers get records as JSON text
// yields them, with keys left out where a test wants them absent.
template <class T>
T decoded(const std::string& text) {
    return json::httpClientJson().decode<T>(text);
}

// Wired like the fixture's tree mapper, with one statistics mapper shared between the issues and
// the tree, but usable without a server.
AuditInfoRemoteMapper treeMapper() {
    auto statistics = std::make_shared<StatisticItemsRemoteMapper>();
    return AuditInfoRemoteMapper(std::make_shared<SiteAuditIssueRemoteMapper>(statistics), statistics);
}

// A tree of one area, one check list and the given check items.
remote::AuditInfoRootRemote treeWithItems(const std::string& items) {
    // The items text is the bare content of the array: objects parted by commas, without brackets.
    // The tail closes the item list, the check list, the area and the root in turn. Id 99 and the
    // Unlisted flag are there to be ignored, so a test can tell that they were not copied.
    return decoded<remote::AuditInfoRootRemote>(
        R"({"Id":99,"StartDate":"2024-01-01","Emails":"a@b.c,d@e.f","Areas":[{"Id":1234,"Name":"Hall","SortOrder":2,)"
        R"("CheckLists":[{"Id":3,"Name":"Doors","TemplateName":"T","Unlisted":true,"SortOrder":1,"CheckListItems":[)" +
        items + "]}]}]}");
}

// Returns a copy, because callers pass the temporary tree that map() returns and a reference into
// it would dangle. With at(), a tree lacking its area or check list throws instead of reading out
// of bounds.
std::vector<AuditInfoRootData::Area::CheckLists::CheckItem> itemsOf(const AuditInfoRootData& tree) {
    return tree.areas.at(0).checkLists.at(0).checkListItems;
}

// One row of the score table: the first three members go into the mapper, the last is the score
// expected in the data record.
struct ScoreCase {
    std::int32_t serverId;
    bool isSitePlanningStatus;
    std::string score;  // the JSON value, "" when the key is absent
    std::int32_t stored;
};

// Three rules apply, and the flag is looked at first. With the flag set, a missing score is stored
// as -1 and a sent -1 as -2. Without it, server id 0 turns whatever was sent into -1. Without it
// and with another id, a missing score becomes -2 and -1 stays -1. So a sent -1 ends as -2 for
// (12, true) but as -1 for (77, false), while a 4 is kept in both.
TEST(SiteAuditRemoteMapping, ScoresFollowTheOfflineStoresConvention) {
    const std::vector<ScoreCase> cases = {
        {0, false, "3", -1}, {0, false, "5", -1}, {0, false, "", -1},   // a new audit is untouched
        {12, true, "", -1},  {12, true, "-1", -2}, {12, true, "4", 4},   // open audits
        {0, true, "-1", -2},                                               // the flag wins over a new audit
        {77, false, "", -2}, {77, false, "-1", -1}, {77, false, "4", 4},  // completed audits
    };
    const AuditInfoRemoteMapper mapper = treeMapper();
    for (const ScoreCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.serverId) + (c.isSitePlanningStatus ? " planning " : " ") + c.score);
        // An empty score drops the key altogether, since a missing score and a sent -1 are stored
        // differently.
        const std::string item = c.score.empty() ? "{}" : R"({"Score":)" + c.score + "}";
        const auto tree = mapper.map(c.serverId, treeWithItems(item), std::nullopt, c.isSitePlanningStatus);
        EXPECT_EQ(itemsOf(tree).at(0).score, c.stored);
    }
}

TEST_F(SiteAuditRemoteTest, EachDownloadMapsItsTreeUnderItsOwnRule) {
    // One answer serves all four downloads, so differences between the results come from the call
    // alone. Its three items cover a missing score, a -1 and a real score, each dated "old", and
    // its root id 99 matches none of the ids asked for.
    answerJson(R"({"Id":99,"StartDate":"s","Areas":[{"Id":1,"CheckLists":[{"CheckListItems":[)"
               R"({"Date":"old"},{"Score":-1,"Date":"old"},{"Score":3,"Date":"old"}]}]}]})");
    const auto scoresOf = [](const AuditInfoRootData& tree) {
        std::vector<std::int32_t> scores;
        for (const auto& item : itemsOf(tree)) scores.push_back(item.score);
        return scores;
    };
    // A new audit is mapped under server id 0, so even the sent 3 is stored as -1, and the date
    // given to the call replaces "old".
    const auto fresh = runTask(dataSource->getAuditInfo(7, 3, "2025-05-05"));
    EXPECT_EQ(fresh.serverId, 0);
    EXPECT_EQ(scoresOf(fresh), (std::vector<std::int32_t>{-1, -1, -1}));
    EXPECT_EQ(itemsOf(fresh).at(2).date, "2025-05-05");

    // An open audit takes its server id from the call and follows the flagged rule: missing
    // becomes -1, -1 becomes -2 and 3 is kept. No date is handed in, so the items keep theirs.
    const auto open = runTask(dataSource->getOpenAuditById(12));
    EXPECT_EQ(open.serverId, 12);
    EXPECT_EQ(scoresOf(open), (std::vector<std::int32_t>{-1, -2, 3}));
    EXPECT_EQ(itemsOf(open).at(2).date, "old");

    // The second argument picks the rule for a completed audit: false stores a missing score as -2
    // and keeps -1, true gives the same scores as the open download above.
    EXPECT_EQ(scoresOf(runTask(dataSource->getCompletedAuditById(12, false))), (std::vector<std::int32_t>{-2, -1, 3}));
    EXPECT_EQ(scoresOf(runTask(dataSource->getCompletedAuditById(12, true))), (std::vector<std::int32_t>{-1, -2, 3}));
}

// An absent date and an empty one mean the same: each item keeps its own date, or "" if it has
// none. Another date overwrites them all, including that of the item that came without one.
TEST(SiteAuditRemoteMapping, AGivenDateReplacesEveryItemsDate) {
    const AuditInfoRemoteMapper mapper = treeMapper();
    const auto remote = treeWithItems(R"({"Date":"2024-02-02"},{})");
    const std::vector<std::pair<std::optional<std::string>, std::vector<std::string>>> cases = {
        {std::nullopt, {"2024-02-02", ""}},
        {"", {"2024-02-02", ""}},
        {"2025-05-05", {"2025-05-05", "2025-05-05"}},
    };
    for (const auto& [date, expected] : cases) {
        // Writes "none" for the absent date so that a failure there can be told from one with the
        // empty date.
        SCOPED_TRACE(date.value_or("none"));
        const auto items = itemsOf(mapper.map(0, remote, date, false));
        // Stops the test on a wrong count, because the indexing below is not bounds-checked.
        ASSERT_EQ(items.size(), 2u);
        EXPECT_EQ(items[0].date, expected[0]);
        EXPECT_EQ(items[1].date, expected[1]);
    }
}

// Mapped as a completed audit, id 77 without the flag. The first item fills nearly every key, the
// second has only a quantity with unit and value, and the third is empty to show what absent keys
// become.
TEST(SiteAuditRemoteMapping, TheTreeKeepsItsShapeAndNothingDownloadedIsUnlisted) {
    const auto remote = treeWithItems(
        R"({"Id":41,"Name":"Lock","Description":"d","System":2,"Status":1,"Unlisted":true,"UseNumericRatingSystem":true,)"
        R"("CheckListItemImpact":"High","PassThreshold":3,"Range":[1,5],"Quantity":{"Id":9},"WorkOrderIds":[70,71],)"
        R"("Issues":[{"Id":8,"Attachments":[{"Id":31,"NoteId":2}],"StatisticItems":[{"CheckListItemId":6}]}],)"
        R"("StatisticItems":[{"CheckListItemId":5,"Score":-1}]},)"
        R"({"Quantity":{"Unit":"kg","Value":4}},{})");
    const auto tree = treeMapper().map(77, remote, std::nullopt, false);

    EXPECT_EQ(tree.serverId, 77) << "the answer's own id is not read";
    // The answer holds the addresses as one text, which is split at the comma into two entries.
    EXPECT_EQ(tree.emails, (std::vector<std::string>{"a@b.c", "d@e.f"}));
    EXPECT_EQ(tree.startDate, "2024-01-01");
    const auto& area = tree.areas.at(0);
    EXPECT_EQ(area.serverId, 1234);
    // The area's id is stored twice, as the number 1234 and as the text "1234".
    EXPECT_EQ(area.auditAreaId, "1234");
    EXPECT_EQ(area.name, "Hall");
    const auto& list = area.checkLists.at(0);
    // The answer says true here and on the first item below, so false shows that the flag is not
    // copied at either level.
    EXPECT_FALSE(list.isUnlisted);
    EXPECT_EQ(list.templateName, "T");

    const auto items = itemsOf(tree);
    ASSERT_EQ(items.size(), 3u);
    const auto& item = items[0];
    EXPECT_FALSE(item.isUnlisted);
    EXPECT_EQ(item.serverId, 41);
    EXPECT_EQ(item.system, 2);
    EXPECT_TRUE(item.isUseNumericRatingSystem);
    EXPECT_EQ(item.impact, "High");
    EXPECT_EQ(item.range, (std::vector<std::int32_t>{1, 5}));
    // A quantity object that carries only an id still yields a pair, filled with "" and 0. Only an
    // item with no quantity at all, like the third one, leaves the optional empty.
    EXPECT_EQ(item.quantity, (std::pair<std::string, std::int32_t>{"", 0}));
    EXPECT_EQ(item.quantityId, 9);
    EXPECT_EQ(item.workOrderIds, (std::vector<std::int32_t>{70, 71}));
    ASSERT_EQ(item.issues.size(), 1u);
    EXPECT_EQ(item.issues[0].id, 8);
    EXPECT_EQ(item.issues[0].attachments.at(0), (SiteAuditIssueData::Attachment{.id = 31, .noteId = 2}));
    EXPECT_EQ(item.issues[0].statisticItems.at(0).checkItemId, 6);
    ASSERT_EQ(item.statisticItems.size(), 1u);
    EXPECT_EQ(item.statisticItems[0].score, -1) << "a statistic's score is copied as it is";
    EXPECT_EQ(item.statisticItems[0].date, "");

    // The reverse of the first item: unit and value are taken over, and the missing quantity id
    // becomes 0.
    EXPECT_EQ(items[1].quantity, (std::pair<std::string, std::int32_t>{"kg", 4}));
    EXPECT_EQ(items[1].quantityId, 0);
    EXPECT_FALSE(items[2].quantity.has_value());
    EXPECT_EQ(items[2].quantityId, 0);
    EXPECT_TRUE(items[2].issues.empty());
    EXPECT_EQ(items[2].name, "");
}

TEST(SiteAuditRemoteMapping, AStatisticItemsCommentFilesCarryTheCommentsId) {
    const auto remote = decoded<remote::StatisticItemRemote>(
        R"({"CheckListItemId":5,"Workorders":[{"Id":70}],"Comments":[{"Id":8,"Attachments":[)"
        R"({"Id":31,"FileName":"a.png","ContentType":"image/png"},{"Id":32}]},{"Id":9}]})");
    const StatisticItemData item = StatisticItemRemoteMapper().map(remote);
    EXPECT_EQ(item.id, 5);
    EXPECT_EQ(item.workOrders, (std::vector<StatisticItemData::WorkOrder>{{.id = 70}}));
    ASSERT_EQ(item.comments.size(), 2u);
    // The attachments in the answer do not name their comment, so commentId 8 has to come from the
    // comment around them. The attachment's own id fills both id and serverId, and filePath is
    // empty, as the answer holds no path.
    EXPECT_EQ(item.comments[0].attachments,
              (std::vector<CommentAttachmentData>{
                  {.id = 31, .commentId = 8, .serverId = 31, .fileName = "a.png", .filePath = "", .mimeType = "image/png"},
                  {.id = 32, .commentId = 8, .serverId = 32, .filePath = ""}}));
    EXPECT_FALSE(item.comments[1].persistent);
    EXPECT_TRUE(item.comments[1].attachments.empty());
    // Unlike a check item of the tree, a statistic item without a quantity gets the pair of "" and
    // 0 rather than an empty optional.
    EXPECT_EQ(item.quantity, (std::pair<std::string, std::int32_t>{"", 0}));

    // With just its id sent, the item still maps: the missing lists become empty ones.
    const StatisticItemData bare = StatisticItemRemoteMapper().map(decoded<remote::StatisticItemRemote>(R"({"CheckListItemId":1})"));
    EXPECT_TRUE(bare.workOrders.empty());
    EXPECT_TRUE(bare.comments.empty());
    EXPECT_EQ(bare.quantity, (std::pair<std::string, std::int32_t>{"", 0}));
}

struct StatisticQuantityCase {
    const char* quantity;  // the "Quantity" member of the answer, "" for none
    std::optional<std::pair<std::string, std::int32_t>> mapped;  // none: the download fails
};

// The unit may be null, missing or empty and comes down as "" in each case, but a quantity object
// must carry a value. A quantity that is null or absent as a whole is accepted and gives "" and 0.
TEST_F(SiteAuditRemoteTest, AStatisticItemsQuantityWithoutAUnitComesDownWithTheEmptyUnit) {
    using Pair = std::pair<std::string, std::int32_t>;
    const std::vector<StatisticQuantityCase> cases = {
        {R"("Quantity":{"Unit":null,"Value":4})", Pair{"", 4}},
        {R"("Quantity":{"Value":4})", Pair{"", 4}},
        {R"("Quantity":{"Unit":"","Value":4})", Pair{"", 4}},
        {R"("Quantity":{"Unit":"Dollars","Value":4})", Pair{"Dollars", 4}},
        {R"("Quantity":null)", Pair{"", 0}},
        {"", Pair{"", 0}},
        {R"("Quantity":{"Unit":"Dollars"})", std::nullopt},
        {R"("Quantity":{"Unit":null,"Value":null})", std::nullopt},
    };
    for (const StatisticQuantityCase& c : cases) {
        SCOPED_TRACE(c.quantity);
        // The comma is added only when there is a member to follow it, as a trailing comma would
        // make the answer invalid JSON and fail the row for the wrong reason.
        const std::string member = *c.quantity ? std::string(",") + c.quantity : "";
        answerJson(R"({"CheckListItemId":5,"Workorders":[],"Comments":[])" + member + "}");
        if (c.mapped) {
            const StatisticItemData item = runTask(dataSource->getStatisticItemById(5));
            EXPECT_EQ(item.id, 5);
            EXPECT_EQ(item.quantity, *c.mapped);
        } else {
            // A quantity without a value fails the whole download instead of passing as 0, and the
            // cause must be a serialization failure, not just some error.
            const std::exception_ptr failure = failureOf(dataSource->getStatisticItemById(5));
            EXPECT_NE(failureAs<json::SerializationException>(readerFailure(failure)), nullptr)
                << describeFailure(failure);
        }
    }
}

// The two ids after the name go into the audit row that the server sends; the remaining members
// are what the join should make of them.
struct ListCase {
    const char* name;
    std::int32_t locationId;
    std::int32_t templateTypeId;
    std::string locationName;
    std::int32_t matchedLocationId;
    std::pair<std::int32_t, std::string> templateType;
};

// Each row names its location and template type by id, and the mapper looks both up in the lists
// sent beside the rows. The display name is store id, blank, name, without outer blanks: "0042"
// and "Main St" give "0042 Main St", while an empty or missing store id leaves only the name.
TEST_F(SiteAuditRemoteTest, AuditRowsAreJoinedWithTheFirstListedLocationAndTemplateType) {
    // Location 1 and template type 4 are each listed twice, the second time as "Later", so a join
    // that took the last match would show it. The text ends in a comma because the audit rows are
    // appended to it.
    const std::string envelope =
        R"("Locations":[{"Id":1,"StoreId":"0042","Name":"Main St","City":"Springfield","Latitude":1.5,"Address1":"x"},)"
        R"({"Id":2,"StoreId":"","Name":"Main St"},{"Id":3,"Name":" Side St "},{"Id":1,"StoreId":"9","Name":"Later"}],)"
        R"("TemplateTypes":[{"Id":4,"SubscriberId":1,"Name":"Safety"},{"Id":5,"SubscriberId":1},{"Id":4,"SubscriberId":1,"Name":"Later"}],)";
    const std::vector<ListCase> cases = {
        {"store and name", 1, 4, "0042 Main St", 1, {4, "Safety"}},
        {"empty store", 2, 5, "Main St", 2, {5, ""}},
        {"no store, blanks trimmed", 3, 4, "Side St", 3, {4, "Safety"}},
        {"nothing listed", 8, 6, "", 0, {0, ""}},
    };
    // Rows are written in the order of the cases, so result i belongs to case i; they all share
    // audit id 10 and cannot be told apart by it.
    std::string rows;
    for (const ListCase& c : cases) {
        if (!rows.empty()) rows += ",";
        rows += R"({"Id":10,"LocationId":)" + std::to_string(c.locationId) + R"(,"TemplateTypeId":)" + std::to_string(c.templateTypeId) + "}";
    }
    // The same rows stand under both keys, so this one answer suits the completed and the filtered
    // download, and their results can be compared directly.
    answerJson("{" + envelope + R"("CompletedAudits":[)" + rows + R"(],"FilteredAudits":[)" + rows + "]}");
    const auto completed = runTask(dataSource->getCompletedAuditInfo(30));
    const auto filtered = runTask(dataSource->getFilteredAudits(std::nullopt, 2, 0));
    EXPECT_EQ(completed, filtered);
    // The loop indexes the result by case. This also shows that a row whose location and type are
    // not listed is kept, not dropped.
    ASSERT_EQ(completed.size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        EXPECT_EQ(completed[i].locationName, cases[i].locationName);
        EXPECT_EQ(completed[i].location.id, cases[i].matchedLocationId);
        EXPECT_EQ(completed[i].template_, cases[i].templateType);
    }
    EXPECT_EQ(completed[0].location.city, "Springfield");
    EXPECT_EQ(completed[0].location.latitude, 1.5);
    EXPECT_EQ(completed[0].location.address, "") << "Address1 is not the address";
    // An id that is not listed leaves a default location, and above an empty name and type id 0,
    // rather than failing the list.
    EXPECT_EQ(completed[3].location, CompletedSiteAuditData::Location{});
}

// The rating system is chosen by the System code: 2 becomes NUMERIC, and 7, which has no rating
// system of its own, becomes UNKNOWN instead of failing.
TEST_F(SiteAuditRemoteTest, TemplatesTakeTheirRatingSystemByCodeAndTheAskedCheckList) {
    answerJson(R"([{"Name":"n","Description":"d","System":2,"Date":"","Unlisted":false,"PassThreshold":3,"Range":[1,2]},)"
               R"({"Name":"m","Description":"","System":7,"Date":"","Unlisted":true,"PassThreshold":0}])");
    const auto ofList = runTask(dataSource->getAuditCheckItemTemplates(4, 9));
    // The check list id 9 is the one passed to the call, since the answer does not hold it.
    // Members not named here are expected at their defaults, such as the empty range of the second
    // template.
    const std::vector<AuditCheckItemTemplateData> expected = {
        {.checkListTemplateId = 9, .name = "n", .description = "d", .passThreshold = 3,
         .ratingSystem = AuditCheckItemRatingSystem::NUMERIC, .range = {1, 2}},
        {.checkListTemplateId = 9, .name = "m", .ratingSystem = AuditCheckItemRatingSystem::UNKNOWN},
    };
    EXPECT_EQ(ofList, expected);
    // Without a check list in the call, the id is stored as 0.
    const auto ofNone = runTask(dataSource->getAuditCheckItemTemplates(4, std::nullopt));
    ASSERT_EQ(ofNone.size(), 2u);
    EXPECT_EQ(ofNone[0].checkListTemplateId, 0);
    EXPECT_EQ(ofNone[1].checkListTemplateId, 0);

    // Each type sits inside a wrapper object that the mapper has to unpack. The second has no name
    // and gets "".
    answerJson(R"({"AuditTemplateTypesInfo":[{"AuditTemplateType":{"Id":3,"SubscriberId":1,"Name":"Safety"}},)"
               R"({"AuditTemplateType":{"Id":4,"SubscriberId":1}}]})");
    EXPECT_EQ(runTask(dataSource->getAuditInfoTemplates(15)),
              (std::vector<AuditInfoTemplateTypeData>{{.id = 3, .name = "Safety"}, {.id = 4, .name = ""}}));

    answerJson(R"([{"Id":1,"Name":"Doors","SortOrder":2}])");
    EXPECT_EQ(runTask(dataSource->getAuditCheckListTemplates(4)),
              (std::vector<AuditCheckListTemplateData>{{.id = 1, .name = "Doors", .sortOrder = 2}}));
}

// Only the answers matter here, so a default-constructed audit is sent throughout. Creating and
// posting take their success from Saved, while the two updates take it from IsSuccess.
TEST_F(SiteAuditRemoteTest, PostingAnswersBecomeTheirRecords) {
    const remote::PostAuditParamsRemote audit;
    answerJson(R"({"Saved":true})");
    // A missing message becomes "" and a missing audit id becomes 0.
    EXPECT_EQ(runTask(dataSource->createOpenAudit(audit)), (PostNewAuditData{.isSaved = true, .message = "", .auditId = 0}));
    answerJson(R"({"Saved":true,"AuditId":77})");
    EXPECT_EQ(runTask(dataSource->createOpenAudit(audit)).auditId, 77);
    answerJson(R"({"Saved":false,"Sent":"Audit is locked"})");
    EXPECT_EQ(runTask(dataSource->postAudit(audit)), (PostAuditData{.isSaved = false, .message = "Audit is locked"}));
    // Saved and Sent contradict IsSuccess on purpose: the updates must report success with an
    // empty message, which shows that they read neither of the two.
    answerJson(R"({"IsSuccess":true,"Saved":false,"Sent":"x"})");
    EXPECT_EQ(runTask(dataSource->updateCompletedAudit(audit)), (PostAuditData{.isSaved = true, .message = ""}));
    EXPECT_EQ(runTask(dataSource->updateOpenAudit(audit)), (PostAuditData{.isSaved = true, .message = ""}));

    // An empty object is a valid answer to the check and equals a default record; below, flags
    // that are not sent count as false.
    answerJson("{}");
    EXPECT_EQ(runTask(dataSource->isAuditCanBeCreated(15, 3)), CheckAuditInfoData{});
    answerJson(R"({"Success":true})");
    EXPECT_EQ(runTask(dataSource->isAuditCanBeCreated(15, 3)),
              (CheckAuditInfoData{.isSuccess = true, .isOpenAuditMaxCount = false, .isOpenAuditExists = false}));
}

}  // namespace
}  // namespace qorsdk::test
