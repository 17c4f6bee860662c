// The work order with its four blocks, and the list page.
#include <string>
#include <vector>

#include "ReadCases.h"
#include "data/core/remote/models/workorder/WorkOrderRemote.h"
#include "data/core/remote/models/workorder/WorkOrdersRemote.h"

// Everything of this file lives in a namespace of its own: the build compiles several
// test files as one unit.
namespace work_order_remote_test {

using namespace qorsdk;
using namespace qorsdk::remote;
using namespace qorsdk::test;

namespace {

const std::string kWorkOrder = "com.velmora.qorsdk.data.core.remote.models.response.workorder.WorkOrderRemote";
const std::string kStatus = kWorkOrder + ".Status";

WorkOrderRemote fullWorkOrder() {
    return WorkOrderRemote{
        .assignee = "J. Smith",
        .callDate = "2023-05-04T10:15:00",
        .caller = "Store 12",
        .categoryName = "Repair",
        .completeDate = "2023-05-06T17:00:00",
        .contractId = 7,
        .createUserId = 1201,
        .createUserIdentity = "jsmith",
        .id = 90411,
        .locationId = 3301,
        .nte = WorkOrderRemote::Nte{.currencyId = 2,
                                    .nteValue = 250.0f,
                                    .price = 199.99f,
                                    .tax = 15.5f,
                                    .tax2 = 0.5f,
                                    .tax2Type = "GST"},
        .problem = WorkOrderRemote::Problem{.code = "LEAK", .description = "Water leak under sink", .source = "Portal"},
        .projectId = 12,
        .providerId = 55,
        .providerPriorityName = "P2",
        .purchaseOrderNumber = "PO-1",
        .reassignDate = "2023-05-05T08:00:00",
        .recordId = 77,
        .scheduleDate = "2023-05-05T09:00:00",
        .status = WorkOrderRemote::Status{.extended = "On Site", .id = 4, .primary = "IN PROGRESS"},
        .subscriberId = 2001,
        .subscriberPriorityName = "High",
        .trade = WorkOrderRemote::Trade{.id = 14, .primaryTrade = "PLUMBING", .trade = "Plumbing"},
        .updateDate = "2023-05-06T17:05:00",
        .updateUserId = 1202,
        .updateUserIdentity = "adoe",
        .userIdentity = "jsmith",
        .weatherEventId = 3,
        .workOrderNumber = "WO-90411",
        .resolution = "Replaced trap",
        .expirationDate = "2023-06-04",
        .approvalCode = "AC-9",
        .isInvoiced = true,
    };
}

}  // namespace

TEST(WorkOrderRemoteJson, ReadCases) {
    const std::string details = readFixture("work-order-details.json");
    std::string compactDetails = details;
    while (!compactDetails.empty() && compactDetails.back() == '\n') compactDetails.pop_back();

    checkReads<WorkOrderRemote>({
        // The service's details answer; written back key for key in declaration order.
        {details, fullWorkOrder(), compactDetails},
        // Only the required key: every other field null, and only Id written back.
        {R"({"Id":42})", WorkOrderRemote{.id = 42}, R"({"Id":42})"},
        // Keys in any order, nulls read as absent, unknown keys skipped at any depth.
        {R"({"IsInvoiced":null,"Trade":{},"Status":{"Extra":{"a":[1,{}]},"Id":3},"Assignee":null,"Problem":null,)"
         R"("Links":[1,{"b":null}],"Id":1})",
         WorkOrderRemote{.id = 1, .status = WorkOrderRemote::Status{.id = 3}, .trade = WorkOrderRemote::Trade{}},
         R"({"Id":1,"Status":{"Id":3},"Trade":{}})"},
        // The later of a repeated key wins.
        {R"({"Id":1,"Id":2})", WorkOrderRemote{.id = 2}, R"({"Id":2})"},
        // False is a value of its own, not the absence of one.
        {R"({"Id":1,"IsInvoiced":false})", WorkOrderRemote{.id = 1, .isInvoiced = false},
         R"({"Id":1,"IsInvoiced":false})"},
        // Dates are texts and are not checked.
        {R"({"Id":1,"CallDate":"yesterday-ish"})", WorkOrderRemote{.callDate = "yesterday-ish", .id = 1}},
        // Lenient reading: a bare number in a text keeps its characters; a quoted number is a number.
        {R"({Id:"5",WorkOrderNumber:12.50})", WorkOrderRemote{.id = 5, .workOrderNumber = "12.50"},
         R"({"Id":5,"WorkOrderNumber":"12.50"})"},
        // Amounts are 32-bit floats: extra digits round to the nearest one.
        {R"({"Id":1,"Nte":{"NteValue":16777217,"Price":0.1000000000000000055511151231257827}})",
         WorkOrderRemote{.id = 1, .nte = WorkOrderRemote::Nte{.nteValue = 16777216.0f, .price = 0.1f}},
         R"({"Id":1,"Nte":{"NteValue":1.6777216E7,"Price":0.1}})"},
        {R"({"Id":1,"Nte":{"Tax":-0.0}})", WorkOrderRemote{.id = 1, .nte = WorkOrderRemote::Nte{.tax = -0.0f}}},

        // The lower-case key is not Id: it is skipped and Id is missing.
        {R"({"id":42})", MissingKeys{{"Id"}, kWorkOrder}},
        {R"({})", MissingKeys{{"Id"}, kWorkOrder}},
        {R"({"Id":null})", BadValue{"$.Id"}},
        {R"({"Id":"abc"})", BadValue{"$.Id"}},
        {R"({"Id":2147483648})", BadValue{"$.Id"}},
        {R"({"Id":1.5})", BadValue{"$.Id"}},
        {R"({"Id":1,"ContractId":"x"})", BadValue{"$.ContractId"}},
        {R"({"Id":1,"IsInvoiced":"maybe"})", BadValue{"$.IsInvoiced"}},
        {R"({"Id":1,"Assignee":{}})", BadValue{"$.Assignee"}},
        {R"([{"Id":1}])", BadValue{"$"}},
        {R"({"Id":1,"Trade":[]})", BadValue{"$.Trade"}},
        // A status block without its Id fails the whole work order.
        {R"({"Id":1,"Status":{"Extended":"x","Primary":"y"}})", MissingKeys{{"Id"}, kStatus, "$.Status"}},
        {R"({"Id":1,"Status":{"Id":null}})", BadValue{"$.Status.Id"}},
        {R"({"Id":1,"Status":{"Id":4294967296}})", BadValue{"$.Status.Id"}},
        // An amount beyond the float range, or not finite, fails.
        {R"({"Id":1,"Nte":{"NteValue":1e39}})", BadValue{"$.Nte.NteValue"}},
        {R"({"Id":1,"Nte":{"Tax2":-3.5e38}})", BadValue{"$.Nte.Tax2"}},
        {R"({"Id":1,"Nte":{"Price":"NaN"}})", BadValue{"$.Nte.Price"}},
    });
}

TEST(WorkOrderRemoteJson, TextFormAndHash) {
    const WorkOrderRemote onlyId{.id = 42};
    const std::string text = onlyId.toString();
    EXPECT_EQ(text.rfind("WorkOrderRemote(assignee=null, callDate=null, ", 0), 0u) << text;
    EXPECT_NE(text.find(", id=42, locationId=null, nte=null, "), std::string::npos) << text;
    EXPECT_EQ(countOf(text, "=null"), 32u) << text;
    EXPECT_TRUE(text.ends_with(", approvalCode=null, isInvoiced=null)")) << text;
    // 42 folded through the 24 null fields after it.
    EXPECT_EQ(onlyId.hashCode(), -1343446486);

    const WorkOrderRemote full = fullWorkOrder();
    EXPECT_NE(full.toString().find(", nte=Nte(currencyId=2, nteValue=250.0, price=199.99, tax=15.5, tax2=0.5, "
                                   "tax2Type=GST), problem=Problem(code=LEAK, description=Water leak under sink, "
                                   "source=Portal), "),
              std::string::npos)
        << full.toString();
    EXPECT_NE(full.toString().find(", status=Status(extended=On Site, id=4, primary=IN PROGRESS), "),
              std::string::npos);
    EXPECT_NE(full.toString().find(", trade=Trade(id=14, primaryTrade=PLUMBING, trade=Plumbing), "),
              std::string::npos);

    // Blocks: the first field's hash, then 31 times the running value plus each further field's.
    EXPECT_EQ((WorkOrderRemote::Trade{.id = 1, .primaryTrade = "A"}).hashCode(), 2976);
    EXPECT_EQ((WorkOrderRemote::Status{.id = 7}).hashCode(), 217);
    EXPECT_EQ((WorkOrderRemote::Nte{.currencyId = 1, .nteValue = 1.0f}).hashCode(), -2127243105);
    // Amounts compare by bit pattern.
    EXPECT_NE(WorkOrderRemote::Nte{.tax = 0.0f}, WorkOrderRemote::Nte{.tax = -0.0f});
    EXPECT_NE(full, (WorkOrderRemote{.id = 90411}));
}

TEST(WorkOrdersRemoteJson, ReadCases) {
    const WorkOrdersRemote page{
        .items = std::vector<WorkOrderRemote>{
            {.id = 101,
             .status = WorkOrderRemote::Status{.id = 1, .primary = "OPEN"},
             .workOrderNumber = "WO-101"},
            {.id = 102, .trade = WorkOrderRemote::Trade{.id = 3, .trade = "HVAC"}, .isInvoiced = false},
            {.id = 103,
             .nte = WorkOrderRemote::Nte{.nteValue = 12.5f},
             .problem = WorkOrderRemote::Problem{.description = "Door stuck"}},
        },
        .itemsCount = 0,
        .page = 1,
        .pageSize = 100,
        .pagesCount = 5,
    };

    checkReads<WorkOrdersRemote>({
        // Counts that disagree with the items are kept as they come; all three items are read.
        {readFixture("work-orders-page.json"), page},
        {R"({})", WorkOrdersRemote{}, R"({})"},
        {R"({"Items":null,"Page":null,"Other":[{}]})", WorkOrdersRemote{}, R"({})"},
        {R"({"Items":[]})", WorkOrdersRemote{.items = std::vector<WorkOrderRemote>{}}, R"({"Items":[]})"},
        {R"({"Items":[{"Id":1}],"PagesCount":2})",
         WorkOrdersRemote{.items = std::vector<WorkOrderRemote>{{.id = 1}}, .pagesCount = 2},
         R"({"Items":[{"Id":1}],"PagesCount":2})"},

        // One bad item fails the whole page.
        {R"({"Items":[{"Id":1},{"WorkOrderNumber":"WO-2"},{"Id":3}]})", MissingKeys{{"Id"}, kWorkOrder, "$.Items[1]"}},
        {R"({"Items":[{"Id":1},{"Id":2,"Status":{"Extended":"x","Primary":"y"}}]})",
         MissingKeys{{"Id"}, kStatus, "$.Items[1].Status"}},
        {R"({"Items":[{"Id":1},null]})", BadValue{"$.Items[1]"}},
        {R"({"Items":{"Id":1}})", BadValue{"$.Items"}},
        {R"({"Items":[],"PagesCount":2147483648})", BadValue{"$.PagesCount"}},
        {R"({"Items":[],"ItemsCount":"many"})", BadValue{"$.ItemsCount"}},
    });

    // Null items and empty items are different records.
    const WorkOrdersRemote none{};
    const WorkOrdersRemote empty{.items = std::vector<WorkOrderRemote>{}};
    EXPECT_NE(none, empty);
    EXPECT_EQ(none.hashCode(), 0);
    EXPECT_EQ(empty.hashCode(), 1 * 31 * 31 * 31 * 31);
    EXPECT_EQ(none.toString(), "WorkOrdersRemote(items=null, itemsCount=null, page=null, pageSize=null, pagesCount=null)");
    EXPECT_EQ(empty.toString(), "WorkOrdersRemote(items=[], itemsCount=null, page=null, pageSize=null, pagesCount=null)");
}

}  // namespace work_order_remote_test
