// The components of a statistic item on real database files: the five separate transactions of
// the save, one quantity per statistic item, and the read back.
#include "SiteAuditLocalSupport.h"
#include "qorsdk/core/ValueTraits.h"

namespace qorsdk::test {

namespace {

using StatisticFilePairs = std::vector<std::pair<std::int32_t, WorkOrderAttachmentInfoData>>;
using StatisticCommentFilePairs = std::vector<std::pair<std::int32_t, CommentAttachmentLocalParams>>;

class SiteAuditLocalStatistics : public SiteAuditLocal {
protected:
    // The audit brings one check item, 1-i0, which the saved components name as their parent. The
    // last test shows that work orders for an item that is not stored make the save fail.
    void SetUp() override { saveAudit(1, 0, true, 1); }

    // Reads the table directly, so it also finds a quantity that getStatisticItemDataById would
    // leave out, and gives nothing when the item has no row.
    std::optional<StatisticItemQuantityLocal> quantityRow(std::int32_t statisticItemId) {
        return db->queries<StatisticItemQuantityQueries>().getByStatisticItemId(statisticItemId).executeAsOneOrNull();
    }
    void saveQuantity(std::int32_t statisticItemId, const std::string& unit, std::int32_t value) {
        run(source.saveStatisticItemComponents(statisticItemId, "1-i0", {}, {}, {unit, value}, {}, {}));
    }
};

}  // namespace

// The key under which today's files hold a quantity written by an earlier version: 31 × the
// unit's text hash + the value, wrapping at 32 bits.
std::int32_t earlierQuantityKey(const std::string& unit, std::int32_t value) {
    // The sum is done unsigned because it has to wrap, and overflow of a signed integer is
    // undefined. For "a" the hash is 97, so with the value 62 the key is 31 × 97 + 62 = 3069.
    const auto h = static_cast<std::uint32_t>(hashText(unit));
    return static_cast<std::int32_t>(31u * h + static_cast<std::uint32_t>(value));
}

// One shape serves three uses in a case: a row put in beforehand, a save to make and a value
// expected on reading.
struct QuantitySave {
    std::int32_t statisticItemId;
    std::string unit;
    std::int32_t value;
};

struct QuantityCase {
    const char* name;
    std::vector<QuantitySave> earlierRows;  // stored as an earlier version stored them
    std::vector<QuantitySave> saves;        // then saved in this order
    std::vector<QuantitySave> reads;        // what each statistic item reads back
};

TEST_F(SiteAuditLocalStatistics, EachStatisticItemKeepsItsOwnQuantity) {
    // ("a", 62) and ("b", 31) share the key of the earlier versions, 3069.
    ASSERT_EQ(earlierQuantityKey("a", 62), earlierQuantityKey("b", 31));
    // In the last case item 40 already holds key 3069, the id item 3069 would get. Its first save
    // must therefore take another key and leave that row alone, and its second save must find its
    // own row by the statistic item, turning 1 kg into 2 kg.
    const std::vector<QuantityCase> cases = {
        {"the same pair for two items", {}, {{5, "Dollars", 5}, {6, "Dollars", 5}}, {{5, "Dollars", 5}, {6, "Dollars", 5}}},
        {"two pairs of one earlier key", {}, {{5, "a", 62}, {6, "b", 31}}, {{5, "a", 62}, {6, "b", 31}}},
        {"an item saved again", {}, {{5, "kg", 1}, {6, "kg", 9}, {5, "lb", 2}}, {{5, "lb", 2}, {6, "kg", 9}}},
        {"an earlier row reads", {{5, "Pieces", 3}}, {}, {{5, "Pieces", 3}}},
        {"an earlier row gives way to its item's new quantity", {{5, "Pieces", 3}}, {{5, "Pieces", 4}},
         {{5, "Pieces", 4}}},
        {"an earlier row on a new item's key stays", {{40, "a", 62}}, {{3069, "kg", 1}, {3069, "kg", 2}},
         {{40, "a", 62}, {3069, "kg", 2}}},
    };
    const StatisticItemQuantityQueries& quantities = db->queries<StatisticItemQuantityQueries>();
    for (const QuantityCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases use the same statistic items, 5 and 6 above all, so the rows of the case
        // before have to go first.
        db->driver().execute(Statement{"DELETE FROM StatisticItemQuantityLocal", "StatisticItemQuantityLocal"});
        for (const QuantitySave& row : c.earlierRows) {
            const std::int32_t key = earlierQuantityKey(row.unit, row.value);
            // Inserted through the queries and not through the store, whose save keys its rows
            // differently. The key serves as both the id and the server id, as in the older rows.
            quantities.insert({key, key, row.statisticItemId, "1-i0", row.unit, row.value});
        }
        for (const QuantitySave& save : c.saves) saveQuantity(save.statisticItemId, save.unit, save.value);
        for (const QuantitySave& expected : c.reads) {
            SCOPED_TRACE(expected.statisticItemId);
            const StatisticItemComponentsData read = run(source.getStatisticItemDataById(expected.statisticItemId));
            // Reports the missing quantity and goes on to the next expected value; the checks
            // below would otherwise dereference an empty optional.
            if (!read.quantity) {
                ADD_FAILURE() << "no quantity";
                continue;
            }
            EXPECT_EQ(read.quantity->statisticItemId, expected.statisticItemId);
            EXPECT_EQ(read.quantity->auditCheckItemId, "1-i0");
            EXPECT_EQ(read.quantity->currency, expected.unit);
            EXPECT_EQ(read.quantity->value, expected.value);
            // The key itself is left open here, since it depends on which ids were taken. What
            // must hold is that both id columns carry the same one.
            EXPECT_EQ(read.quantity->id, read.quantity->serverId);
        }
    }
    // A new quantity is kept under its item's id when no row holds it.
    saveQuantity(77, "kg", 3);
    EXPECT_EQ(quantityRow(77)->id, 77);
}

TEST_F(SiteAuditLocalStatistics, ReadsBackWorkOrdersCommentsTheirFilesAndAQuantityWorthShowing) {
    // The save takes the text last and the code second, while the read gives "Tap" first and "PLB"
    // after the date. The expected value below is therefore in another order than this one.
    const std::vector<StatisticItemData::WorkOrder> workOrders = {{11, "PLB", "High", "2024-05-04", "Tap"},
                                                                  {12, "ELC", "Low", "2024-05-05", "Lamp"}};
    const std::vector<StatisticItemData::Comment> comments = {{21, {}, "2024-05-01", "Seen", true, "bob"}};
    const StatisticFilePairs workOrderFiles = {{11, {31, "d", "tap.jpg", "t", "https://u/tap.jpg", "https://ignored"}},
                                               {12, {32, "d", "lamp.jpg", "t", "https://u/lamp.jpg", ""}}};
    const StatisticCommentFilePairs commentFiles = {{21, {41, "https://u/c.jpg", "ignored", "c.jpg"}}};
    run(source.saveStatisticItemComponents(7, "1-i0", workOrders, comments, {"Units", 3}, workOrderFiles,
                                           commentFiles));

    // The row shows how a file is stored: 31 as both id and server id, 11 as its work order, an
    // empty text, and the same address in two columns.
    const auto stored = db->queries<StatisticItemWorkOrderAttachmentQueries>().getById(31).executeAsOne();
    EXPECT_EQ(stored, (StatisticItemWorkOrderAttachmentLocal{31, 31, 11, "", "https://u/tap.jpg", "https://u/tap.jpg",
                                                             "tap.jpg"}));
    const auto storedComment = db->queries<StatisticItemCommentAttachmentQueries>().getById(41).executeAsOne();
    EXPECT_EQ(storedComment, (StatisticItemCommentAttachmentLocal{41, 41, 21, "", "https://u/c.jpg", "https://u/c.jpg",
                                                                   "c.jpg"}));

    // A file row without a name reads as the empty text.
    db->queries<StatisticItemCommentAttachmentQueries>().insert({42, 42, 21, "", "https://u/x", "https://u/x", {}});

    const StatisticItemComponentsData read = run(source.getStatisticItemDataById(7));
    // This test does not fix the key of the quantity, so it is taken from the read itself. With no
    // quantity it becomes 0, and the comparison below then fails instead of dereferencing nothing.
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
    // Each of these saves uses a statistic item of its own, so no quantity from an earlier save
    // can be read in its place.
    saveQuantity(9, "Units", 0);
    EXPECT_FALSE(run(source.getStatisticItemDataById(9)).quantity.has_value());
    saveQuantity(10, "", 4);
    EXPECT_FALSE(run(source.getStatisticItemDataById(10)).quantity.has_value());
}

TEST_F(SiteAuditLocalStatistics, AFileOfAMissingParentFailsOnlyItsOwnTransaction) {
    const std::vector<StatisticItemData::WorkOrder> workOrders = {{11, "PLB", "High", "2024-05-04", "Tap"}};
    const std::vector<StatisticItemData::Comment> comments = {{21, {}, "2024-05-01", "Seen", true, "bob"}};
    const StatisticFilePairs workOrderFiles = {{11, {31, "d", "tap.jpg", "t", "https://u/tap.jpg", ""}}};
    // Comment 21 is saved by this call but comment 99 exists nowhere. Both files belong to the
    // same transaction, so the second must take the first, correct one down with it.
    const StatisticCommentFilePairs commentFiles = {{21, {41, "https://u/c.jpg", "", "c.jpg"}},
                                                    {99, {43, "https://u/n.jpg", "", "n.jpg"}}};
    EXPECT_ANY_THROW(run(source.saveStatisticItemComponents(7, "1-i0", workOrders, comments, {"Units", 3},
                                                            workOrderFiles, commentFiles)));
    // The call failed, yet what its earlier transactions committed must be readable: the work
    // order with its file, the comment and the quantity.
    const StatisticItemComponentsData read = run(source.getStatisticItemDataById(7));
    EXPECT_EQ(read.workOrders.size(), 1u);
    EXPECT_EQ(read.workOrders.at(0).attachments.size(), 1u) << "the fourth transaction stays";
    ASSERT_EQ(read.comments.size(), 1u);
    EXPECT_TRUE(read.comments.at(0).attachments.empty()) << "the fifth rolled back whole";
    EXPECT_TRUE(read.quantity.has_value());

    // A check item that is not stored fails the work-order transaction, and nothing after it runs.
    EXPECT_ANY_THROW(run(source.saveStatisticItemComponents(8, "missing", workOrders, {}, {"Units", 3}, {}, {})));
    // The table is asked directly, because a read of the components would also show no quantity if
    // the row were there but not worth showing.
    EXPECT_FALSE(quantityRow(8).has_value());
}

}  // namespace qorsdk::test
