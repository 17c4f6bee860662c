// The public site-audit model mappers: impact flags, quantities, rating values and systems,
// upload records, work-order templates both ways, and the MIME types of statistic files.
#include <gtest/gtest.h>

#include "data/mapper/siteaudit/SiteAuditModelMappers.h"
#include "domain/siteaudit/SiteAuditMimeType.h"

namespace qorsdk {

namespace {

// A check item with a valid rating and no impact or quantity set. The tests change just the fields
// they are about, so a difference in the result can be traced to that change.
AuditCheckItemData storedModelCheckItem() {
    AuditCheckItemData item;
    item.serverId = 70;
    item.auditCheckItemId = "checkListId=L_checkItemName=Floor";
    item.name = "Floor";
    item.description = "Clean floor";
    item.date = "2024-05-01";
    item.ratingSystem = AuditCheckItemRatingSystemData::WEIGHTED;
    item.ratingValue = RatingValueData::Good::shared();
    item.range = {0, 1, 2};
    item.score = 1;
    item.sortOrder = 4;
    item.passThreshold = 2;
    return item;
}

// The impact text becomes two flags and the optional pair of unit and number becomes a Quantity.
// The second half follows the rating value and the rating system, including a system code that has
// no counterpart in the model.
TEST(SiteAuditModelMappersTest, CheckItemImpactQuantityAndRating) {
    struct Case {
        std::string impact;
        std::optional<std::pair<std::string, std::int32_t>> quantity;
        bool veto;
        bool ignore;
        AuditCheckItem::Quantity expectedQuantity;
    };
    // A default Quantity stands for "no quantity" and is what the cases without a usable unit must
    // give.
    const AuditCheckItem::Quantity none;
    // Case is ignored in the impact, but the text must match as a whole: "Veto " with its trailing
    // space sets no flag. For the quantity the unit decides and not the number: an empty unit with
    // 5 gives none, while "kg" with 0 exists.
    const std::vector<Case> cases = {
        {"veto", std::nullopt, true, false, none},
        {"VETO", std::pair<std::string, std::int32_t>{"", 5}, true, false, none},
        {"vEtO", std::pair<std::string, std::int32_t>{"kg", 0}, true, false, AuditCheckItem::Quantity::Exist{"kg", 0}},
        {"Veto ", std::pair<std::string, std::int32_t>{"m", 3}, false, false, AuditCheckItem::Quantity::Exist{"m", 3}},
        {"", std::nullopt, false, false, none},
        {"Ignore", std::nullopt, false, true, none},
    };
    const AuditCheckItemMapper mapper;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.impact);
        // A fresh item for each case, so that no impact or quantity is left over from the one
        // before.
        AuditCheckItemData item = storedModelCheckItem();
        item.impact = c.impact;
        item.quantity = c.quantity;
        const AuditCheckItem out = mapper.map(item, {});
        EXPECT_EQ(out.isImpactVeto, c.veto);
        EXPECT_EQ(out.isImpactIgnore, c.ignore);
        EXPECT_EQ(out.quantity, c.expectedQuantity);
    }

    AuditCheckItemData item = storedModelCheckItem();
    EXPECT_EQ(mapper.map(item, {}).ratingValue, RatingValue(RatingValue::Good::shared()));
    EXPECT_EQ(mapper.map(item, {}).ratingSystem, AuditCheckItemRatingSystem::WEIGHTED);
    // Unlike Good, a percentage carries a number, so the mapper must copy the 73 and not just pick
    // the matching alternative.
    item.ratingValue = RatingValueData::Percentage{73};
    // The cast makes a value that the mapper does not know, as a stored code might be. It must end
    // as UNKNOWN and not as an error or as some neighbouring system.
    item.ratingSystem = static_cast<AuditCheckItemRatingSystemData>(9);
    EXPECT_EQ(mapper.map(item, {}).ratingValue, RatingValue(RatingValue::Percentage{73}));
    EXPECT_EQ(mapper.map(item, {}).ratingSystem, AuditCheckItemRatingSystem::UNKNOWN);
}

