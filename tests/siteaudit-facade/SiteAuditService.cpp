/*
 * Answers the requests of the site-audit tests with fixed JSON from a loopback server. The
 * constructor registers one reply per method and path, in groups for sign-in and account setup, a
 * single work order with its details, and the location with its templates and audit tree. The
 * replies refer to each other by id, so an id changed in one has to change in the others and in
 * the tests that repeat it. A test may call serve() again after construction to change an answer,
 * as the account switch does with the profile.
 */
#include "SiteAuditService.h"

#include "AccountStack.h"

namespace qorsdk::test {

namespace {

// Two areas, three template check lists, four check items: pass/fail, weighted and numeric.
constexpr const char* kCannedAuditTree = R"({
  "Id": 0,
  "StartDate": "2024-05-14T09:30:00",
  "LocationName": "Harbor Street",
  "Areas": [
    {"Id": 11, "Name": "Front of house", "SortOrder": 1, "CheckLists": [
      {"Id": 301, "Name": "Entrance", "TemplateName": "Retail standard", "SortOrder": 1, "CheckListItems": [
        {"Id": 9001, "Name": "Doors clean", "Description": "Glass and frames without marks", "System": 1,
         "Range": [0, 1], "PassThreshold": 1, "SortOrder": 1},
        {"Id": 9002, "Name": "Lighting", "Description": "Every lamp works", "System": 3,
         "Range": [0, 2, 3], "PassThreshold": 2, "SortOrder": 2}
      ]},
      {"Id": 302, "Name": "Windows", "TemplateName": "Retail standard", "SortOrder": 2, "CheckListItems": [
        {"Id": 9003, "Name": "Glass intact", "Description": "No cracks", "System": 1,
         "Range": [0, 1], "PassThreshold": 1, "SortOrder": 1}
      ]}
    ]},
    {"Id": 12, "Name": "Back of house", "SortOrder": 2, "CheckLists": [
      {"Id": 303, "Name": "Storage", "TemplateName": "Retail standard", "SortOrder": 1, "CheckListItems": [
        {"Id": 9004, "Name": "Shelves tidy", "Description": "Goods stacked safely", "System": 2,
         "Range": [1, 2, 3, 4, 5], "PassThreshold": 3, "SortOrder": 1}
      ]}
    ]}
  ]
})";

}  // namespace

SiteAuditService::SiteAuditService() {
    serve("POST", kJwtToken, tokenJson("AT1", "RT1", "Bearer"));
    // User 42 is the account a test gets unless it serves another profile before signing in.
    serve("GET", kProfile, profileJson(42, false));
    serve("GET", kPermissions, R"({"SiteAudit":true,"EditWorkOrder":true})");
    serve("GET", kFeatures, R"({"Features":[]})");
    serve("POST", kRequestSetup, R"([{"SetupId":10},{"SetupId":11}])");
    serve("POST", kRequestSetupConfirm, R"([{"SetupId":10},{"SetupId":11}])");
    // The setup replies above name the ids 10 and 11, and each has a note route of its own with
    // its id at the end of the path.
    serve("GET", std::string(kNoteSetup) + "/10", R"({"SetupId":10})");
    serve("GET", std::string(kNoteSetup) + "/11", R"({"SetupId":11})");
    serve("GET", std::string(kFeedbackSetup) + "/10", R"({})");
    serve("GET", kInvoicesCommonData, R"({"IsMliUser":false})");

    // One page with one work order, and what its details need.
    serve("POST", "/v5/WorkOrders/filterBy",
          R"({"Items":[{"Id":77,"LocationId":1041,"ProviderId":5,"Problem":{"Description":"Leak"},)"
          R"("Status":{"Primary":"OPEN","Extended":"On Site","Id":1}}]})");
    // Location 1041 is the LocationId of the work order above and also the location on which the
    // tests create their audit.
    serve("POST", "/v5/Locations/filter", R"({"Items":[{"Id":1041,"Name":"Harbor Street","City":"New York"}]})");
    serve("GET", "/v3/workorders/feedback/list", R"({"feedbacks":[]})");
    serve("POST", "/v3/assets/GetValidationStatusesForMultipleWorkOrders", "[]");
    serve("GET", "/odata/providerassignment/Service.GetAssigned()", R"({"value":[{"Id":5,"Name":"Fixers"}]})");
    // Adjacent literals are joined with nothing between them, so the comma between two JSON fields
    // has to stand inside one of the pieces.
    serve("GET", "/v5/WorkOrders/77",
          R"({"Id":77,"LocationId":1041,"ProviderId":5,"SubscriberId":1042,"CategoryName":"Plumbing",)"
          R"("SubscriberPriorityName":"High","Problem":{"Description":"Leak"},)"
          R"("Status":{"Primary":"OPEN","Extended":"On Site","Id":1},"Trade":{"Id":14,"Trade":"Plumbing"},)"
          R"("WorkOrderNumber":"WO-77"})");
    serve("POST", "/assets/getfilteredassetsV1", R"({"AssetsCount":0,"Assets":[]})");
    serve("GET", "/locations/1041", R"({"Id":1041,"Name":"Harbor Street","City":"New York"})");
    serve("GET", "/categories", R"([{"Id":3,"Name":"Plumbing"}])");
    serve("GET", "/v3/odata/detailedProviders/Service.Get(providerId=5)", R"({"Id":5,"Name":"Fixers"})");
    serve("GET", "/v5/WorkOrders/priorities", R"({"Items":[{"Id":2,"Name":"High"}]})");
    serve("POST", "/v1/WorkOrders/notes/last", R"({"Items":[]})");
    serve("GET", "/v5/WorkOrders/77/workactivities", R"({"Items":[]})");
    serve("GET", "/v3/currencies/currencyalphabeticcode", R"({"AlphabeticalCode":"USD"})");

    // The location, its audit templates and the tree of a new audit.
    serve("GET", kLocationsPath,
          R"({"Locations":[{"Id":1041,"SubscriberId":1042,"StoreId":"ST-0042","Name":"Harbor Street",)"
          R"("Address1":"12 Harbor Street","City":"New York","State":"NY","Zip":"10004","Country":"US"}],)"
          R"("Page":1,"TotalPages":1})");
    // Template 5 is the id that createAudit() passes. The provider of the work order is also 5,
    // but the two are unrelated.
    serve("GET", kAuditTemplatesPath,
          R"({"AuditTemplateTypesInfo":[{"AuditTemplateType":{"Id":5,"SubscriberId":1042,"Name":"Retail standard"},)"
          R"("IsDefault":true}]})");
    // The four check items of this tree are the itemsCount that the road test expects.
    serve("GET", kAuditTreePath, kCannedAuditTree);
}

// The body is captured by copy because the handler runs on later requests, when the caller's
// string, often a temporary, is gone. The request is ignored, so each call to a path gets the same
// reply whatever it sends.
void SiteAuditService::serve(const std::string& method, const std::string& path, const std::string& body) {
    server.route(method, path, [body](const RecordedRequest&) { return ScriptedReply::json(body); });
}

}  // namespace qorsdk::test
