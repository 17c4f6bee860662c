// Equality and hash of the site-audit records and public models: bytes by content, the file
// handed in without its addresses, floats by bit pattern, absent lists apart from empty ones,
// and the sealed families decided by case first.
#include <gtest/gtest.h>

#include <cmath>
#include <concepts>
#include <limits>
#include <string>
#include <vector>

#include "data/model/siteaudit/AttachmentBodyData.h"
#include "data/model/siteaudit/CheckItemCommentData.h"
#include "data/model/siteaudit/CommonAttachmentData.h"
#include "data/model/siteaudit/RatingValueData.h"
#include "data/model/siteaudit/local/AuditInfoRootData.h"
#include "data/model/siteaudit/statisticitem/StatisticItemComponentsData.h"
#include "data/model/siteaudit/workorder/ExistedWorkOrderData.h"
#include "data/model/siteaudit/workorder/WorkOrderTemplateData.h"
#include "qorsdk/api/siteaudit/AttachmentBody.h"
#include "qorsdk/api/siteaudit/AuditCheckItem.h"
#include "qorsdk/api/siteaudit/AuditInfoExistence.h"
#include "qorsdk/api/siteaudit/StatisticItemComponents.h"
#include "qorsdk/api/siteaudit/UploadCommentInfo.h"
#include "qorsdk/api/siteaudit/WorkOrderTemplateExistence.h"
#include "qorsdk/core/Throwable.h"