TEST(SiteAuditModelMappersTest, CheckItemCarriesCommentsTemplatesStatisticsAndStoredWorkOrders) {
    AuditCheckItemData item = storedModelCheckItem();
    // The three comments cover the three states of the optional list: absent, present but empty,
    // and present with one entry. The mapper must keep the first two apart.
    CheckItemCommentData withoutAttachments{.id = 1, .auditCheckItemId = item.auditCheckItemId};
    CheckItemCommentData withNone{.id = 2, .commentAttachments = std::vector<CommentAttachmentData>{}};
    CheckItemCommentData withOne{.id = 3,
                                 .commentAttachments = std::vector<CommentAttachmentData>{
                                     {.id = 9, .commentId = 3, .serverId = 44, .fileName = "a.jpg", .url = "u"}}};
    item.comments = {withoutAttachments, withNone, withOne};
    // The statistic has its own score and range, different from those of the item, so a mix-up of
    // the two would show.
    item.shortStatisticItems = {{.id = 981, .auditCheckItemId = item.auditCheckItemId, .score = 2, .range = {1, 2}}};
    ExistedWorkOrderData::Uploaded uploaded;
    uploaded.id = 5;
    uploaded.serverId = 600;
    uploaded.checkItemId = item.auditCheckItemId;
    uploaded.trade = "HVAC";
    uploaded.tradeId = 12;
    uploaded.attachments = {{.id = 8, .name = "photo.jpg", .uri = "https://x/8"}};
    // The list mixes both alternatives. Each must come out as the matching model type, in the same
    // order.
    item.existedWorkOrders = {uploaded, ExistedWorkOrderData::NotUploaded{601, item.auditCheckItemId}};
    // The templates are not part of the item's data: they are handed to the mapper as its second
    // argument and end up in the item's workOrderTemplates.
    WorkOrderTemplateData stored;
    stored.id = 31;
    stored.description = "Leak";

    const AuditCheckItem out = AuditCheckItemMapper().map(item, {stored});
    ASSERT_EQ(out.comments.size(), 3U);
    EXPECT_FALSE(out.comments[0].commentAttachments.has_value());
    // This must be an ASSERT, because the next line dereferences the optional.
    ASSERT_TRUE(out.comments[1].commentAttachments.has_value());
    EXPECT_TRUE(out.comments[1].commentAttachments->empty());
    ASSERT_EQ(out.comments[2].commentAttachments->size(), 1U);
    // Fields not named here have their default values, so the comparison also fails if the mapper
    // fills one of them with something else.
    EXPECT_EQ(out.comments[2].commentAttachments->front(),
              (CommentAttachment{.id = 9, .commentId = 3, .serverId = 44, .fileName = "a.jpg", .url = "u"}));
    ASSERT_EQ(out.workOrderTemplates.size(), 1U);
    EXPECT_EQ(out.workOrderTemplates[0].id, 31);
    EXPECT_EQ(out.workOrderTemplates[0].description, "Leak");
    ASSERT_EQ(out.shortStatisticItems.size(), 1U);
    EXPECT_EQ(out.shortStatisticItems[0].id, 981);
    EXPECT_EQ(out.shortStatisticItems[0].score, 2);
    ASSERT_EQ(out.existedWorkOrders.size(), 2U);
    // getIf gives a null pointer when the entry holds the other alternative, hence the ASSERT
    // before the fields are read.
    const auto* first = out.existedWorkOrders[0].getIf<ExistedWorkOrder::Uploaded>();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->serverId, 600);
    EXPECT_EQ(first->trade, "HVAC");
    EXPECT_EQ(first->tradeId, 12);
    EXPECT_EQ(first->attachments, (std::vector<WorkOrderAttachmentInfo>{{.id = 8, .name = "photo.jpg", .uri = "https://x/8"}}));
    const auto* second = out.existedWorkOrders[1].getIf<ExistedWorkOrder::NotUploaded>();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->serverId, 601);
    // The stored record has no error to hand over, so the model's throwable must stay null.
    EXPECT_EQ(second->throwable, nullptr);
}

