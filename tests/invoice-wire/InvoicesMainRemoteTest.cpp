// The invoice list page: rows, per-currency totals and the total count, read as a whole or
// not at all.
#include <bit>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "data/core/remote/models/invoices/InvoicesMainRemote.h"
#include "invoice-wire/InvoiceWireSupport.h"
#include "workorder-models/ReadCases.h"

// Everything of this file lives in a namespace of its own: the build compiles several
// test files as one unit.
namespace invoices_main_remote_test {

using namespace qorsdk;
using namespace qorsdk::remote;
using namespace qorsdk::test;
using Page = InvoicesMainRemote;
using Row = InvoicesMainRemote::InvoiceRemote;
using Total = InvoicesMainRemote::InvoiceTotalSumRemote;
using Currency = InvoicesMainRemote::CurrencyRemote;

namespace {

// The three required members that are objects, kept as a bare fragment without outer braces so
// that a case can put its own keys before or after it. TrackingNumber fills workOrder.id, not
// workOrder.trackingNumber, which is why the 5 turns up as .id = 5 in kMinimalRow.
const std::string kRowKeys =
    R"("Status":{"Id":1},"AvailableActions":{},"WorkOrder":{"TrackingNumber":5})";
// Must describe the same row as kMinimalRowJson, since cases use the two as input and expected
// value. availableActions stays at its default because its JSON object is empty.
const Row kMinimalRow{.id = 1, .number = "N-1", .status = {.id = 1}, .workOrder = {.id = 5}};
// The keys stand in declaration order, so the same text also serves as the expected output of a
// write.
const std::string kMinimalRowJson = R"({"Id":1,"Number":"N-1",)" + kRowKeys + "}";

// The count is fixed at 1 whatever rows are passed, so a case that is accepted has to expect
// totalCount = 1. Both arguments are spliced in unchanged and need their own brackets.
std::string page(const std::string& rows, const std::string& totals = "[]") {
    return R"({"Items":)" + rows + R"(,"ItemsTotalSumList":)" + totals + R"(,"TotalRecordsNumber":1})";
}

}  // namespace

TEST(InvoicesMainRemoteJson, ReadCases) {
    const std::string pageName = kInvoiceResponse + "InvoicesMainRemote";
    // A nested type's serial name is the outer name, a dot and its own name; missing-key errors
    // quote it.
    const std::string rowName = pageName + ".InvoiceRemote";
    // Amounts such as 1250.75 and 12.75 have exact binary forms, so a decoded value can match bit
    // for bit. Flags that are false are spelled out because an unset flag means null, which is a
    // different value.
    const Row fullRow{
        .id = 9001,
        .number = "INV-2024-0117",
        .totalAmount = 1250.75f,
        .subtotalAmount = 1180.0f,
        .createdDate = "2024-03-15T00:00:00",
        .glCode = "6100",
        .ratesDetails = "Standard rates",
        .taxValidationInfo = InvoiceTaxValidationInfoRemote{.isTaxValid = true},
        .currency = InvoiceCurrencyRemote{.alphabeticCode = "USD", .decimalPlaces = 2},
        .status = {.id = 2, .name = "On Hold"},
        .trade = InvoiceTradeRemote{.id = 9, .name = "Refrigeration"},
        .category = InvoiceCategoryRemote{.id = 3, .name = "Repair"},
        .location = InvoiceLocationRemote{.id = 1041, .storeId = "0042", .shortName = "Harbor", .city = "New York"},
        .provider = InvoiceProviderRemote{.id = 4021, .shortName = "Arctic"},
        .availableActions = {.canOnHold = false, .canApprove = true, .canReject = true},
        .workOrder = {.id = 884213, .trackingNumber = "WO-884213"},
        .isAnyMismatch = false,
        .isTimeMismatch = true,
        .timeMismatchReason = "Late check-out",
        .lineItemsInfo = InvoiceLineItemsInfoRemote{
            .freights = InvoiceFreightsRemote{.freights = std::vector<InvoiceApprovalCodeGroupRemote>{
                                                  {.glCode = "6400-FRT", .amount = 12.75f}}}}};
    // Two items beside a totalCount of 37: the count is read as sent and not derived from the
    // list. The second total leaves its currency at the default, with both members null.
    const Page fixture{.items = {fullRow, Row{.id = 9002, .number = "INV-2024-0118", .status = {.id = 1},
                                              .workOrder = {.id = 884300}}},
                       .totalAmount = {Total{.totalSum = 1250.75f, .currency = {.alphabeticCode = "USD", .decimalPlaces = 2}},
                                       Total{.totalSum = 0.0f}},
                       .totalCount = 37};
    // An error points at the innermost object that failed: a second row without WorkOrder gives
    // $.Items[1], counted from zero, and the row's serial name. An empty object reports all three
    // missing keys at once. In the last case WorkOrder occurs twice, first with TrackingNumber 5
    // from kRowKeys, then with WoNumber alone; the later object is not merged with the earlier
    // one, so TrackingNumber counts as missing.
    checkReads<Page>({
        {invoiceFixture("invoices-page.json"), fixture},
        {R"({"TotalRecordsNumber":0,"ItemsTotalSumList":[],"Items":[]})", Page{},
         R"({"Items":[],"ItemsTotalSumList":[],"TotalRecordsNumber":0})"},
        {page("[" + kMinimalRowJson + "]"), Page{.items = {kMinimalRow}, .totalCount = 1}},
        {R"({"Items":[],"TotalRecordsNumber":0})", MissingKeys{{"ItemsTotalSumList"}, pageName}},
        {"{}", MissingKeys{{"Items", "ItemsTotalSumList", "TotalRecordsNumber"}, pageName}},
        {page(R"([)" + kMinimalRowJson + R"(,{"Id":2,"Number":"N-2","Status":{"Id":1},"AvailableActions":{}}])"),
         MissingKeys{{"WorkOrder"}, rowName, "$.Items[1]"}},
        {page(R"([{"Id":2,"Number":"N-2","Status":null,"AvailableActions":{},"WorkOrder":{"TrackingNumber":5}}])"),
         BadValue{"$.Items[0].Status"}},
        {page("[" + kMinimalRowJson + ",null]"), BadValue{"$.Items[1]"}},
        {page("[]", "[null]"), BadValue{"$.ItemsTotalSumList[0]"}},
        {page("[]", R"([{"TotalSum":1}])"), MissingKeys{{"Currency"}, pageName + ".InvoiceTotalSumRemote", "$.ItemsTotalSumList[0]"}},
        {page("[]", R"([{"TotalSum":1,"Currency":null}])"), BadValue{"$.ItemsTotalSumList[0].Currency"}},
        {page("[]", R"([{"TotalSum":"NaN","Currency":{}}])"), BadValue{"$.ItemsTotalSumList[0].TotalSum"}},
        {page(R"([{"Id":2,"Number":"N-2",)" + kRowKeys + R"(,"WorkOrder":{"WoNumber":"x"}}])"),
         MissingKeys{{"TrackingNumber"}, kInvoiceCommon + "InvoiceWorkOrderRemote", "$.Items[0].WorkOrder"}},
    });
}

TEST(InvoicesMainRemoteJson, MissingFieldMessageIsTheLayersOwn) {
    try {
        json::httpClientJson().decode<Page>(R"({"Items":[],"TotalRecordsNumber":0})");
        // Reached only when decode returns normally. An exception of another type passes the
        // handler below and fails the test as well.
        ADD_FAILURE() << "accepted";
    } catch (const json::MissingFieldException& e) {
        // Compares the characters, not the pointers. The closing $ is the path of the page itself,
        // the top-level value.
        EXPECT_STREQ(e.what(),
                     "Field 'ItemsTotalSumList' is required for type with serial name "
                     "'com.velmora.qorsdk.data.core.remote.models.response.invoices.InvoicesMainRemote', but it was "
                     "missing at path: $");
    }
}

TEST(InvoiceRemoteJson, ReadCases) {
    // Decoded on its own, a row is the root, so paths start at $ without an Items index. For an
    // optional key, null reads like an absent key and is not written back, while 0 and false are
    // values and survive; the 0 returns as 0.0 because the member is a float. Status alone yields
    // the other four required keys in declaration order.
    checkReads<Row>({
        {kMinimalRowJson, kMinimalRow, kMinimalRowJson},
        // Only the five required keys: written back as exactly those, in declaration order.
        {R"({"WorkOrder":{"TrackingNumber":5},"AvailableActions":{},"Status":{"Id":1},"Number":"N-1","Id":1})", kMinimalRow,
         kMinimalRowJson},
        {R"({"Id":1,"Number":"N-1","InvoiceTotal":null,"IsAnyMismatch":null,)" + kRowKeys + "}", kMinimalRow,
         kMinimalRowJson},
        {R"({"Id":1,"Number":"N-1","InvoiceTotal":0,"IsAnyMismatch":false,)" + kRowKeys + "}",
         Row{.id = 1, .number = "N-1", .totalAmount = 0.0f, .status = {.id = 1}, .workOrder = {.id = 5}, .isAnyMismatch = false},
         R"({"Id":1,"Number":"N-1","InvoiceTotal":0.0,)" + kRowKeys + R"(,"IsAnyMismatch":false})"},
        {R"({"Id":1,"Number":"N-1","AvailableActions":{},"Status":{"Id":1}})",
         MissingKeys{{"WorkOrder"}, kInvoiceResponse + "InvoicesMainRemote.InvoiceRemote"}},
        {R"({"Status":{"Id":1}})",
         MissingKeys{{"Id", "Number", "AvailableActions", "WorkOrder"}, kInvoiceResponse + "InvoicesMainRemote.InvoiceRemote"}},
        {R"({"Id":1,"Number":"N-1","AvailableActions":null,"Status":{"Id":1},"WorkOrder":{"TrackingNumber":5}})",
         BadValue{"$.AvailableActions"}},
        {R"({"Id":1,"Number":"N-1","LineItemsInfo":[],)" + kRowKeys + "}", BadValue{"$.LineItemsInfo"}},
    });
}

TEST(InvoicesMainRemoteJson, CurrencyAndTotals) {
    // The wire key is AlphabeticalCode. The near miss AlphabeticCode is skipped as unknown, so
    // "USD" is dropped and the result equals Currency{}. A DecimalCount of 0 is kept, a null one
    // is not.
    checkReads<Currency>({
        {"{}", Currency{}, "{}"},
        {R"({"AlphabeticCode":"USD","DecimalCount":null})", Currency{}, "{}"},
        {R"({"AlphabeticalCode":"EUR","DecimalCount":0})", Currency{.alphabeticCode = "EUR", .decimalPlaces = 0},
         R"({"AlphabeticalCode":"EUR","DecimalCount":0})"},
    });
    // An empty currency is still written as {}, and TotalSum comes first whatever order the input
    // had.
    checkReads<Total>({
        {R"({"Currency":{},"TotalSum":12.5})", Total{.totalSum = 12.5f}, R"({"TotalSum":12.5,"Currency":{}})"},
    });
    // JSON has no number for infinity, so the write has to fail instead of producing text no
    // reader could parse.
    EXPECT_THROW(json::httpClientJson().encode(Total{.totalSum = std::numeric_limits<float>::infinity()}),
                 json::JsonEncodingException);
}

TEST(InvoicesMainRemoteJson, ValueMembers) {
    // Amounts compare by their canonical pattern: NaN equals NaN, 0.0 differs from -0.0.
    Row nan = kMinimalRow, otherNan = kMinimalRow, zero = kMinimalRow, negativeZero = kMinimalRow;
    // A plain float comparison would make a row holding NaN unequal even to itself.
    nan.totalAmount = std::numeric_limits<float>::quiet_NaN();
    otherNan.totalAmount = otherNaN();
    zero.subtotalAmount = 0.0f;
    negativeZero.subtotalAmount = -0.0f;
    EXPECT_EQ(nan, otherNan);
    EXPECT_EQ(nan.hashCode(), otherNan.hashCode());
    EXPECT_NE(zero, negativeZero);
    EXPECT_NE(zero.hashCode(), negativeZero.hashCode());
    // A false flag and a null one: unequal, hashed alike.
    Row flagFalse = kMinimalRow;
    flagFalse.isAnyMismatch = false;
    EXPECT_NE(flagFalse, kMinimalRow);
    // Equal hashes do not imply equal rows, so a lookup by hash still has to compare.
    EXPECT_EQ(flagFalse.hashCode(), kMinimalRow.hashCode());

    // The total's sum compares its raw bit pattern, and hashes the canonical one.
    const Total a{.totalSum = std::numeric_limits<float>::quiet_NaN()}, b{.totalSum = otherNaN()};
    EXPECT_EQ(a, a);
    // The payload bits differ, so the totals do too. Sharing a hash is still allowed: equal values
    // must hash alike, but unequal ones may collide.
    EXPECT_NE(a, b);
    EXPECT_EQ(a.hashCode(), b.hashCode());
    EXPECT_NE(Total{.totalSum = 0.0f}, Total{.totalSum = -0.0f});
    // The sum is multiplied by 31 modulo 2^32. The pattern of -0.0 is 0x80000000, which that step
    // leaves unchanged, while 0.0 gives 0, so the two hashes differ in the top bit.
    EXPECT_NE(Total{.totalSum = 0.0f}.hashCode(), Total{.totalSum = -0.0f}.hashCode());
    const Currency usd{.alphabeticCode = "USD", .decimalPlaces = 2};
    // 0x3f800000 is the bit pattern of 1.0f. The arithmetic is unsigned because the product
    // exceeds 32 bits and must wrap; signed overflow would be undefined.
    EXPECT_EQ((Total{.totalSum = 1.0f, .currency = usd}).hashCode(),
              static_cast<std::int32_t>(0x3f800000u * 31u + static_cast<std::uint32_t>(usd.hashCode())));
    EXPECT_EQ(usd.hashCode(), static_cast<std::int32_t>(static_cast<std::uint32_t>(hashText("USD")) * 31u + 2u));

    // Text forms: short names, null for absent members, floats in the shared form.
    EXPECT_EQ(Page{}.toString(), "InvoicesMainRemote(items=[], totalAmount=[], totalCount=0)");
    const std::string rowText = kMinimalRow.toString();
    // Searching backwards from position 0 can match only at the start, so a result of 0 means the
    // text has this prefix.
    EXPECT_EQ(rowText.rfind("InvoiceRemote(id=1, number=N-1, totalAmount=null, subtotalAmount=null, createdDate=null, ", 0), 0u)
        << rowText;
    EXPECT_NE(rowText.find(", status=InvoiceStatusRemote(id=1, name=null), trade=null, "), std::string::npos) << rowText;
    EXPECT_EQ(rowText.substr(rowText.size() - std::string(", lineItemsInfo=null)").size()), ", lineItemsInfo=null)");
    // 100.0 stays in plain notation while 10000000 and 0.00025 switch to an exponent. Whole
    // numbers keep a ".0", and negative zero keeps its sign.
    const std::vector<std::pair<float, std::string>> totals = {
        {10000000.0f, "1.0E7"}, {0.00025f, "2.5E-4"}, {100.0f, "100.0"}, {12.5f, "12.5"}, {-0.0f, "-0.0"}};
    for (const auto& [sum, text] : totals)
        EXPECT_EQ((Total{.totalSum = sum}).toString(),
                  "InvoiceTotalSumRemote(totalSum=" + text + ", currency=CurrencyRemote(alphabeticCode=null, decimalPlaces=null))");
}

}  // namespace invoices_main_remote_test
