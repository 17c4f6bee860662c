// The creation body of a prepared work order: its description text, the keys left out when
// their text is blank, the approval codes, and the bytes sent for a stored work order.
#include <string>
#include <vector>

#include "SiteAuditPostingFixture.h"

namespace work_order_creation_body_test {

using namespace qorsdk;
using namespace qorsdk::test;

using Field = WorkOrderTemplateData::AdditionalField;

// Each case sets only the parts it is about and compares the whole text, so that order, separators
// and the skipping of empty parts are checked together.
TEST(WorkOrderTemplateParamsMapper, DescriptionJoinsTheIssueTheFieldsTheDescriptionAndTheRecall) {
    struct Case {
        std::string name;
        WorkOrderTemplateData::IssueRequestInfo issue;
        std::string problemCode;
        std::vector<Field> additionalFields;
        std::vector<Field> troubleshooting;
        std::string description;
        std::string recall;
        std::string expected;
    };
    // The area name leads, although it is the last member of the issue: {0, "B", "", "A"} with
    // code C gives "A / B / C". A description brings its " / " along even when nothing stands
    // before it, hence " / D". Fields get a separator only after some text, so they can stand
    // first. The recall is added with no separator, "T" and "R" giving "TR", and a blank one is
    // dropped.
    const std::vector<Case> cases = {
        {"issue, code and description", {0, "B", "", "A"}, "C", {}, {}, "D", "", "A / B / C / D"},
        {"description alone", {}, "", {}, {}, "D", " ", " / D"},
        {"fields after a text", {0, "", "", "T"}, "", {{"N1", "V1"}, {"N2", "V2"}}, {}, "", "", "T / N1: V1 / N2: V2"},
        {"recall after a text", {0, "", "", "T"}, "", {}, {}, "", "R", "TR"},
        {"fields first", {}, "", {{"N1", "V1"}}, {}, "", "", "N1: V1"},
        {"answers before fields",
         {0, "Leak", "", ""},
         "",
         {{"Floor", "2"}},
         {{"Is water off?", "No"}, {"Since", "today"}},
         "Dripping",
         "",
         "Leak / Is water off?: No / Since: today / Floor: 2 / Dripping"},
        {"nothing", {}, "", {}, {}, "", "", ""},
    };
    for (const Case& c : cases) {
        // A new object for each case, so no text is carried over from the one before.
        WorkOrderTemplateData w;
        w.issueRequestInfo = c.issue;
        w.problemCode = c.problemCode;
        w.additionalFields = c.additionalFields;
        w.interactiveTroubleshootingFields = c.troubleshooting;
        w.description = c.description;
        w.recallWorkOrderSelection = c.recall;
        EXPECT_EQ(WorkOrderTemplateParamsMapper().map(w).description, c.expected) << c.name;
    }
}

TEST(WorkOrderTemplateParamsMapper, BlankTextsLeaveTheirKeysOutAndARepeatedCodeTitleTakesTheLaterValue) {
    WorkOrderTemplateData w;
    // One space, an empty text and a tab: whitespace alone counts as blank just as emptiness does.
    w.glCode = " ";
    w.providerEmails = "";
    w.workOrderNumber = "\t";
    const auto blank = WorkOrderTemplateParamsMapper().map(w);
    EXPECT_EQ(blank.dispatchSettingsInfo, std::nullopt);
    EXPECT_EQ(blank.approvalCode, std::nullopt);
    EXPECT_EQ(blank.workOrderNumber, std::nullopt);
    EXPECT_EQ(blank.additionalApprovalCodes, std::nullopt);
    // Lists behave differently from texts. With nothing in them they are present and empty, while
    // blank texts and the approval codes are absent.
    EXPECT_EQ(blank.additionalFields, std::vector<remote::CreateWorkOrderParamsRemote::AdditionalField>{});
    EXPECT_EQ(blank.attachments, std::vector<remote::CreateWorkOrderParamsRemote::Attachment>{});

    // The repeated title keeps its first place and takes its last value: GL stays ahead of Dept
    // but becomes 200. The check is made on the encoded text because the order of the keys matters
    // here.
    w.additionalApprovalCodes = {{"GL", "100"}, {"Dept", "7"}, {"GL", "200"}};
    const std::string json = json::httpClientJson().encode(WorkOrderTemplateParamsMapper().map(w));
    EXPECT_NE(json.find(R"("AdditionalApprovalCodes":{"GL":"200","Dept":"7"})"), std::string::npos) << json;
}

// Goes the whole way from the saved template through the store to the request, so a value lost in
// storage would show up as well as one lost in mapping.
TEST_F(SiteAuditPosting, AStoredWorkOrderIsCreatedWithEveryKeyItCarries) {
    storeRatedAudit(1);
    WorkOrderTemplateData w;
    w.assetId = 5;
    w.purchaseNumber = "PO-1";
    w.description = "Leaking tap";
    w.scheduledDate = "2024-05-03";
    w.priority = "High";
    w.callerName = "Ann";
    w.problemCode = "PLB";
    w.callDate = "2024-05-02";
    w.comment = "Back room";
    w.contractInfo = {40, 6, "Plumbing"};
    // 1.5 has an exact binary form, so the float is written as 1.5 with no rounding digits.
    w.nte = 1.5F;
    // These two fields reach the server inside the description only. The AdditionalFields key of
    // the body carries the troubleshooting answers instead.
    w.additionalFields = {{"Floor", "2"}, {"Room", "B"}};
    w.interactiveTroubleshootingFields = {{"Is water off?", "No"}};
    w.issueRequestInfo = {3, "Leak", "Tap", "Kitchen"};
    w.currencyId = 2;
    w.problemSource = "Audit";
    w.status = {"Open", "Waiting"};
    w.category = "Repair";
    w.setupId = 9;
    w.weatherTypeName = "Rain";
    // Has no key of its own in the expected body and does not appear in the description.
    w.selection = "s";
    // Starts with a space of its own, since the recall is appended directly to the text before it.
    w.recallWorkOrderSelection = " (recall of 4411)";
    w.additionalApprovalCodes = {{"GL", "100"}, {"Dept", "7"}};
    // Sent under another name, ApprovalCode, and kept apart from the titled codes above. The
    // provider emails likewise end up as CcRecipients inside the dispatch settings.
    w.glCode = "gl-1";
    w.providerEmails = "p@x.com";
    w.workOrderNumber = "WO-1";
    CommonAttachmentData tap;
    tap.fileName = "tap.jpg";
    tap.filePath = "/files/tap.jpg";
    tap.description = "The tap";
    // This name is what the body sends as the attachment's Path. The local filePath is not sent.
    tap.remoteName = "r-tap.jpg";
    tap.mimeType = "image/jpeg";
    tap.isPosted = true;
    run(store->saveWorkOrderTemplate("1-i0", w, {tap}));
    answerWorkOrders({});
    answerAuditsSaved();

    run(repository->postAudit(1, "2024-05-14T11:00:00", "en"));

    const auto created = requestsTo(kWorkOrdersPath);
    ASSERT_EQ(created.size(), 1u);
    // Compares the complete text, so an extra key, a missing one or a changed order fails the
    // test, not just a wrong value.
    EXPECT_EQ(created[0].body,
              R"j({"EquipmentId":5,"PurchaseNumber":"PO-1",)j"
              R"j("Description":"Kitchen / Leak / Tap / PLB / Is water off?: No / Floor: 2 / Room: B / Leaking tap (recall of 4411)",)j"
              R"j("ScheduledDate":"2024-05-03","Priority":"High","CallerName":"Ann","ProblemCode":"PLB",)j"
              R"j("CallDate":"2024-05-02","Comment":"Back room",)j"
              R"j("ContractInfo":{"LocationId":40,"ProviderId":6,"TradeName":"Plumbing"},"Nte":1.5,)j"
              R"j("AdditionalFields":[{"Name":"Is water off?","Value":"No"}],)j"
              R"j("IssueRequestInfo":{"AreaId":3,"ProblemType":"Leak","EquipmentType":"Tap","ExtendedAreaName":"Kitchen"},)j"
              R"j("CurrencyId":2,"ProblemSource":"Audit","Status":{"Primary":"Open","Extended":"Waiting"},)j"
              R"j("Attachments":[{"Description":"The tap","Name":"tap.jpg","Path":"r-tap.jpg","Type":2,"MediaType":"image/jpeg","Visibility":1}],)j"
              R"j("Category":"Repair","SetupId":9,"DispatchSettingsInfo":{"CcRecipients":"p@x.com"},)j"
              R"j("ApprovalCode":"gl-1","Number":"WO-1","AdditionalApprovalCodes":{"GL":"100","Dept":"7"}})j");
}

}  // namespace work_order_creation_body_test
