// The create-work-order body and the service's answer to it.
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "data/core/remote/models/createworkorder/CreateWorkOrderParamsRemote.h"
#include "data/core/remote/models/createworkorder/CreateWorkOrderRemote.h"
#include "workorder-models/ReadCases.h"

// Everything of this file lives in a namespace of its own: the build compiles several
// test files as one unit.
namespace create_work_order_test {

using namespace qorsdk;
using namespace qorsdk::remote;
using namespace qorsdk::test;

namespace {

// The same Json that the HTTP client uses, so the texts expected below are the ones a request body
// would have.
const json::Json& http = json::httpClientJson();

using Body = CreateWorkOrderParamsRemote;
using Codes = LinkedMap<std::string, std::string>;

}  // namespace

// Each case is checked in both directions: the body is written and compared with the exact text,
// and that text is read back and compared with the body. Exact text means that the order of the
// keys matters too.
TEST(CreateWorkOrderParamsRemoteJson, Writing) {
    struct Case {
        Body body;
        std::string json;
    };
    // An unset member is left out, while a member set to an empty or zero value is written: "" and
    // 0.0 and [] all appear. The same holds one level down, where ContractInfo{} gives {} but
    // ContractInfo{0, 0, ""} gives three keys. A repeated map key keeps its first place and takes
    // its last value, so PO=2, GL=1, PO=3 is written as PO=3, GL=1.
    const std::vector<Case> cases = {
        {Body{}, R"({})"},
        {Body{.assetId = 5, .workOrderNumber = "N1"}, R"({"EquipmentId":5,"Number":"N1"})"},
        {Body{.description = "", .nte = 0.0f, .additionalFields = std::vector<Body::AdditionalField>{}},
         R"({"Description":"","Nte":0.0,"AdditionalFields":[]})"},
        {Body{.attachments = std::vector<Body::Attachment>{{"d", "f.jpg", "/p", 2, "image/jpeg", 1}}},
         R"({"Attachments":[{"Description":"d","Name":"f.jpg","Path":"/p","Type":2,"MediaType":"image/jpeg",)"
         R"("Visibility":1}]})"},
        {Body{.contractInfo = Body::ContractInfo{0, 0, ""}},
         R"({"ContractInfo":{"LocationId":0,"ProviderId":0,"TradeName":""}})"},
        {Body{.contractInfo = Body::ContractInfo{}}, R"({"ContractInfo":{}})"},
        {Body{.additionalApprovalCodes = Codes{{"GL", "1"}, {"PO", "2"}}},
         R"({"AdditionalApprovalCodes":{"GL":"1","PO":"2"}})"},
        {Body{.additionalApprovalCodes = Codes{{"PO", "2"}, {"GL", "1"}, {"PO", "3"}}},
         R"({"AdditionalApprovalCodes":{"PO":"3","GL":"1"}})"},
        // A body as the site-audit upload builds it: every member in declaration order.
        {Body{.assetId = 501,
              .purchaseNumber = "PO-7",
              .description = "Kitchen / Leak\nValve: closed",
              .scheduledDate = "2024-05-02T10:00:00",
              .priority = "P2",
              .callerName = "Dana",
              .problemCode = "LEAK",
              .callDate = "2024-05-01T09:00:00",
              .comment = "",
              .contractInfo = Body::ContractInfo{17, 3400, "Plumbing"},
              .nte = 250.5f,
              .additionalFields = std::vector<Body::AdditionalField>{{"Valve", "closed"}},
              .issueRequestInfo = Body::IssueRequestInfo{4, "Leak", "Sink", "Kitchen"},
              .currencyId = 1,
              .problemSource = "Audit",
              .status = Body::Status{"Open", "Dispatched"},
              .attachments = std::vector<Body::Attachment>{},
              .category = "Repair",
              .setupId = 8,
              .weatherTypeId = 2,
              .dispatchSettingsInfo = Body::DispatchSettingsInfo{" a@x.example; b@x.example "},
              .approvalCode = "GL-100",
              .workOrderNumber = "WO-1",
              .additionalApprovalCodes = Codes{{"Dept", "7"}}},
         R"({"EquipmentId":501,"PurchaseNumber":"PO-7","Description":"Kitchen / Leak\nValve: closed",)"
         R"("ScheduledDate":"2024-05-02T10:00:00","Priority":"P2","CallerName":"Dana","ProblemCode":"LEAK",)"
         R"("CallDate":"2024-05-01T09:00:00","Comment":"","ContractInfo":{"LocationId":17,"ProviderId":3400,)"
         R"("TradeName":"Plumbing"},"Nte":250.5,"AdditionalFields":[{"Name":"Valve","Value":"closed"}],)"
         R"("IssueRequestInfo":{"AreaId":4,"ProblemType":"Leak","EquipmentType":"Sink","ExtendedAreaName":"Kitchen"},)"
         R"("CurrencyId":1,"ProblemSource":"Audit","Status":{"Primary":"Open","Extended":"Dispatched"},)"
         R"("Attachments":[],"Category":"Repair","SetupId":8,"WeatherTypeId":2,)"
         R"("DispatchSettingsInfo":{"CcRecipients":" a@x.example; b@x.example "},"ApprovalCode":"GL-100",)"
         R"("Number":"WO-1","AdditionalApprovalCodes":{"Dept":"7"}})"},
    };
    for (const Case& c : cases) {
        const std::string text = http.encode(c.body);
        EXPECT_EQ(text, c.json);
        // Reading back proves that leaving out unset members loses nothing: an absent key comes
        // back as unset and not as zero or empty.
        EXPECT_EQ(http.decode<Body>(text), c.body) << text;
    }

    // JSON has no form for NaN or infinity, so writing such an amount has to throw instead of
    // producing a text that a reader would reject.
    for (const float bad : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        try {
            http.encode(Body{.assetId = 1, .nte = bad});
            // Reached only if encode returned without throwing, so it records the failure that the
            // missing exception would otherwise hide.
            ADD_FAILURE() << "written";
        } catch (const json::JsonEncodingException& e) {
            // Searching backwards from position 0 can only match at the very start, which makes
            // this a prefix check. The rest of the message is left open.
            EXPECT_EQ(std::string(e.what()).rfind("Unexpected special floating-point value ", 0), 0u) << e.what();
        }
    }
}

TEST(CreateWorkOrderParamsRemoteJson, ReadCasesAndValueMembers) {
    // Keys match by exact spelling and case, so "equipmentId" and the member name "assetId" are
    // skipped like unknown keys. A null member reads as unset, but a null inside a list or as a
    // map value is refused, and the error path names its place, such as $.Attachments[0]. The
    // amount 1e39 is refused as well, because it does not fit a finite float.
    checkReads<Body>({
        {R"({})", Body{}, R"({})"},
        {R"({"equipmentId":5,"assetId":5,"workOrderNumber":"x","Extra":{"Nte":1}})", Body{}, R"({})"},
        {R"({"ContractInfo":{"LocationId":null,"Color":1}})", Body{.contractInfo = Body::ContractInfo{}},
         R"({"ContractInfo":{}})"},
        {R"({"AdditionalApprovalCodes":{"GL":1,"PO":"2","GL":"3"}})",
         Body{.additionalApprovalCodes = Codes{{"GL", "3"}, {"PO", "2"}}}, R"({"AdditionalApprovalCodes":{"GL":"3","PO":"2"}})"},
        {R"({"Nte":1e39})", BadValue{"$.Nte"}},
        {R"({"Attachments":[null]})", BadValue{"$.Attachments[0]"}},
        {R"({"AdditionalApprovalCodes":{"GL":null}})", BadValue{"$.AdditionalApprovalCodes[entry 0]"}},
    });

    // The text form uses the member names and not the JSON keys, so "EquipmentId" appears as
    // assetId. Unset members are printed as null here, although the JSON leaves them out.
    EXPECT_EQ(Body{}.toString().rfind("CreateWorkOrderParamsRemote(assetId=null, purchaseNumber=null, ", 0), 0u);
    // Matches the end of the text only, which fixes the last two members and the {key=value} form
    // of the map without repeating the long middle.
    EXPECT_NE((Body{.additionalApprovalCodes = Codes{{"GL", "1"}, {"PO", "2"}}})
                  .toString()
                  .find(", workOrderNumber=null, additionalApprovalCodes={GL=1, PO=2})"),
              std::string::npos);
    // Unset members add nothing to the hash, so a body without values gives exactly 0.
    EXPECT_EQ(Body{}.hashCode(), 0);
    EXPECT_EQ((Body::Attachment{"d", "f.jpg", "/p", 2, "image/jpeg", 1}).toString(),
              "Attachment(description=d, name=f.jpg, path=/p, type=2, mediaType=image/jpeg, visibility=1)");
    EXPECT_EQ((Body::DispatchSettingsInfo{"a@x"}).toString(), "DispatchSettingsInfo(providerEmails=a@x)");
    // Set to zero and unset are different values, matching the different JSON they are written as.
    EXPECT_NE((Body::ContractInfo{0, 0, ""}), Body::ContractInfo{});
    // The map compares by its entries, whatever their order.
    EXPECT_EQ((Body{.additionalApprovalCodes = Codes{{"GL", "1"}, {"PO", "2"}}}),
              (Body{.additionalApprovalCodes = Codes{{"PO", "2"}, {"GL", "1"}}}));
}

// The answer has one required key, "id", and an optional "Warning". Other keys are skipped
// whatever their type.
TEST(CreateWorkOrderRemoteJson, ReadCases) {
    // The full type name that the error for a missing key is expected to carry; it is not the C++
    // name of the record.
    const std::string kAnswer = "com.velmora.qorsdk.data.core.remote.models.response.workorder.CreateWorkOrderRemote";
    // "Id" and "ID" do not count as "id", so those answers fail as missing the key, while a null
    // id fails as a bad value. The id must be a whole 32-bit number: 2147483648 is one above the
    // largest and is refused. A null warning is simply unset, and the spaces around a warning are
    // kept.
    checkReads<CreateWorkOrderRemote>({
        {R"({"id":42})", CreateWorkOrderRemote{.id = 42}, R"({"id":42})"},
        {R"({"Warning":"  Provider is busy  ","id":42})", CreateWorkOrderRemote{.id = 42, .warning = "  Provider is busy  "},
         R"({"id":42,"Warning":"  Provider is busy  "})"},
        {R"({"warning":"skipped","id":42,"Warning":null})", CreateWorkOrderRemote{.id = 42}, R"({"id":42})"},
        {R"({"Number":"WO-1","id":-1,"Links":[{"a":1}],"Ok":true})", CreateWorkOrderRemote{.id = -1}, R"({"id":-1})"},

        {R"({"Id":42})", MissingKeys{{"id"}, kAnswer}},
        {R"({"ID":42,"Warning":"w"})", MissingKeys{{"id"}, kAnswer}},
        {R"({"id":"abc"})", BadValue{"$.id"}},
        {R"({"id":null})", BadValue{"$.id"}},
        {R"({"id":4.2})", BadValue{"$.id"}},
        {R"({"id":2147483648})", BadValue{"$.id"}},
        {R"({"id":1,"Warning":{}})", BadValue{"$.Warning"}},
        {R"([{"id":1}])", BadValue{"$"}},
    });
    EXPECT_EQ((CreateWorkOrderRemote{.id = 42, .warning = "w"}).toString(), "CreateWorkOrderRemote(id=42, warning=w)");
    // The hash multiplies by 31 for each further member and adds that member's hash. The unset
    // warning adds 0, which leaves 42 * 31 = 1302.
    EXPECT_EQ((CreateWorkOrderRemote{.id = 42}).hashCode(), 42 * 31);
}

}  // namespace create_work_order_test
