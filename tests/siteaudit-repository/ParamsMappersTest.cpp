// The rating tools and the mappers from a downloaded audit tree, or a check item the user adds,
// to the parameter records of the offline store.
#include <gtest/gtest.h>

#include "data/repositories/siteaudit/SiteAuditParamsMappers.h"

namespace qorsdk {

namespace {

using RootCheckItem = AuditInfoRootData::Area::CheckLists::CheckItem;

// Both ends are included: oneTo(5) gives 1, 2, 3, 4, 5. A last value below 1 gives an empty range.
std::vector<std::int32_t> oneTo(std::int32_t last) {
    std::vector<std::int32_t> range;
    for (std::int32_t n = 1; n <= last; ++n) range.push_back(n);
    return range;
}

// The mapper works with the real rating tools, so the expected thresholds and ranges below follow
// the defaults checked in the first test.
AuditCheckItemParamsMapper checkItemParamsMapper() {
    return AuditCheckItemParamsMapper(std::make_shared<SiteAuditToolsProviderImpl>(), {}, {});
}

// The callers choose the rating system, the threshold and the score; the rest is fixed. The name
// "Floor" ends up in the item's key, and the range {1, 2, 3} does not depend on the chosen system.
RootCheckItem downloadedItem(std::int32_t system, std::int32_t passThreshold, std::int32_t score) {
    RootCheckItem item;
    item.serverId = 70;
    item.name = "Floor";
    item.description = "Clean floor";
    item.score = score;
    item.system = system;
    item.status = 1;
    item.date = "2024-05-01";
    item.impact = "veto";
    item.passThreshold = passThreshold;
    item.range = {1, 2, 3};
    item.quantity = std::pair<std::string, std::int32_t>{"Units", 4};
    item.quantityId = 8;
    item.workOrderIds = {5};
    return item;
}

}  // namespace

TEST(SiteAuditToolsProvider, GivesTheDefaultsOfEachRatingSystemAndPassFailForUnknownCodes) {
    struct Case {
        std::int32_t code;
        bool numeric;
        std::int32_t threshold;
        std::vector<std::int32_t> range;
    };
    // Each row gives the code, whether it is numeric, the default threshold and the default range.
    // Code 2 is the one numeric system. The unknown codes 7 and -1 get the same values as code 1.
    const std::vector<Case> cases = {
        {0, false, 0, {1, 2}},        {1, false, 2, {1, 2}},     {2, true, 3, oneTo(5)}, {3, false, 0, {1, 2, 3}},
        {4, false, 0, oneTo(100)},    {7, false, 2, {1, 2}},     {-1, false, 2, {1, 2}},
    };
    const SiteAuditToolsProviderImpl tools;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(tools.isUseNumericRatingSystem(c.code), c.numeric);
        EXPECT_EQ(tools.providePathThreshold(c.code), c.threshold);
        EXPECT_EQ(tools.provideRange(c.code), c.range);
    }
    // Both marks are negative and the default ranges above start at 1, so neither can be mistaken
    // for a rating.
    EXPECT_EQ(SiteAuditToolsProvider::RATING_NA_SCORE_VALUE, -2);
    EXPECT_EQ(SiteAuditToolsProvider::RATING_UNTOUCHED_SCORE_VALUE, -1);
}

