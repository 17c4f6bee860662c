// Text forms of the site-audit records and public models: the generated form with its nulls,
// nested records and lists, and the forms the attachment models define themselves.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/model/siteaudit/AttachmentBodyData.h"
#include "data/model/siteaudit/AuditCheckItemData.h"
#include "data/model/siteaudit/workorder/WorkOrderTemplateData.h"
#include "qorsdk/api/siteaudit/AttachmentBody.h"
#include "qorsdk/api/siteaudit/AuditCheckItemTemplate.h"
#include "qorsdk/api/siteaudit/CheckItemComment.h"
#include "qorsdk/api/siteaudit/CompletedSiteAudit.h"
#include "qorsdk/api/siteaudit/ExistedWorkOrder.h"
#include "qorsdk/api/siteaudit/RatingValue.h"
#include "qorsdk/api/siteaudit/StatisticItemComponents.h"
#include "qorsdk/api/siteaudit/UploadCommentInfo.h"
#include "qorsdk/api/siteaudit/WorkOrderTemplate.h"
#include "qorsdk/core/Throwable.h"

namespace qorsdk {
namespace {

// Builds sample records, turns them into text and compares the result with the full expected
// string, so field order, separators and the marks for absent values are all fixed. Most samples
// go through one table of actual and expected texts; the large work-order template has its own
// test. The photo helper supplies attachments whose text is a multi-line form, which keeps its
// line breaks when nested in another record.
AuditAttachment photo(std::string name, std::string url) {
    // The name is needed twice, so it is copied, while the address is used once and moved. The
    // bytes are set so that the tests can show they stay out of the text.
    return AuditAttachment{.fileName = name,
                           .filePath = "/d/" + name,
                           .mimeType = "image/jpeg",
                           .fileData = {1, 2, 255},
                           .url = std::move(url),
                           .urlResized = "r"};
}

// Both texts are held as finished strings, so the toString calls run while the table is being
// built, before the first comparison.
struct TextCase {
    const char* what;
    std::string actual;
    std::string expected;
};

TEST(SiteAuditTextForms, Cases) {
    // Bytes print as signed 8-bit values, so 255 becomes -1 (255 - 256). An absent list prints as
    // null but an empty one as [], and the two comment cases keep that difference. The upload text
    // puts a line break after the opening bracket and before the closing one, which leaves an
    // empty line when there are no attachments. A stored failure prints its type name and message,
    // here "IllegalArgumentException: gone", and an empty one prints null.
    const std::vector<TextCase> cases = {
        {"downloaded body: bytes as signed values",
         AttachmentBody{7, "a.jpg", {1, 2, 255}}.toString(),
         "AttachmentBody(attachmentServerId=7, fileName=a.jpg, fileData=[1, 2, -1])"},
        {"downloaded body record",
         AttachmentBodyData{7, "a.jpg", {1, 2, 255}}.toString(),
         "AttachmentBodyData(attachmentServerId=7, fileName=a.jpg, fileData=[1, 2, -1])"},
        {"downloaded body without bytes", AttachmentBody{0, "", {}}.toString(),
         "AttachmentBody(attachmentServerId=0, fileName=, fileData=[])"},
        {"file handed in: no bytes, addresses last",
         photo("a.jpg", "u").toString(),
         "mimeType: image/jpeg\nfileName: a.jpg\nfilePath: /d/a.jpg\nurl: u\nurlResized: r"},
        {"comment upload without attachments", UploadCommentInfo{5, {}}.toString(),
         "commentId: 5\nattachments: [\n\n]"},
        {"comment upload with two attachments: one closing brace straight before the next opening one",
         UploadCommentInfo{5, {photo("a.jpg", "u1"), photo("b.jpg", "u2")}}.toString(),
         "commentId: 5\nattachments: [\n{\nmimeType: image/jpeg\nfileName: a.jpg\nfilePath: /d/a.jpg\nurl: u1\n"
         "urlResized: r\n}{\nmimeType: image/jpeg\nfileName: b.jpg\nfilePath: /d/b.jpg\nurl: u2\nurlResized: r\n}\n]"},
        {"numeric rating", RatingValue(RatingValue::Numeric{3}).toString(), "Numeric(number=3)"},
        {"percentage rating record", RatingValueData(RatingValueData::Percentage{40}).toString(),
         "Percentage(percent=40)"},
        {"field-less rating: its short name", RatingValue(RatingValue::Untouched::shared()).toString(), "Untouched"},
        {"comment without server id, text or attachments",
         CheckItemComment{.id = 1, .auditCheckItemId = "c1", .date = "2024-05-01", .userName = "ann"}.toString(),
         "CheckItemComment(id=1, auditCheckItemId=c1, serverId=null, description=null, persistent=false, "
         "date=2024-05-01, commentAttachments=null, userName=ann)"},
        {"comment with an empty attachment list",
         CheckItemComment{.id = 1, .commentAttachments = std::vector<CommentAttachment>{}}.toString(),
         "CheckItemComment(id=1, auditCheckItemId=, serverId=null, description=null, persistent=false, date=, "
         "commentAttachments=[], userName=)"},
        {"check item record without quantity",
         AuditCheckItemData{.serverId = 4,
                            .auditCheckItemId = "a_4",
                            .ratingSystem = AuditCheckItemRatingSystemData::NUMERIC,
                            .ratingValue = RatingValueData::Numeric{3},
                            .range = {1, 5},
                            .score = 3,
                            .existedWorkOrders = {ExistedWorkOrderData::NotUploaded{9, "a_4"}}}
             .toString(),
         "AuditCheckItemData(serverId=4, auditCheckItemId=a_4, name=, description=, date=, ratingSystem=NUMERIC, "
         "ratingValue=Numeric(number=3), range=[1, 5], score=3, sortOrder=0, passThreshold=0, isUnlisted=false, "
         "impact=, shortStatisticItems=[], comments=[], quantity=null, quantityId=0, "
         "existedWorkOrders=[NotUploaded(serverId=9, checkItemId=a_4)])"},
        {"work order that failed to load, without its failure",
         ExistedWorkOrder(ExistedWorkOrder::NotUploaded{.serverId = 9, .checkItemId = "c"}).toString(),
         "NotUploaded(serverId=9, checkItemId=c, throwable=null)"},
        {"work order that failed to load, with its failure",
         ExistedWorkOrder::NotUploaded{9, "c", std::make_exception_ptr(IllegalArgumentException("gone"))}.toString(),
         "NotUploaded(serverId=9, checkItemId=c, throwable=IllegalArgumentException: gone)"},
        {"statistic item without quantity", StatisticItemComponents{}.toString(),
         "StatisticItemComponents(workOrders=[], comments=[], quantity=null)"},
        {"rating system by its name",
         AuditCheckItemTemplate{.ratingSystem = AuditCheckItemRatingSystem::PERCENTAGE, .range = {0, 100}}.toString(),
         "AuditCheckItemTemplate(checkListTemplateId=0, name=, description=, passThreshold=0, ratingSystem=PERCENTAGE, "
         "range=[0, 100])"},
        {"completed audit: the template pair as (id, name)",
         CompletedSiteAudit{.id = 2, .location = {.id = 8, .name = "Main"}, .template_ = {3, "Weekly"}}.toString(),
         "CompletedSiteAudit(id=2, startDate=, endDate=, locationName=, location=Location(id=8, storeId=, name=Main, "
         "city=, state=, zip=, address=, countryCode=), template=(3, Weekly), userName=, status=0, unauditedItems=0)"},
    };
    // The description is printed on a mismatch, since the table position alone would not tell
    // which case failed.
    for (const TextCase& c : cases) EXPECT_EQ(c.actual, c.expected) << c.what;

    // A quantity shows as its pair, (unit, value).
    const std::string withQuantity = AuditCheckItemData{.quantity = std::pair<std::string, std::int32_t>{"Dollars", 12}}.toString();
    // The search text includes the neighbouring commas and the start of quantityId, so it fixes
    // the place of the pair as well as its form.
    EXPECT_NE(withQuantity.find(", quantity=(Dollars, 12), quantityId=0,"), std::string::npos) << withQuantity;
}

TEST(SiteAuditTextForms, WorkOrderTemplateRecordWritesNullForEachAbsentField) {
    // Fields are left out on purpose: absent optionals must print null, while plain texts print as
    // nothing and plain numbers as 0. The value 250.5 is exact in binary, so its text has no
    // rounding digits.
    const WorkOrderTemplateData data{.id = 1,
                                     .serverId = -1,
                                     .checkItemId = "c",
                                     .description = "Leak",
                                     .contractInfo = {.locationId = 8, .providerId = 2, .tradeName = "Plumbing"},
                                     .nte = 250.5f,
                                     .additionalFields = {{"po", "7"}},
                                     .status = {"Open", "New"},
                                     .attachmentsForUpload = {photo("a.jpg", "")},
                                     .attachments = {{.id = 3, .workOrderTemplateId = 1, .fileName = "b.png"}},
                                     .additionalApprovalCodes = {{"GL", "100"}}};
    // The two attachment lists print differently. The file for upload uses its own multi-line
    // form, with nothing after "url: " because its address is empty, and the stored attachment
    // uses the one-line form with its missing server id as null.
    EXPECT_EQ(data.toString(),
              "WorkOrderTemplateData(id=1, serverId=-1, checkItemId=c, assetId=null, purchaseNumber=null, "
              "description=Leak, scheduledDate=, priority=, callerName=, problemCode=, callDate=, comment=, "
              "contractInfo=ContractInfo(locationId=8, providerId=2, tradeName=Plumbing), nte=250.5, "
              "additionalFields=[AdditionalField(name=po, value=7)], interactiveTroubleshootingFields=[], "
              "issueRequestInfo=IssueRequestInfo(areaId=0, problemType=, equipmentType=, extendedAreaName=), "
              "currencyId=0, problemSource=, status=Status(primary=Open, extended=New), "
              "attachmentsForUpload=[mimeType: image/jpeg\nfileName: a.jpg\nfilePath: /d/a.jpg\nurl: \nurlResized: r], "
              "attachments=[Attachment(id=3, workOrderTemplateId=1, serverId=null, fileName=b.png, filePath=, "
              "remoteName=, mimeType=, description=, url=, urlResized=)], category=, setupId=null, "
              "weatherTypeId=null, weatherTypeName=null, selection=, recallWorkOrderSelection=, "
              "additionalApprovalCodes=[AdditionalApprovalCode(title=GL, value=100)], glCode=, providerEmails=, "
              "workOrderNumber=)");

    // The public model likewise, with its 30 fields.
    const std::string text = WorkOrderTemplate{.id = 1}.toString();
    // Searching backwards from position 0 can match only at the very start, so this tests the
    // prefix without scanning the rest.
    EXPECT_EQ(text.rfind("WorkOrderTemplate(id=1, assetId=null, purchaseNumber=null, description=,", 0), 0u) << text;
    // Checks a stretch from the middle, where three absent values stand between plain texts, to
    // show that null and empty text stay distinct there too.
    EXPECT_NE(text.find("category=, setupId=null, weatherTypeId=null, weatherTypeName=null, selection=,"),
              std::string::npos)
        << text;
}

}  // namespace
}  // namespace qorsdk