namespace qorsdk {
namespace {

using Bytes = std::vector<std::uint8_t>;

// A record of one type never equals a record of another, whatever their values: there is no
// comparison between them at all.
static_assert(!std::equality_comparable_with<AttachmentBodyData, AttachmentBody>);
static_assert(!std::equality_comparable_with<AttachmentBodyData, CommonAttachmentData>);
static_assert(!std::equality_comparable_with<RatingValue, RatingValueData>);
// Numeric{3} and Percentage{3} also share the hash 3, as checked further down, so a number held by
// one case can be mixed up with the other only through the hash.
static_assert(!std::equality_comparable_with<RatingValue::Numeric, RatingValue::Percentage>);

// Computes the expected hash of a byte array by folding from a seed of 1, so an empty array gives
// 1 rather than 0. Each byte goes in as a signed value: {1, 2, 255} is folded as 1, 2, -1. Without
// the cast 255 would enter as 255 and the expected values below would change.
std::int32_t contentHash(const Bytes& bytes) {
    std::int32_t h = 1;
    for (const std::uint8_t b : bytes) h = hashStep(h, static_cast<std::int8_t>(b));
    return h;
}

TEST(SiteAuditValueSemantics, FileHandedInComparesNameTypePathAndBytesOnly) {
    const AuditAttachment a{"a.jpg", "/d/a.jpg", "image/jpeg", Bytes{1, 2, 255}, "", ""};
    AuditAttachment uploaded = a;
    uploaded.fileData = Bytes{1, 2, 255};  // a separate array with the same bytes
    uploaded.url = "https://files/a.jpg";
    uploaded.urlResized = "https://files/a_small.jpg";
    EXPECT_TRUE(a == uploaded);
    EXPECT_EQ(a.hashCode(), uploaded.hashCode());
    // The fold order is name, path, type, then bytes. Nothing from url or urlResized enters the
    // sum, which keeps the hash in step with an equality that ignores them.
    EXPECT_EQ(a.hashCode(),
              hashStep(hashStep(hashStep(hashText("a.jpg"), hashText("/d/a.jpg")), hashText("image/jpeg")),
                       contentHash({1, 2, 255})));

    using Change = void (*)(AuditAttachment&);
    // Each captureless lambda converts to the plain function pointer type, so one vector can hold
    // them all. The byte change touches just the last element (255 to 254), which a comparison of
    // length or leading bytes alone would miss.
    for (const Change change : std::vector<Change>{[](AuditAttachment& x) { x.fileData.back() = 254; },
                                                   [](AuditAttachment& x) { x.fileName = "b.jpg"; },
                                                   [](AuditAttachment& x) { x.filePath = "/e/a.jpg"; },
                                                   [](AuditAttachment& x) { x.mimeType = "image/png"; }}) {
        // A new copy on each pass keeps the changes from piling up, so an inequality is owed to
        // one field alone.
        AuditAttachment other = a;
        change(other);
        EXPECT_FALSE(a == other) << other.toString();
    }

    // Records that hold such files compare through it: an upload result ignores the addresses.
    EXPECT_TRUE((UploadCommentInfo{5, {a}}) == (UploadCommentInfo{5, {uploaded}}));
    // The expected value folds the id 5 first and then the list's own hash, which starts from 1
    // and takes in the hash of its single file.
    EXPECT_EQ((UploadCommentInfo{5, {a}}).hashCode(), hashStep(5, hashStep(1, a.hashCode())));
}

TEST(SiteAuditValueSemantics, DownloadedBodiesAndFilesToUploadCompareBytesByContent) {
    const Bytes bytes{1, 2, 255};
    const AttachmentBody a{7, "a.jpg", bytes};
    const AttachmentBody b{7, "a.jpg", Bytes(bytes.begin(), bytes.end())};
    // Guards the meaning of the next check: if both records pointed at one buffer, their equality
    // would say nothing about comparing by content. It is an ASSERT because the rest of the test
    // relies on it.
    ASSERT_NE(a.fileData.data(), b.fileData.data());
    EXPECT_TRUE(a == b);
    EXPECT_EQ(a.hashCode(), b.hashCode());
    // attachmentServerId × 961 + hash of the name × 31 + content hash, wrapping.
    EXPECT_EQ(a.hashCode(), static_cast<std::int32_t>(7u * 961u + static_cast<std::uint32_t>(hashText("a.jpg")) * 31u +
                                                      static_cast<std::uint32_t>(contentHash(bytes))));
    EXPECT_FALSE(a == (AttachmentBody{7, "a.jpg", Bytes{1, 2, 254}}));
    EXPECT_FALSE(a == (AttachmentBody{8, "a.jpg", bytes}));

    const AttachmentBodyData da{7, "a.jpg", bytes};
    const AttachmentBodyData db{7, "a.jpg", Bytes(bytes.begin(), bytes.end())};
    EXPECT_TRUE(da == db);
    EXPECT_EQ(da.hashCode(), db.hashCode());
    // The data record and the public record cannot be compared with each other, yet equal fields
    // must give both the same hash, so their fold order has to stay aligned.
    EXPECT_EQ(da.hashCode(), a.hashCode());
    // {1, 2} is a prefix of {1, 2, 255}, so this fails to hold if the comparison stops at the
    // shorter array without looking at the lengths.
    EXPECT_FALSE(da == (AttachmentBodyData{7, "a.jpg", Bytes{1, 2}}));

    // The fields not named here keep their defaults in both records, leaving the separate byte
    // arrays as the one thing that differs between them.
    const CommonAttachmentData ca{.fileName = "a.jpg", .fileData = bytes};
    const CommonAttachmentData cb{.fileName = "a.jpg", .fileData = Bytes(bytes.begin(), bytes.end())};
    EXPECT_TRUE(ca == cb);
    EXPECT_EQ(ca.hashCode(), cb.hashCode());
}

TEST(SiteAuditValueSemantics, RatingsAreDecidedByCaseThenByValue) {
    EXPECT_EQ(RatingValue::Numeric{3}.hashCode(), 3);
    // Wrapping a rating in the family adds nothing to its hash: the case is not mixed in. Numeric
    // 3 and Percentage 3 therefore collide, which is allowed because equal hashes do not imply
    // equal values.
    EXPECT_EQ(RatingValue(RatingValue::Numeric{3}).hashCode(), 3);
    EXPECT_EQ(RatingValue::Percentage{3}.hashCode(), 3);
    EXPECT_TRUE(RatingValue(RatingValue::Numeric{5}) == RatingValue(RatingValue::Numeric{5}));
    // Both sides hold 3 and hash to 3, so the case must be compared before the number for this to
    // come out false.
    EXPECT_FALSE(RatingValue(RatingValue::Numeric{3}) == RatingValue(RatingValue::Percentage{3}));
    EXPECT_FALSE(RatingValueData(RatingValueData::Numeric{3}) == RatingValueData(RatingValueData::Percentage{3}));
    EXPECT_EQ(RatingValueData(RatingValueData::Numeric{3}).hashCode(), 3);

    // The field-less ratings: one shared value each, equal only to itself, hashed by its name.
    EXPECT_EQ(&RatingValue::Untouched::shared(), &RatingValue::Untouched::shared());
    EXPECT_TRUE(RatingValue(RatingValue::NA::shared()) == RatingValue(RatingValue::NA::shared()));
    // Neither side has a field to compare, so the case is the sole thing that can tell them apart.
    EXPECT_FALSE(RatingValue(RatingValue::NA::shared()) == RatingValue(RatingValue::Untouched::shared()));
    EXPECT_FALSE(RatingValueData(RatingValueData::Good::shared()) == RatingValueData(RatingValueData::Great::shared()));
    EXPECT_EQ(RatingValue(RatingValue::Checked::shared()).hashCode(), hashText("Checked"));
    // A check item starts untouched and without a quantity.
    EXPECT_TRUE(AuditCheckItem{}.ratingValue.is<RatingValue::Untouched>());
    EXPECT_TRUE(AuditCheckItem{}.quantity.is<AuditCheckItem::Quantity::NotExist>());
    EXPECT_TRUE(RatingValueData{} == RatingValueData(RatingValueData::Untouched::shared()));
}

// Ordinary float comparison says 0.0 equals -0.0 and NaN differs from itself. Comparing bits
// reverses both: the zeros differ in the sign bit, and the same NaN has the same bits. This keeps
// a record equal to its own copy even when its amount is NaN, and lets equality agree with the
// hash.
TEST(SiteAuditValueSemantics, NotToExceedAmountComparesByBitPattern) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The id is fixed at 1 and the other fields keep their defaults, so the amount passed in is
    // the one difference between two templates.
    const auto publicTemplate = [](float nte) { return WorkOrderTemplate{.id = 1, .nte = nte}; };
    const auto dataTemplate = [](float nte) { return WorkOrderTemplateData{.id = 1, .nte = nte}; };