// Each key contains the whole key of its parent, so two items named "Floor" in different lists,
// areas or audits still get different keys. A change in the format of one level changes the keys
// of the levels below it.
TEST(SiteAuditParamsMappers, NestTheKeysOfAreasCheckListsAndItems) {
    AuditInfoRootData::Area area{345, "345", "Front", 2, {}};
    const AuditAreaInfoLocalParams areaParams = AuditAreaParamsMapper().map(area, 12);
    EXPECT_EQ(areaParams, (AuditAreaInfoLocalParams{"auditId=12_areaId=345", 12, 345, "Front", 2}));

    AuditInfoRootData::Area::CheckLists list{21, "Lobby", "Template", true, 4, {}};
    const AuditCheckListInfoLocalParams listParams = AuditCheckListParamsMapper().map(list, areaParams.auditAreaId, false);
    EXPECT_EQ(listParams, (AuditCheckListInfoLocalParams{"areaId=auditId=12_areaId=345_checkListName=Lobby",
                                                         "auditId=12_areaId=345", "Lobby", 4, false, true, 21}));

    const CheckItemsSourceData source(CheckItemsSourceData::CompletedAudit::shared());
    const AuditCheckItemInfoLocalParams item = checkItemParamsMapper().mapFromExistedCheckItem(
        false, listParams.checkListId, downloadedItem(1, 2, 4), source, {9, 10});
    EXPECT_EQ(item.checkItemId, "checkListId=areaId=auditId=12_areaId=345_checkListName=Lobby_checkItemName=Floor");
    EXPECT_EQ(item.auditCheckListId, listParams.checkListId);
    // The two lists of ids have different origins: 9 and 10 are handed to the mapper as an
    // argument, while the 5 comes from the downloaded item itself.
    EXPECT_EQ(item.existedWorkOrderIds, (std::vector<std::int32_t>{9, 10}));
    EXPECT_EQ(item.workOrderIds, (std::vector<std::int32_t>{5}));
    EXPECT_EQ(item.quantity, (std::pair<std::string, std::int32_t>{"Units", 4}));
    EXPECT_EQ(item.impact, "veto");
    EXPECT_EQ(item.sortOrder, 0);
}

// The switch decides whether the downloaded system and threshold are stored as they are or reduced
// to the older rules. The source, partly together with the switch, decides whether the score is
// kept or reset to -1, the value for an untouched item.
TEST(SiteAuditParamsMappers, StoreTheRatingRulesBySwitchAndSource) {
    struct Case {
        const char* name;
        bool sitePlanningV2;
        std::int32_t system;
        std::int32_t passThreshold;
        CheckItemsSourceData source;
        std::int32_t storedSystem;
        std::int32_t storedThreshold;
        std::int32_t storedScore;
    };
    const CheckItemsSourceData completed(CheckItemsSourceData::CompletedAudit::shared());
    const CheckItemsSourceData open(CheckItemsSourceData::OpenAudit::shared());
    const CheckItemsSourceData added(CheckItemsSourceData::NewCheckItem::shared());
    // Without the switch, systems 3 and 4 become 1 with the threshold 2, and the numeric system
    // keeps its code but its threshold 9 becomes 3. The unknown code 7 is stored as 0, yet with
    // the threshold 2, although the tools give 0 for code 0. A completed audit keeps its score, an
    // open one gets -1, and a new item keeps it just with the switch on.
    const std::vector<Case> cases = {
        {"percentage without the switch", false, 4, 80, completed, 1, 2, 4},
        {"percentage with the switch", true, 4, 80, completed, 4, 80, 4},
        {"weighted without the switch", false, 3, 1, open, 1, 2, -1},
        {"numeric without the switch", false, 2, 9, completed, 2, 3, 4},
        {"unknown code without the switch", false, 7, 9, completed, 0, 2, 4},
        {"open audit with the switch", true, 1, 2, open, 1, 2, -1},
        {"new item with the switch", true, 1, 2, added, 1, 2, 4},
        {"new item without the switch", false, 1, 2, added, 1, 2, -1},
    };
    const AuditCheckItemParamsMapper mapper = checkItemParamsMapper();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The score 4 lies outside the item's range {1, 2, 3}. It is stored unchanged where the
        // rules keep it, as the mapper does not limit it to the range.
        const AuditCheckItemInfoLocalParams p =
            mapper.mapFromExistedCheckItem(c.sitePlanningV2, "l", downloadedItem(c.system, c.passThreshold, 4), c.source, {});
        EXPECT_EQ(p.ratingSystem, c.storedSystem);
        EXPECT_EQ(p.passThreshold, c.storedThreshold);
        EXPECT_EQ(p.score, c.storedScore);
    }
}