// Two ways lead to the same upload record. A file the user has just chosen brings its bytes and
// has no ids yet, while an attachment of a stored work order brings its ids and no bytes.
TEST(SiteAuditModelMappersTest, UploadRecordsOfChosenFilesAndStoredWorkOrderAttachments) {
    const AuditAttachmentMapper mapper;
    // The byte 255 shows that the content is copied as unsigned values over the whole range.
    const CommonAttachmentData chosen = mapper.mapToData(
        AuditAttachment{"a.jpg", "/tmp/a.jpg", "image/jpeg", {1, 2, 255}, "", ""});
    EXPECT_EQ(chosen.id, 0);
    EXPECT_EQ(chosen.woAttachmentId, "");
    EXPECT_FALSE(chosen.isPosted);
    EXPECT_EQ(chosen.fileData, (std::vector<std::uint8_t>{1, 2, 255}));
    EXPECT_EQ(chosen.remoteName, "");

    // No serverId is given here, so it keeps its default, which the mapper writes out as the text
    // "0" and not as an empty string.
    WorkOrderAttachment stored{.id = 4, .workOrderTemplateId = 31, .fileName = "b.pdf", .filePath = "/tmp/b.pdf",
                               .remoteName = "r-b", .mimeType = "application/pdf", .description = "plan",
                               .url = "https://x/b", .urlResized = "https://x/b/s"};
    CommonAttachmentData withoutServerId = mapper.mapToCommonAttachmentData(stored);
    EXPECT_EQ(withoutServerId.woAttachmentId, "0");
    EXPECT_EQ(withoutServerId.id, 4);
    // A stored attachment counts as posted even with the server id 0. Its content is not loaded
    // from the file path, so fileData stays empty.
    EXPECT_TRUE(withoutServerId.isPosted);
    EXPECT_TRUE(withoutServerId.fileData.empty());
    EXPECT_EQ(withoutServerId.remoteName, "r-b");
    EXPECT_EQ(withoutServerId.description, "plan");
    // A negative server id keeps its sign in the text.
    stored.serverId = -17;
    EXPECT_EQ(mapper.mapToCommonAttachmentData(stored).woAttachmentId, "-17");
}

// Going back to data resets the template's own ids, so that the record does not point at the
// stored row it came from. The rest must survive the way to data and back.
TEST(SiteAuditModelMappersTest, WorkOrderTemplateBackToDataDropsItsIds) {
    WorkOrderTemplate model;
    model.id = 17;
    model.assetId = 5;
    model.contractInfo = {7, 8, "Plumbing"};
    // 12.5 has an exact float value, so comparing the whole templates below needs no tolerance.
    model.nte = 12.5F;
    model.additionalFields = {{"a", "1"}};
    model.interactiveTroubleshootingFields = {{"q", "yes"}};
    model.issueRequestInfo = {3, "Leak", "Pipe", "Kitchen"};
    model.status = {"Open", "Dispatched"};
    model.attachmentsForUpload = {AuditAttachment{"c.jpg", "/c.jpg", "image/jpeg", {9}, "", ""}};
    model.attachments = {{.id = 2, .workOrderTemplateId = 17, .serverId = 88, .fileName = "d.jpg"}};
    model.additionalApprovalCodes = {{"PO", "42"}};
    model.workOrderNumber = "WO-1";

    const WorkOrderTemplateMapper mapper;
    const WorkOrderTemplateData data = mapper.mapToData(model);
    EXPECT_EQ(data.id, 0);
    EXPECT_EQ(data.serverId, 0);
    EXPECT_EQ(data.checkItemId, "");
    WorkOrderTemplate back = mapper.map(data);
    // The id was dropped on purpose and came back as 0. It is put in again so that the comparison
    // on the next line is about the other fields.
    back.id = 17;
    EXPECT_EQ(back, model);

    // In the other direction the id is kept: a stored template with the id 31 gives a model with
    // the id 31.
    WorkOrderTemplateData storedData = data;
    storedData.id = 31;
    storedData.serverId = 900;
    storedData.checkItemId = "item";
    EXPECT_EQ(mapper.map(storedData).id, 31);
}