    EXPECT_FALSE(publicTemplate(0.0f) == publicTemplate(-0.0f));
    EXPECT_NE(publicTemplate(0.0f).hashCode(), publicTemplate(-0.0f).hashCode());
    EXPECT_TRUE(publicTemplate(nan) == publicTemplate(nan));
    EXPECT_EQ(publicTemplate(nan).hashCode(), publicTemplate(nan).hashCode());
    EXPECT_FALSE(dataTemplate(0.0f) == dataTemplate(-0.0f));
    EXPECT_TRUE(dataTemplate(nan) == dataTemplate(nan));

    // An absent text is not an empty one.
    WorkOrderTemplate withEmptyName = publicTemplate(1.5f);
    withEmptyName.weatherTypeName = "";
    EXPECT_FALSE(publicTemplate(1.5f) == withEmptyName);
}

TEST(SiteAuditValueSemantics, AnAbsentAttachmentListIsNotAnEmptyOne) {
    const CheckItemComment absent{.id = 1, .auditCheckItemId = "c"};
    CheckItemComment empty = absent;
    // Assigning an empty vector makes the optional hold a list of zero elements. The copy
    // otherwise matches `absent`, so presence alone decides the comparisons below.
    empty.commentAttachments = std::vector<CommentAttachment>{};
    EXPECT_FALSE(absent == empty);
    EXPECT_NE(absent.hashCode(), empty.hashCode());

    const CheckItemCommentData absentData{.id = 1};
    CheckItemCommentData emptyData = absentData;
    emptyData.commentAttachments = std::vector<CommentAttachmentData>{};
    EXPECT_FALSE(absentData == emptyData);
}

TEST(SiteAuditValueSemantics, ExistingWorkOrdersDifferByCaseAndAnswerTheirIdsThroughTheFamily) {
    // Both cases carry the same server id and check item id, so comparing these shared ids alone
    // would not separate them.
    const ExistedWorkOrder uploaded = ExistedWorkOrder::Uploaded{.serverId = 42, .checkItemId = "a_1", .tradeId = 3};
    const ExistedWorkOrder notUploaded = ExistedWorkOrder::NotUploaded{.serverId = 42, .checkItemId = "a_1"};
    EXPECT_FALSE(uploaded == notUploaded);
    // The ids are read through the family without asking which case is held, so each case has to
    // supply both of them.
    for (const ExistedWorkOrder& order : {uploaded, notUploaded}) {
        EXPECT_EQ(order.serverId(), 42);
        EXPECT_EQ(order.checkItemId(), "a_1");
    }

    const ExistedWorkOrderData uploadedData = ExistedWorkOrderData::Uploaded{.serverId = 42, .checkItemId = "a_1"};
    const ExistedWorkOrderData notUploadedData = ExistedWorkOrderData::NotUploaded{42, "a_1"};
    EXPECT_FALSE(uploadedData == notUploadedData);
    for (const ExistedWorkOrderData& order : {uploadedData, notUploadedData}) {
        EXPECT_EQ(order.serverId(), 42);
        EXPECT_EQ(order.checkItemId(), "a_1");
    }

    // The failure of a work order that did not load takes part in equality.
    const std::exception_ptr failure = std::make_exception_ptr(IllegalArgumentException("gone"));
    // Two std::exception_ptr values are equal only when they refer to the same exception object.
    // That is why one pointer is used for both failing orders below: a second exception with the
    // text "gone" would not compare equal.
    const ExistedWorkOrder::NotUploaded withFailure{42, "a_1", failure};
    EXPECT_FALSE(notUploaded == ExistedWorkOrder(withFailure));
    EXPECT_TRUE(ExistedWorkOrder(withFailure) == ExistedWorkOrder(ExistedWorkOrder::NotUploaded{42, "a_1", failure}));
    // A missing failure still takes its own step in the fold, as 0, after the server id and the
    // check item id.
    EXPECT_EQ(notUploaded.hashCode(), hashStep(hashStep(42, hashText("a_1")), 0));
}

TEST(SiteAuditValueSemantics, AStatisticItemWithoutQuantityHashesTheQuantityAsZero) {
    const StatisticItemComponents components{.comments = {StatisticItemComment{.id = 1, .date = "d"}}};
    EXPECT_EQ(components.hashCode(), hashStep(hashStep(hashOf(components.workOrders), hashOf(components.comments)), 0));
    const StatisticItemQuantity quantity{.id = 1, .currency = "Dollars", .value = 3};
    // Reuses the lists of `components`, so the added quantity is the one difference, both in the
    // last step of the hash and in the comparison below.
    const StatisticItemComponents withQuantity{components.workOrders, components.comments, quantity};
    EXPECT_EQ(withQuantity.hashCode(), hashStep(hashStep(hashOf(components.workOrders), hashOf(components.comments)),
                                                quantity.hashCode()));
    EXPECT_FALSE(components == withQuantity);

    const StatisticItemComponentsData data{};
    // An empty list hashes to its seed 1 and the absent quantity to 0, so a default record still
    // has a fixed, non-trivial sequence of steps: 1, 1, 0.
    EXPECT_EQ(data.hashCode(), hashStep(hashStep(1, 1), 0));
}

TEST(SiteAuditValueSemantics, ExistenceCases) {
    const AuditInfoExistence notExist = AuditInfoExistence::NotExist::shared();
    EXPECT_TRUE(notExist == AuditInfoExistence(AuditInfoExistence::NotExist::shared()));
    EXPECT_EQ(notExist.toString(), "NotExist");
    // For two Exist values the case matches, so the comparison goes on into the wrapped audit,
    // where auditId 1 against 2 is enough to separate them.
    const AuditInfoExistence exist = AuditInfoExistence::Exist{Audit{.auditId = 1}};
    EXPECT_FALSE(exist == notExist);
    EXPECT_TRUE(exist == AuditInfoExistence(AuditInfoExistence::Exist{Audit{.auditId = 1}}));
    EXPECT_FALSE(exist == AuditInfoExistence(AuditInfoExistence::Exist{Audit{.auditId = 2}}));

    const WorkOrderTemplateExistence none = WorkOrderTemplateExistence::NotExist::shared();
    // An Exist around a default template is still not NotExist: having nothing but default fields
    // does not count as being absent.
    EXPECT_FALSE(none == WorkOrderTemplateExistence(WorkOrderTemplateExistence::Exist{}));
    EXPECT_TRUE(AuditCheckItem::Quantity(AuditCheckItem::Quantity::Exist{"Dollars", 4}) ==
                AuditCheckItem::Quantity(AuditCheckItem::Quantity::Exist{"Dollars", 4}));
}

TEST(SiteAuditValueSemantics, AuditTreesKeepTheirAreaOrder) {
    using Area = AuditInfoRootData::Area;
    const Area first{.serverId = 1, .auditAreaId = "1", .name = "Front"};
    const Area second{.serverId = 2, .auditAreaId = "2", .name = "Back"};
    const AuditInfoRootData tree{.serverId = 9, .emails = {"a@x"}, .areas = {first, second}};
    const AuditInfoRootData swapped{.serverId = 9, .emails = {"a@x"}, .areas = {second, first}};
    // Both trees hold the same two areas, so a comparison as sets would call them equal. The lists
    // are compared position by position instead.
    EXPECT_FALSE(tree == swapped);
    EXPECT_TRUE(tree == (AuditInfoRootData{.serverId = 9, .emails = {"a@x"}, .areas = {first, second}}));
}

}  // namespace
}  // namespace qorsdk
