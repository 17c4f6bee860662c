// The local mappers on their own: audit rows, statistic scores, template keys, comment
// attachments and fresh work-order ids; and the parameter records' text form.
#include "SiteAuditLocalSupport.h"

// Everything of this file lives in a namespace of its own: the build compiles several
// test files as one unit.
namespace local_mappers_test {

using namespace qorsdk;

// The mappers are plain objects called directly on hand-filled records, so nothing here needs the
// database. Each test sets only the fields it is about and relies on the defaults for the rest,
// which is how absent values are checked: some become an empty text or zero, others must stay
// absent. The last test covers the text form, equality and hashing of the parameter records.
TEST(AuditInfoLocalMapper, JoinsTheAddressesAndEmptiesAbsentLocationTexts) {
    AuditInfoLocal row;
    row.emails = {"a", "b"};
    row.storeId = "S1";
    const AuditData audit = AuditInfoLocalMapper{}.mapLocalToData(row);
    EXPECT_EQ(audit.emails, "a,b");
    EXPECT_EQ(audit.city, "");
    EXPECT_EQ(audit.storeId, "S1");
    EXPECT_EQ(audit.itemsCount, 0);

    row.emails = {};
    EXPECT_EQ(AuditInfoLocalMapper{}.mapLocalToData(row).emails, "");
}

// The stored count has 64 bits and the audit's count takes the low 32: 4294967296 + 5 arrives as
// 5, without an error. A count that was never set reads as 0.
TEST(AuditInfoLocalMapper, TakesTheLowBitsOfTheCountAndZeroWhenAbsent) {
    AuditInfoWithItemsCountByUserId byUser;
    EXPECT_EQ(AuditInfoLocalMapper{}.mapLocalToData(byUser).itemsCount, 0);
    // The shift needs the 64-bit operand; on a 32-bit int, shifting by 32 is undefined.
    byUser.itemsCount = (std::int64_t{1} << 32) + 5;
    EXPECT_EQ(AuditInfoLocalMapper{}.mapLocalToData(byUser).itemsCount, 5);
    AuditInfoWithItemsCount one;
    one.itemsCount = 3;
    one.auditInfoId = 9;
    const AuditData audit = AuditInfoLocalMapper{}.mapLocalToData(one);
    EXPECT_EQ(audit.itemsCount, 3);
    EXPECT_EQ(audit.auditInfoId, 9);
}

TEST(AuditInfoLocalMapper, GivesAnAreaNoCheckLists) {
    // The second value, 1, has no place in the result and is dropped; the empty braces in the
    // expected record are the check lists.
    const AuditAreaData area = AuditInfoLocalMapper{}.mapLocalToData(AuditAreaLocal{"k", 1, 11, "Hall", 2});
    EXPECT_EQ(area, (AuditAreaData{"k", 11, "Hall", 2, {}}));
}

// A score of -1 stands for no rating and becomes absent, while 0 is a real score and must survive.
// A test for "greater than zero" in the mapper would lose it.
TEST(AuditCheckItemLocalMapper, ReadsNegativeStatisticScoresAsAbsent) {
    AuditCheckItemLocal row;
    row.checkItemId = "i";
    row.score = -1;
    SiteAuditStatisticItemLocal unrated;
    unrated.score = -1;
    SiteAuditStatisticItemLocal zero;
    zero.score = 0;
    const AuditCheckItemData item = AuditCheckItemLocalMapper{}.mapLocalToData(row, {unrated, zero}, {});
    ASSERT_EQ(item.shortStatisticItems.size(), 2u);
    EXPECT_EQ(item.shortStatisticItems[0].score, std::nullopt);
    EXPECT_EQ(item.shortStatisticItems[1].score, 0);
    EXPECT_EQ(item.auditCheckItemId, "i");
    EXPECT_TRUE(item.existedWorkOrders.empty());
}

// The first argument, 4, is stored in its own column but is not part of the key; the second, 12,
// is both a column and the number in the key. The value 99 inside the template reaches neither.
TEST(AuditCheckItemTemplateLocalMapper, KeysByAuditTemplateAndName) {
    AuditCheckItemTemplateData t;
    t.checkListTemplateId = 99;  // not read: the argument is
    t.name = "Doors";
    t.ratingSystem = AuditCheckItemRatingSystem::WEIGHTED;
    t.range = {0, 5, 10};
    const AuditCheckItemTemplateLocal row = AuditCheckItemTemplateLocalMapper{}.mapToLocal(4, 12, t);
    EXPECT_EQ(row.id, "templateId=12_name=Doors");
    EXPECT_EQ(row.auditCheckListTemplateId, 4);
    EXPECT_EQ(row.auditInfoTemplateId, 12);
    // The rating system is stored as a number, so existing rows depend on WEIGHTED staying 3.
    EXPECT_EQ(row.ratingSystem, 3);
    EXPECT_EQ(row.range, t.range);
    // Searching backwards from position 0 can match only at the start, so a result of 0 means the
    // key begins with this text. A negative template id is written with its sign.
    EXPECT_EQ(AuditCheckItemTemplateLocalMapper{}.mapToLocal(4, -1, t).id.rfind("templateId=-1_name=", 0), 0u);
}

// Only the addresses are emptied. An absent server id stays absent, so it cannot be mistaken for a
// real number.
TEST(CommentAttachmentLocalMapper, EmptiesAbsentAddresses) {
    CommentAttachmentLocal row;
    row.id = 1;
    row.commentId = 2;
    row.urlResized = "r";
    const CommentAttachmentData a = CommentAttachmentLocalMapper{}.map(row);
    EXPECT_EQ(a.url, "");
    EXPECT_EQ(a.urlResized, "r");
    EXPECT_EQ(a.serverId, std::nullopt);
}

TEST(CheckItemCommentLocalMapper, LeavesTheAttachmentsToTheCaller) {
    const CheckItemCommentData c =
        CheckItemCommentLocalMapper{}.mapToData(CheckItemCommentLocal{3, "i", "d", "Ann", std::nullopt, true, 8});
    // Absent, not an empty list: a caller can tell attachments not yet filled in from a comment
    // that has none.
    EXPECT_EQ(c.commentAttachments, std::nullopt);
    EXPECT_EQ(c.description, std::nullopt);
    EXPECT_TRUE(c.persistent);
    EXPECT_EQ(c.serverId, 8);
}

// Mapping is not repeatable: the same template mapped twice gives two ids, so a caller that needs
// the row again has to keep the id it got. A server id of -1 marks the row as not yet on the
// service.
TEST(WorkOrderLocalMapper, DrawsAFreshIdForEveryRowNotYetOnTheService) {
    WorkOrderTemplateData w;
    w.checkItemId = "other";
    w.description = "Fix the door";
    w.status = {"Open", "Waiting"};
    const WorkOrderLocalMapper mapper;
    const SiteAuditWorkOrderTemplateLocal first = mapper.mapToLocal("i", w);
    const SiteAuditWorkOrderTemplateLocal second = mapper.mapToLocal("i", w);
    EXPECT_NE(first.id, second.id);
    EXPECT_EQ(first.serverId, -1);
    EXPECT_EQ(second.serverId, -1);
    // The item comes from the argument, not from the template's own "other".
    EXPECT_EQ(first.auditCheckItemId, "i");
    EXPECT_EQ(first.description, "Fix the door");
    // The status list is split by position: the first entry is the primary value, the second the
    // extended one.
    EXPECT_EQ(first.primaryValue, "Open");
    EXPECT_EQ(first.extended, "Waiting");
}

TEST(SiteAuditLocalParams, ShowTheirFieldsInOrderAndCompareByValue) {
    const AuditAreaInfoLocalParams area{"k", 1, 11, "Hall", 2};
    EXPECT_EQ(area.toString().rfind("AuditAreaInfoLocalParams(auditAreaId=", 0), 0u) << area.toString();
    EXPECT_EQ(area, (AuditAreaInfoLocalParams{"k", 1, 11, "Hall", 2}));
    // The records differ only in the last field, 3 instead of 2, so equality has to reach the end
    // of the record.
    EXPECT_NE(area, (AuditAreaInfoLocalParams{"k", 1, 11, "Hall", 3}));
    EXPECT_EQ((AuditAreaGroupByLocal{"k", 1, "n", 2}).hashCode(), (AuditAreaGroupByLocal{"k", 1, "n", 2}).hashCode());
    EXPECT_TRUE(CheckItemsSourceData(CheckItemsSourceData::OpenAudit::shared()).is<CheckItemsSourceData::OpenAudit>());
}

}  // namespace local_mappers_test