// The records below an item refer to it by its text key, which does not exist in the download. The
// mapper must therefore build the key and write it into each issue and statistic.
TEST(SiteAuditParamsMappers, CarryIssuesAndStatisticsUnderTheItemKey) {
    RootCheckItem item = downloadedItem(1, 2, 4);
    SiteAuditIssueData issue;
    issue.id = 31;
    issue.description = "Dirty";
    issue.date = "2024-05-02";
    issue.persistent = true;
    issue.userName = "ann";
    issue.attachments = {SiteAuditIssueData::Attachment{}};
    item.issues = {issue};
    SiteAuditStatisticItemData statistic;
    // This number becomes the id of the stored statistic, while the field checkItemId there holds
    // the text key.
    statistic.checkItemId = 981;
    statistic.date = "2024-04-01";
    statistic.useNumericRatingSystem = true;
    statistic.score = 3;
    statistic.range = {1, 2};
    item.statisticItems = {statistic};
    // For an open audit the item's own score is reset, but the score 3 of a past statistic must
    // come through unchanged.
    const CheckItemsSourceData source(CheckItemsSourceData::OpenAudit::shared());
    const AuditCheckItemInfoLocalParams p = checkItemParamsMapper().mapFromExistedCheckItem(true, "l", item, source, {});
    const std::string key = "checkListId=l_checkItemName=Floor";
    EXPECT_EQ(p.issues, (std::vector<SiteAuditIssueLocalParams>{
                            {31, key, "Dirty", "2024-05-02", true, "ann", {SiteAuditIssueData::Attachment{}}}}));
    ASSERT_EQ(p.statisticItems.size(), 1u);
    EXPECT_EQ(p.statisticItems[0].id, 981);
    EXPECT_EQ(p.statisticItems[0].checkItemId, key);
    EXPECT_TRUE(p.statisticItems[0].isUseNumericRatingSystem);
    EXPECT_EQ(p.statisticItems[0].score, 3);
}

// An empty range and a threshold of -1 mean that nothing was given, and the defaults of the rating
// system are filled in. Given values are kept when the switch is on.
TEST(SiteAuditParamsMappers, MakeANewItemWithTheRatingSystemDefaults) {
    const AuditCheckItemParamsMapper mapper = checkItemParamsMapper();
    const AuditCheckItemInfoLocalParams numeric = mapper.mapFromCheckItemName(true, "l", 2, "Tap", "d", {}, -1, "2024-05-06");
    EXPECT_EQ(numeric.passThreshold, 3);
    EXPECT_EQ(numeric.range, oneTo(5));
    EXPECT_TRUE(numeric.isUseNumericRatingSystem);
    // A new item starts as untouched, and with the server id 0, since the service does not know it
    // yet.
    EXPECT_EQ(numeric.score, -1);
    EXPECT_EQ(numeric.checkItemId, "checkListId=l_checkItemName=Tap");
    EXPECT_EQ(numeric.serverId, 0);
    EXPECT_EQ(numeric.status, 0);
    EXPECT_FALSE(numeric.quantity.has_value());
    EXPECT_EQ(numeric.date, "2024-05-06");

    EXPECT_EQ(mapper.mapFromCheckItemName(false, "l", 2, "Tap", "d", {}, -1, "x").passThreshold, 3);
    // System 3 is stored as 1 and takes the threshold 2 of that system, so the given 5 is ignored.
    // The range is still that of system 3: {1, 2, 3} and not {1, 2}.
    const AuditCheckItemInfoLocalParams weighted = mapper.mapFromCheckItemName(false, "l", 3, "Tap", "d", {}, 5, "x");
    EXPECT_EQ(weighted.ratingSystem, 1);
    EXPECT_EQ(weighted.passThreshold, 2);
    EXPECT_EQ(weighted.range, (std::vector<std::int32_t>{1, 2, 3}));
    // A threshold of 0 counts as given. It is kept and not replaced by the default 2 of system 1,
    // which is why -1 and not 0 stands for a missing one.
    const AuditCheckItemInfoLocalParams kept = mapper.mapFromCheckItemName(true, "l", 1, "Tap", "d", {7, 8}, 0, "x");
    EXPECT_EQ(kept.passThreshold, 0);
    EXPECT_EQ(kept.range, (std::vector<std::int32_t>{7, 8}));
}

}  // namespace qorsdk
