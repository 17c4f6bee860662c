// The invoice list request body: written with every key in its place, null members left out
// and empty lists kept; read back with every list and number required.
#include <string>

#include "invoice-wire/InvoiceWireSupport.h"
#include "qorsdk/api/invoices/InvoicesRemoteParams.h"
#include "workorder-models/ReadCases.h"

// Everything of this file lives in a namespace of its own: the build compiles several
// test files as one unit.
namespace invoices_remote_params_test {

using namespace qorsdk;
using namespace qorsdk::remote;
using namespace qorsdk::test;
using Params = InvoicesRemoteParams;

namespace {

// districts and categories are left unset on purpose: they stay empty lists and are still written
// as []. The amounts are texts, so "10.50" keeps its trailing zero.
const Params kListBody{.limit = 10,
                       .offset = 0,
                       .sortBy = Params::SortBy{.field = "InvoiceDate", .direction = "Desc"},
                       .filter = {.monthsAgo = 6,
                                  .amountFrom = "10.50",
                                  .amountTo = "2000",
                                  .status = {"Open", "On Hold"},
                                  .assignedToId = -1,
                                  .trades = {"HVAC", "Plumbing"},
                                  .providers = {4021, 4077}}};

// Without sortBy the member is null and its key is absent from the body.
const Params kSearchBody{.limit = 10000, .offset = 0, .filter = {.monthsAgo = 12, .invoiceNumber = "INV-2024-0117"}};

// Strips newlines and spaces from the end only, so "{}\n" becomes "{}" and a fixture may end in a
// line break that the encoder does not write. The emptiness test must come first, because back()
// on an empty string is undefined.
std::string trimmed(std::string text) {
    while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
    return text;
}

}  // namespace

TEST(InvoicesRemoteParamsJson, WritesKeysInOrderWithoutNullsAndWithEmptyLists) {
    const json::Json& http = json::httpClientJson();
    // The comparison is on exact text, so key order and spacing in the fixture count.
    EXPECT_EQ(http.encode(kListBody), trimmed(invoiceFixture("list-request-body.json")));
    EXPECT_EQ(http.encode(kSearchBody), trimmed(invoiceFixture("search-request-body.json")));

    // Every member set: the filter's ten keys in their order.
    Params full = kListBody;
    // These three are what kListBody leaves unset in the filter; with them all ten keys appear.
    full.filter.districts = {"North"};
    full.filter.categories = {"Repair"};
    full.filter.invoiceNumber = "7";
    // Several wire names differ from the members: monthsAgo becomes DateRange, and the lists
    // trades, categories and providers take singular keys.
    EXPECT_EQ(http.encode(full.filter),
              R"({"DateRange":6,"AmountFrom":"10.50","AmountTo":"2000","Status":["Open","On Hold"],"AssignedToId":-1,)"
              R"("Districts":["North"],"Trade":["HVAC","Plumbing"],"Category":["Repair"],"Provider":[4021,4077],)"
              R"("InvoiceNumber":"7"})");
    // No defaults: zeros and empty texts are written like any value.
    EXPECT_EQ(http.encode(Params{.filter = {.amountFrom = "", .assignedToId = 0}}),
              R"({"Limit":0,"Offset":0,"Filter":{"DateRange":0,"AmountFrom":"","Status":[],"AssignedToId":0,)"
              R"("Districts":[],"Trade":[],"Category":[],"Provider":[]}})");
}

TEST(InvoicesRemoteParamsJson, ReadCases) {
    const std::string filterName = kInvoiceParams + "InvoicesRemoteParams.Filter";
    // SortBy null reads as absent, and an InvoiceNumber beside Filter is ignored as unknown
    // instead of filling filter.invoiceNumber. Where a text has two faults, the first one met is
    // reported: SortBy without Direction wins over the empty Filter after it. Likewise 2147483648,
    // one above the 32-bit maximum, fails at $.Limit before the six missing filter keys are
    // noticed.
    checkReads<Params>({
        {invoiceFixture("list-request-body.json"), kListBody},
        {invoiceFixture("search-request-body.json"), kSearchBody},
        {R"({"Filter":{"Provider":[],"Category":[],"Trade":[],"Districts":[],"Status":[],"DateRange":12},"Offset":0,)"
         R"("Limit":10000,"InvoiceNumber":"x","SortBy":null})",
         Params{.limit = 10000, .filter = {.monthsAgo = 12}}},
        {R"({"Limit":10,"Offset":0})", MissingKeys{{"Filter"}, kInvoiceParams + "InvoicesRemoteParams"}},
        {R"({"Limit":10,"Offset":0,"SortBy":{"Field":"Amount"},"Filter":{}})",
         MissingKeys{{"Direction"}, kInvoiceParams + "InvoicesRemoteParams.SortBy", "$.SortBy"}},
        {R"({"Limit":1,"Offset":0,"Filter":{"DateRange":12,"Districts":[],"Trade":[],"Category":[],"Provider":[]}})",
         MissingKeys{{"Status"}, filterName, "$.Filter"}},
        {R"({"Limit":1,"Offset":0,"Filter":{}})",
         MissingKeys{{"DateRange", "Status", "Districts", "Trade", "Category", "Provider"}, filterName, "$.Filter"}},
        {R"({"Limit":1,"Offset":0,"Filter":{"DateRange":1,"Status":[null],"Districts":[],"Trade":[],"Category":[],)"
         R"("Provider":[]}})",
         BadValue{"$.Filter.Status[0]"}},
        {R"({"Limit":1,"Offset":0,"Filter":{"DateRange":1,"Status":null,"Districts":[],"Trade":[],"Category":[],)"
         R"("Provider":[]}})",
         BadValue{"$.Filter.Status"}},
        {R"({"Limit":2147483648,"Offset":0,"Filter":{}})", BadValue{"$.Limit"}},
    });
}

TEST(InvoicesRemoteParamsJson, ValueMembers) {
    EXPECT_EQ(kSearchBody.toString(),
              "InvoicesRemoteParams(limit=10000, offset=0, sortBy=null, filter=Filter(monthsAgo=12, amountFrom=null, "
              "amountTo=null, status=[], assignedToId=null, districts=[], trades=[], categories=[], providers=[], "
              "invoiceNumber=INV-2024-0117))");
    EXPECT_EQ(kListBody.sortBy->toString(), "SortBy(field=InvoiceDate, direction=Desc)");
    // Compares addresses: both accessors must return the same object, not two equal ones.
    EXPECT_EQ(&Params::serializer(), &Params::jsonRecord());
    EXPECT_EQ(Params::Filter::serializer().serialName(), kInvoiceParams + "InvoicesRemoteParams.Filter");
    EXPECT_EQ(Params::SortBy::serializer().serialName(), kInvoiceParams + "InvoicesRemoteParams.SortBy");

    Params copy = kListBody;
    EXPECT_EQ(copy, kListBody);
    EXPECT_EQ(copy.hashCode(), kListBody.hashCode());
    // The same two ids in swapped order: lists compare element by element, so order matters.
    copy.filter.providers = {4077, 4021};
    EXPECT_NE(copy, kListBody);
    // Restores the copy so that the next inequality can come only from amountFrom.
    copy = kListBody;
    // Turns "10.50" into null, which must not compare equal to a text.
    copy.filter.amountFrom.reset();
    EXPECT_NE(copy, kListBody);
}

}  // namespace invoices_remote_params_test
