// The components of a statistic item on real database files: the five separate transactions of
// the save, the quantity key, and the read back.
#include "SiteAuditLocalSupport.h"

namespace qorsdk::test {

namespace {

using StatisticFilePairs = std::vector<std::pair<std::int32_t, WorkOrderAttachmentInfoData>>;
using StatisticCommentFilePairs = std::vector<std::pair<std::int32_t, CommentAttachmentLocalParams>>;

class SiteAuditLocalStatistics : public SiteAuditLocal {
protected:
    void SetUp() override { saveAudit(1, 0, true, 1); }

    std::optional<StatisticItemQuantityLocal> quantityRow(std::int32_t statisticItemId) {
        return db->queries<StatisticItemQuantityQueries>().getByStatisticItemId(statisticItemId).executeAsOneOrNull();
    }
    void saveQuantity(std::int32_t statisticItemId, const std::string& unit, std::int32_t value) {
        run(source.saveStatisticItemComponents(statisticItemId, "1-i0", {}, {}, {unit, value}, {}, {}));
    }
};

}  // namespace

TEST_F(SiteAuditLocalStatistics, KeysAQuantityBy31TimesTheUnitHashPlusTheValue) {
    struct Case {
        const char* unit;
        std::int32_t value;
        std::int32_t id;
    };
    // The hash runs over UTF-16 units ("Ü" is one) and wraps at 32 bits.
    const std::vector<Case> cases = {{"", 5, 5},       {"Dollars", 5, 1175370702}, {"", -1, -1},
                                     {"a", 0, 3007},   {"zzzzzzzzzz", 7, -1765712953},
                                     {"\xc3\x9cnits", 1, 2108276331}};
    for (std::size_t n = 0; n < cases.size(); ++n) {
        const Case& c = cases[n];
        SCOPED_TRACE(c.unit);
        const auto statisticItemId = static_cast<std::int32_t>(100 + n);
        saveQuantity(statisticItemId, c.unit, c.value);
        const auto row = quantityRow(statisticItemId);
        ASSERT_TRUE(row.has_value());
        EXPECT_EQ(row->id, c.id);
        EXPECT_EQ(row->serverId, c.id);
        EXPECT_EQ(row->currency, c.unit);
        EXPECT_EQ(row->value, c.value);
        EXPECT_EQ(row->statisticItemId, statisticItemId);
        EXPECT_EQ(row->auditCheckItemId, "1-i0");
    }

    // The same pair again, for another statistic item, replaces the first one's row.
    saveQuantity(200, "", 5);
    EXPECT_FALSE(quantityRow(100).has_value());
    EXPECT_EQ(quantityRow(200)->id, 5);
}

TEST_F(SiteAuditLocalStatistics, ReadsBackWorkOrdersCommentsTheirFilesAndAQuantityWorthShowing) {
    const std::vector<StatisticItemData::WorkOrder> workOrders = {{11, "PLB", "High", "2024-05-04", "Tap"},
                                                                  {12, "ELC", "Low", "2024-05-05", "Lamp"}};
    const std::vector<StatisticItemData::Comment> comments = {{21, {}, "2024-05-01", "Seen", true, "bob"}};
    const StatisticFilePairs workOrderFiles = {{11, {31, "d", "tap.jpg", "t", "https://u/tap.jpg", "https://ignored"}},
                                               {12, {32, "d", "lamp.jpg", "t", "https://u/lamp.jpg", ""}}};
    const StatisticCommentFilePairs commentFiles = {{21, {41, "https://u/c.jpg", "ignored", "c.jpg"}}};
    run(source.saveStatisticItemComponents(7, "1-i0", workOrders, comments, {"Units", 3}, workOrderFiles,
                                           commentFiles));

    const auto stored = db->queries<StatisticItemWorkOrderAttachmentQueries>().getById(31).executeAsOne();
    EXPECT_EQ(stored, (StatisticItemWorkOrderAttachmentLocal{31, 31, 11, "", "https://u/tap.jpg", "https://u/tap.jpg",
                                                             "tap.jpg"}));
    const auto storedComment = db->queries<StatisticItemCommentAttachmentQueries>().getById(41).executeAsOne();
    EXPECT_EQ(storedComment, (StatisticItemCommentAttachmentLocal{41, 41, 21, "", "https://u/c.jpg", "https://u/c.jpg",
                                                                   "c.jpg"}));

    // A file row without a name reads as the empty text.
    db->queries<StatisticItemCommentAttachmentQueries>().insert({42, 42, 21, "", "https://u/x", "https://u/x", {}});

    const StatisticItemComponentsData read = run(source.getStatisticItemDataById(7));
    const std::int32_t quantityId = read.quantity ? read.quantity->id : 0;
    const StatisticItemComponentsData expected{
        {{11, 11, 7, "1-i0", "Tap", "High", "2024-05-04", "PLB", {{31, 31, "https://u/tap.jpg", "tap.jpg"}}},
         {12, 12, 7, "1-i0", "Lamp", "Low", "2024-05-05", "ELC", {{32, 32, "https://u/lamp.jpg", "lamp.jpg"}}}},
        {{21, 21, 7, "1-i0", "2024-05-01", "Seen",
          {{41, 41, "https://u/c.jpg", "c.jpg"}, {42, 42, "https://u/x", ""}}}},
        StatisticItemQuantityData{quantityId, quantityId, 7, "1-i0", "Units", 3}};
    EXPECT_EQ(read, expected);

    // No quantity worth showing: none stored, a value of 0, an empty unit.
    EXPECT_EQ(run(source.getStatisticItemDataById(8)), StatisticItemComponentsData{});
    saveQuantity(9, "Units", 0);
    EXPECT_FALSE(run(source.getStatisticItemDataById(9)).quantity.has_value());
    saveQuantity(10, "", 4);
    EXPECT_FALSE(run(source.getStatisticItemDataById(10)).quantity.has_value());
}

TEST_F(SiteAuditLocalStatistics, AFileOfAMissingParentFailsOnlyItsOwnTransaction) {
    const std::vector<StatisticItemData::WorkOrder> workOrders = {{11, "PLB", "High", "2024-05-04", "Tap"}};
    const std::vector<StatisticItemData::Comment> comments = {{21, {}, "2024-05-01", "Seen", true, "bob"}};
    const StatisticFilePairs workOrderFiles = {{11, {31, "d", "tap.jpg", "t", "https://u/tap.jpg", ""}}};
    const StatisticCommentFilePairs commentFiles = {{21, {41, "https://u/c.jpg", "", "c.jpg"}},
                                                    {99, {43, "https://u/n.jpg", "", "n.jpg"}}};
    EXPECT_ANY_THROW(run(source.saveStatisticItemComponents(7, "1-i0", workOrders, comments, {"Units", 3},
                                                            workOrderFiles, commentFiles)));
    const StatisticItemComponentsData read = run(source.getStatisticItemDataById(7));
    EXPECT_EQ(read.workOrders.size(), 1u);
    EXPECT_EQ(read.workOrders.at(0).attachments.size(), 1u) << "the fourth transaction stays";
    ASSERT_EQ(read.comments.size(), 1u);
    EXPECT_TRUE(read.comments.at(0).attachments.empty()) << "the fifth rolled back whole";
    EXPECT_TRUE(read.quantity.has_value());

    // A check item that is not stored fails the work-order transaction, and nothing after it runs.
    EXPECT_ANY_THROW(run(source.saveStatisticItemComponents(8, "missing", workOrders, {}, {"Units", 3}, {}, {})));
    EXPECT_FALSE(quantityRow(8).has_value());
}

}  // namespace qorsdk::test
