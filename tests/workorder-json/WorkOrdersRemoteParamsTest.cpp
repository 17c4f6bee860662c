// The work-order list search body: which criteria it writes, in which order, and reading it.
#include <string>
#include <vector>

#include "data/core/remote/models/workorder/params/WorkOrdersRemoteParams.h"
#include "workorder-models/ReadCases.h"

// Everything of this file lives in a namespace of its own: the build compiles several
// test files as one unit.
namespace work_orders_remote_params_test {

using namespace qorsdk;
using namespace qorsdk::remote;
using namespace qorsdk::test;

namespace {

using P = WorkOrdersRemoteParams;
using Texts = std::vector<std::optional<std::string>>;
using Ids = std::vector<std::optional<std::int32_t>>;
using Statuses = std::vector<P::WorkOrderStatuses>;

// Pins the JSON body of the work-order list search in both directions. A table of named cases
// gives a body and its exact text; the loop encodes the body, compares the text, then decodes that
// text and expects the same body back. Reading has its own table for input the writer would not
// produce, such as nulls, undeclared keys and wrong kinds, and the last test covers equality, hash
// and text form. Throughout, an unset criterion, a criterion with a null list and one with an
// empty list are three different things.
struct WriteCase {
    // Goes into the trace of a failed check, as the cases share the same assertion lines.
    const char* what;
    P body;
    // Compared character by character, so key order counts as much as content.
    std::string json;
};

}  // namespace

TEST(WorkOrdersRemoteParamsJson, WritesOnlyCriteriaThatAreSet) {
    // Record fields and JSON keys do not always share a name: weatherTypes is written as
    // WeatherType, weatherTypeIds as WeatherTypeIds, and isAllowNull as AllowNull. The full case
    // at the end sets all fifteen criteria, so it shows the whole key order; a new field needs a
    // place both there and in the expected text. False and 0 are written like other values, as in
    // "ValueFrom":0, and only null leaves a key out.
    const std::vector<WriteCase> cases = {
        {"empty body", P{}, "{}"},
        {"empty status list", P{.workOrderStatuses = Statuses{}}, R"({"WorkOrderStatuses":[]})"},
        {"provider ids", P{.providerIds = P::ProviderIds{Ids{4, 9}}}, R"({"ProviderIds":{"Value":[4,9]}})"},
        {"work-order ids only", P{.workOrderIds = P::WorkOrderIds{Ids{1, std::nullopt, 3}}},
         R"({"WorkOrderIds":{"Value":[1,null,3]}})"},
        // A criterion whose list is null stays in the body as an empty object.
        {"categories with a null list", P{.categories = P::Categories{}}, R"({"Categories":{}})"},
        {"invoiced false", P{.isInvoiced = P::IsInvoiced{false}}, R"({"IsInvoiced":{"Value":false}})"},
        {"weather types by name", P{.weatherTypes = P::WeatherType{Texts{"Snow"}}}, R"({"WeatherType":{"Value":["Snow"]}})"},
        {"weather types by id", P{.weatherTypeIds = P::WeatherTypeId{Ids{2}}}, R"({"WeatherTypeIds":{"Value":[2]}})"},
        // Keys follow the field order, not the alphabet nor the order of building.
        {"trades and call date", P{.callDate = P::CallDate{.dateFrom = "2024-01-01"}, .trades = P::Trades{true, Texts{}}},
         R"({"CallDate":{"DateFrom":"2024-01-01"},"Trades":{"UseFullTextSearch":true,"Value":[]}})"},
        {"locations and invoiced", P{.locations = P::Locations{Ids{5}, std::nullopt}, .isInvoiced = P::IsInvoiced{true}},
         R"({"Locations":{"LocationIds":[5]},"IsInvoiced":{"Value":true}})"},
        {"every criterion",
         P{.callDate = P::CallDate{"a", "b", false},
           .categories = P::Categories{Texts{"c"}},
           .locations = P::Locations{Ids{1}, Texts{"s"}},
           .notToExceedAmount = P::NotToExceedAmount{0, 500},
           .priorities = P::Priorities{Texts{"p"}},
           .providerIds = P::ProviderIds{Ids{2}},
           .purchaseOrderNumbers = P::PurchaseOrderNumbers{Texts{"po"}},
           .scheduleDate = P::ScheduleDate{std::nullopt, "d", std::nullopt},
           .workOrderStatuses = Statuses{{.primary = "OPEN"}, {.extended = "Parts"}},
           .trades = P::Trades{false, Texts{"t"}},
           .workOrderIds = P::WorkOrderIds{Ids{3}},
           .workOrderNumbers = P::WorkOrderNumbers{Texts{"n"}},
           .weatherTypeIds = P::WeatherTypeId{Ids{4}},
           .weatherTypes = P::WeatherType{Texts{"w"}},
           .isInvoiced = P::IsInvoiced{false}},
         R"({"CallDate":{"DateFrom":"a","DateTo":"b","AllowNull":false},"Categories":{"Value":["c"]},)"
         R"("Locations":{"LocationIds":[1],"StoreIds":["s"]},"NotToExceedAmount":{"ValueFrom":0,"ValueTo":500},)"
         R"("Priorities":{"Value":["p"]},"ProviderIds":{"Value":[2]},"PurchaseOrderNumbers":{"Value":["po"]},)"
         R"("ScheduleDate":{"DateTo":"d"},"WorkOrderStatuses":[{"Primary":"OPEN"},{"Extended":"Parts"}],)"
         R"("Trades":{"UseFullTextSearch":false,"Value":["t"]},"WorkOrderIds":{"Value":[3]},)"
         R"("WorkOrderNumbers":{"Value":["n"]},"WeatherTypeIds":{"Value":[4]},"WeatherType":{"Value":["w"]},)"
         R"("IsInvoiced":{"Value":false}})"},
    };
    const json::Json& http = json::httpClientJson();
    for (const WriteCase& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string written = http.encode(c.body);
        EXPECT_EQ(written, c.json);
        // Decodes the text just written rather than the expected one, so this check still tells
        // something when the comparison above has failed. The message prints the record by its own
        // toString.
        EXPECT_TRUE(http.decode<P>(written) == c.body) << http.decode<P>(written).toString();
    }
}

TEST(WorkOrdersRemoteParamsJson, ReadCases) {
    // Reading is lenient about some forms and strict about others. The quoted "false" for
    // AllowNull is read as the flag false, but a plain text where an object belongs is refused. A
    // null status entry is refused as well, although id lists may hold nulls, as the write case
    // [1,null,3] shows. 2147483648 is one more than the largest 32-bit signed integer, 2147483647,
    // so it fails as a bad value and does not wrap round. The expected path names the innermost
    // bad element, down to its index.
    checkReads<P>({
        {R"({})", P{}, "{}"},
        // A null status list is not an empty one.
        {R"({"WorkOrderStatuses":null})", P{}, "{}"},
        {R"({"WorkOrderStatuses":[]})", P{.workOrderStatuses = Statuses{}}, R"({"WorkOrderStatuses":[]})"},
        // Keys in any order, nulls for some, undeclared keys besides.
        {R"({"IsInvoiced":{"Value":true},"Page":2,"Trades":null,"CallDate":{"AllowNull":"false","Extra":1},)"
         R"("Categories":null,"Sort":{"By":["x"]}})",
         P{.callDate = P::CallDate{.isAllowNull = false}, .isInvoiced = P::IsInvoiced{true}},
         R"({"CallDate":{"AllowNull":false},"IsInvoiced":{"Value":true}})"},
        {R"({"WorkOrderStatuses":[{}]})", P{.workOrderStatuses = Statuses{{}}}, R"({"WorkOrderStatuses":[{}]})"},

        {R"({"Categories":"a"})", BadValue{"$.Categories"}},
        {R"({"WorkOrderStatuses":["OPEN"]})", BadValue{"$.WorkOrderStatuses[0]"}},
        {R"({"WorkOrderStatuses":[null]})", BadValue{"$.WorkOrderStatuses[0]"}},
        {R"({"WorkOrderStatuses":{}})", BadValue{"$.WorkOrderStatuses"}},
        {R"({"NotToExceedAmount":{"ValueTo":2147483648}})", BadValue{"$.NotToExceedAmount.ValueTo"}},
        {R"({"ProviderIds":{"Value":[1,"x"]}})", BadValue{"$.ProviderIds.Value[1]"}},
    });
}

// The hash runs through the fields in order, multiplying by 31 before adding the next one, and a
// null field adds 0. The last check follows from that: the empty status list contributes 1, and
// six fields come after it, from trades to isInvoiced, which gives 31 to the sixth power,
// 887503681. That still fits a 32-bit int. Adding or moving a field after the status list changes
// this number.
TEST(WorkOrdersRemoteParamsJson, ValueMembers) {
    EXPECT_EQ(P{}, P{});
    EXPECT_EQ(P{}.hashCode(), 0);
    EXPECT_NE(P{}, P{.workOrderStatuses = Statuses{}});
    // A criterion that is present with a null list is not the same as no criterion; the first is
    // written as "Categories":{}, the second not at all.
    EXPECT_NE((P{.categories = P::Categories{}}), P{});
    const std::string empty = P{}.toString();
    EXPECT_EQ(empty,
              "WorkOrdersRemoteParams(callDate=null, categories=null, locations=null, notToExceedAmount=null, "
              "priorities=null, providerIds=null, purchaseOrderNumbers=null, scheduleDate=null, "
              "workOrderStatuses=null, trades=null, workOrderIds=null, workOrderNumbers=null, weatherTypeIds=null, "
              "weatherTypes=null, isInvoiced=null)");
    // Searches for a fragment that includes its neighbours, which fixes the place of the field
    // too. The field is called weatherTypeIds while the type printed after it is WeatherTypeId.
    EXPECT_NE((P{.weatherTypeIds = P::WeatherTypeId{Ids{7}}})
                  .toString()
                  .find(", weatherTypeIds=WeatherTypeId(value=[7]), weatherTypes=null, isInvoiced=null)"),
              std::string::npos);
    // Only the status list hashes as a list (from 1); the empty body hashes as 0.
    EXPECT_EQ((P{.workOrderStatuses = Statuses{}}).hashCode(), 1 * 31 * 31 * 31 * 31 * 31 * 31);
}

}  // namespace work_orders_remote_params_test