// Statistic attachments are stored without a MIME type, so the mapper derives it from the file
// name. "REPORT.PDF" gives application/pdf, and "scan", which has no suffix, falls back to
// image/jpeg.
TEST(SiteAuditModelMappersTest, StatisticDetailsAndCompletedAudit) {
    StatisticItemComponentsData data;
    data.workOrders = {{.id = 1, .serverId = 10, .statisticItemId = 981, .auditCheckItemId = "i", .problemCode = "P",
                        .attachments = {{.id = 5, .serverId = 50, .url = "u", .fileName = "REPORT.PDF"}}}};
    data.comments = {{.id = 2, .serverId = 20, .statisticItemId = 981, .description = "dirty",
                      .attachments = {{.id = 6, .serverId = 60, .url = "v", .fileName = "scan"}}}};
    const StatisticItemComponentsMapper mapper;
    StatisticItemComponents out = mapper.map(data);
    ASSERT_EQ(out.workOrders.size(), 1U);
    EXPECT_EQ(out.workOrders[0].attachments,
              (std::vector<StatisticItemAttachment>{{5, 50, "u", "application/pdf", "REPORT.PDF"}}));
    ASSERT_EQ(out.comments.size(), 1U);
    EXPECT_EQ(out.comments[0].attachments, (std::vector<StatisticItemAttachment>{{6, 60, "v", "image/jpeg", "scan"}}));
    // No quantity was stored, so the model has none either. The same data is mapped again below
    // once a quantity is set.
    EXPECT_FALSE(out.quantity.has_value());
    data.quantity = StatisticItemQuantityData{3, 30, 981, "i", "kg", 4};
    EXPECT_EQ(mapper.map(data).quantity, (StatisticItemQuantity{3, 30, 981, "i", "kg", 4}));

    CompletedSiteAuditData audit;
    audit.id = 12;
    audit.locationName = "12 Main";
    audit.location.id = 7;
    audit.location.storeId = "12";
    audit.location.country = "DE";
    audit.location.phone = "555";
    audit.template_ = {3, "Weekly"};
    // The location is compared by position: the parts not set above stay empty texts and "DE"
    // comes last. The phone number has no place in the expected location.
    const CompletedSiteAudit completed = CompletedSiteAuditMapper().map(audit);
    EXPECT_EQ(completed.location, (CompletedSiteAudit::Location{7, "12", "", "", "", "", "", "DE"}));
    EXPECT_EQ(completed.template_, (std::pair<std::int32_t, std::string>{3, "Weekly"}));
}

TEST(SiteAuditModelMappersTest, MimeTypeBySuffixIgnoringCase) {
    // The dot belongs to the suffix, so the bare name "pdf" is not a PDF. The end of the name
    // decides: "a.pdf.png" does not count as a PDF, and as .png has no type of its own in these
    // cases, it gets the fallback image/jpeg, like the empty name.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"REPORT.PDF", "application/pdf"},
        {"scan", "image/jpeg"},
        {"clip.Mp4", "video/mp4"},
        {"a.3gp", "video/3gpp"},
        {"a.mov", "video/quicktime"},
        {"a.wmv", "video/x-ms-wmv"},
        {"a.mkv", "video/x-matroska"},
        {"a.mpeg", "video/mpeg"},
        {"a.avi", "video/avi"},
        {"a.doc", "application/msword"},
        {"a.DOCX", "application/vnd.openxmlformats-officedocument.wordprocessingml.document"},
        {"a.xls", "application/vnd.ms-excel"},
        {"a.xlsx", "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet"},
        {"pdf", "image/jpeg"},
        {"a.pdf.png", "image/jpeg"},
        {"", "image/jpeg"},
    };
    for (const auto& [name, type] : cases) EXPECT_EQ(getMimeType(name), type) << name;
}

}  // namespace

}  // namespace qorsdk
