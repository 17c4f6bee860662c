// The invoice details with their proposal and tax blocks.
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "data/core/remote/models/invoices/InvoiceDetailsRemote.h"
#include "invoice-wire/InvoiceWireSupport.h"
#include "workorder-models/ReadCases.h"

// Everything of this file lives in a namespace of its own: the build compiles several
// test files as one unit.
namespace invoice_details_remote_test {

using namespace qorsdk;
using namespace qorsdk::remote;
using namespace qorsdk::test;
using Details = InvoiceDetailsRemote;
using Proposal = Details::ProposalRemote;
using TaxDetails = Details::TaxDetailsRemote;
using TaxInfo = Details::TaxInfoRemote;
using TaxCanada = Details::TaxCanadaInfoRemote;
using TaxItem = Details::TaxItemRemote;

namespace {

// The details use the response prefix, whereas the records nested in them report errors under the
// common one. Types declared inside the details append their own name to this string.
const std::string kDetailsName = kInvoiceResponse + "InvoiceDetailsRemote";
// The smallest valid details: the members left out are null, apart from availableActions, which is
// a blank record. Tests copy this constant and change one member, so a difference in the result
// comes from that member alone.
const Details kMinimal{.id = 9, .number = "N-9", .workOrder = {.id = 5}};
// The written form of kMinimal. "AvailableActions":{} appears although no flag is set, because the
// record is held directly and cannot be null. Changing either constant means changing the other.
const std::string kMinimalJson = R"({"Id":9,"Number":"N-9","AvailableActions":{},"WorkOrder":{"TrackingNumber":5}})";

// Adds keys after the required four, so a case shows just what it is about. The comma is already
// in place, so the argument must be at least one complete member without outer braces, and may be
// several joined by commas. For example, "Proposal":{"Id":5} ends the text with
// ,"Proposal":{"Id":5}}.
std::string withKey(const std::string& member) {
    return R"({"Id":9,"Number":"N-9","AvailableActions":{},"WorkOrder":{"TrackingNumber":5},)" + member + "}";
}

}  // namespace

// Reads the full record once from a fixture, then varies the minimal one to test presence, nulls
// and error paths.
TEST(InvoiceDetailsRemoteJson, ReadCases) {
    // The amounts are consistent: subtotal 1180.0 plus tax 70.75 gives 1250.75. Gaps are
    // deliberate test material, such as a last action without a user, a zero material percentage
    // and an empty second item list. Only availableActions and workOrder among the nested records
    // are not optional, so they cannot be left null.
    const Details fixture{
        .id = 9001,
        .number = "INV-2024-0117",
        .totalAmount = 1250.75f,
        .subtotalAmount = 1180.0f,
        .currency = InvoiceCurrencyRemote{.alphabeticCode = "CAD", .decimalPlaces = 2},
        .status = InvoiceStatusRemote{.id = 2, .name = "On Hold"},
        .projectId = 77,
        .description = "Cooler repair",
        .additionalGlCodes = std::vector<InvoiceAdditionalGlCodeRemote>{{.id = 11, .name = "Cost Center", .value = "CC-400"}},
        .priority = "P2",
        .proposal = Proposal{.id = 5, .number = "PR-5", .amount = 1300.0f},
        .openBy = InvoiceUserActionRemote{.user = InvoiceUserRemote{.userId = "u-1", .name = "Dana Reed"},
                                          .actionDate = "2024-03-15T09:00:00"},
        .assigneeUser = InvoiceUserRemote{.userId = "u-2", .name = "Sam Ortiz"},
        .lastAction = InvoiceUserActionRemote{.actionDate = "2024-03-16T10:30:00"},
        .taxDetails = TaxDetails{.taxInfo = TaxInfo{.totalAmount = 70.75f, .laborTaxPercent = 5.0f, .laborTaxAmount = 25.65f,
                                                    .materialTaxPercent = 0.0f, .otherTaxAmount = 1.25f,
                                                    .taxItems = std::vector<TaxItem>{{.glCode = "6100", .amount = 70.75f}}},
                                 .taxCanadaInfo = TaxCanada{.amount = 8.5f, .name = "PST", .taxItems = std::vector<TaxItem>{}}},
        .createdDate = "2024-03-15T00:00:00",
        .postedDate = "2024-03-15T12:00:00",
        .glCode = "6100",
        .trade = InvoiceTradeRemote{.id = 9, .name = "Refrigeration"},
        .category = InvoiceCategoryRemote{.id = 3, .name = "Repair"},
        .location = InvoiceLocationRemote{.id = 1041, .storeId = "0042", .shortName = "Harbor", .city = "Toronto"},
        .provider = InvoiceProviderRemote{.id = 4021, .shortName = "Arctic"},
        .availableActions = {.canApprove = true, .canReturn = true},
        .label = InvoiceLabelRemote{.id = 2, .name = "Urgent"},
        .taxValidationInfo = InvoiceTaxValidationInfoRemote{
            .isTaxValid = false,
            .salesUseTaxes = std::vector<InvoiceTaxValidationInfoRemote::SalesUseTaxRemote>{
                {.id = 7, .type = "S", .totalAmount = 2.5f}}},
        .workOrder = {.id = 884213, .trackingNumber = "WO-884213",
                      .checkInHoursInfo = std::vector<InvoiceWorkOrderRemote::CheckInHoursInfo>{}},
        .isAnyMismatch = true,
        .isTimeMismatch = false,
        .timeMismatchReason = "",
        .disputeReason = "Rate above agreement",
        .lineItemsInfo = InvoiceLineItemsInfoRemote{
            .labors = InvoiceLaborsRemote{
                .labors = std::vector<InvoiceLaborsRemote::LaborRemote>{{.id = 31, .agreedRate = 80.0f}},
                .isRateDiscrepancy = true}}};
    // A required object that is absent and one that is null fail differently: the first is a
    // missing key, the second a bad value at its path. When several keys are missing, one error
    // names them together. A null under an optional key reads the same as leaving it out.
    checkReads<Details>({
        {invoiceFixture("invoice-details.json"), fixture},
        // Only the four required keys: every other member null, written back as those four.
        {R"({"WorkOrder":{"TrackingNumber":5},"InvoiceNumber":"x","AvailableActions":{},"Number":"N-9","Id":9})", kMinimal,
         kMinimalJson},
        {withKey(R"("AdditionalApprovalCodeList":[])"), [] {
             // The lambda builds the expected value in place, from a copy, because kMinimal is
             // const and shared by the other cases.
             Details d = kMinimal;
             // Creates an empty list inside the optional. Without this call the member would stay
             // null, and the expected text would have no "AdditionalApprovalCodeList":[] in it.
             d.additionalGlCodes.emplace();
             return d;
         }(),
         R"({"Id":9,"Number":"N-9","AdditionalApprovalCodeList":[],"AvailableActions":{},"WorkOrder":{"TrackingNumber":5}})"},
        {withKey(R"("AdditionalApprovalCodeList":null,"Proposal":null,"TaxDetails":null,"Label":null)"), kMinimal, kMinimalJson},
        {withKey(R"("Proposal":{"Id":5})"), [] {
             Details d = kMinimal;
             // A proposal needs just its id; its number and amount stay null and are not written.
             // The key was last in the input but comes before "AvailableActions" in the output,
             // following declaration order.
             d.proposal = Proposal{.id = 5};
             return d;
         }(),
         R"({"Id":9,"Number":"N-9","Proposal":{"Id":5},"AvailableActions":{},"WorkOrder":{"TrackingNumber":5}})"},
        {withKey(R"("Proposal":{"Number":"PR-5","Amount":3})"),
         MissingKeys{{"Id"}, kDetailsName + ".ProposalRemote", "$.Proposal"}},
        {R"({"Id":9,"AvailableActions":{}})", MissingKeys{{"Number", "WorkOrder"}, kDetailsName}},
        {R"({"Id":9,"Number":"N-9","AvailableActions":null,"WorkOrder":{"TrackingNumber":5}})", BadValue{"$.AvailableActions"}},
        {R"({"Id":9,"Number":"N-9","AvailableActions":{},"WorkOrder":null})", BadValue{"$.WorkOrder"}},
        {withKey(R"("AdditionalApprovalCodeList":[{},null])"), BadValue{"$.AdditionalApprovalCodeList[1]"}},
        {withKey(R"("TaxDetails":{"Tax1Details":{"Items":[null]}})"), BadValue{"$.TaxDetails.Tax1Details.Items[0]"}},
        {withKey(R"("TaxDetails":{"Tax2Details":[]})"), BadValue{"$.TaxDetails.Tax2Details"}},
    });
}

// The read cases above check which keys are reported; this test pins the full wording, including
// the serial name and the path.
TEST(InvoiceDetailsRemoteJson, MissingFieldsNamedInOneMessage) {
    // Uses try and catch instead of an exception macro because the message itself has to be
    // inspected.
    try {
        json::httpClientJson().decode<Details>(R"({"Id":9,"AvailableActions":{}})");
        // Reached only if decoding returned normally. Without it, a reader that accepted the
        // incomplete object would let the test pass without checking anything.
        ADD_FAILURE() << "accepted";
    } catch (const json::MissingFieldException& e) {
        // The comparison is by characters, not by pointer. The keys are listed in declaration
        // order, and "$" is the root, since the missing keys belong to the outermost object.
        EXPECT_STREQ(e.what(),
                     "Fields [Number, WorkOrder] are required for type with serial name "
                     "'com.velmora.qorsdk.data.core.remote.models.response.invoices.InvoiceDetailsRemote', but they "
                     "were missing at path: $");
    }
}

// The tax blocks have no required keys at any level, so "{}" is valid for the outer block and for
// a tax item alike.
TEST(InvoiceTaxDetailsJson, ReadCases) {
    // An empty "Tax1Details" object gives a block that is present but blank and is written back as
    // {}; a null gives no block, and the key disappears.
    checkReads<TaxDetails>({
        {"{}", TaxDetails{}, "{}"},
        {R"({"Tax1Details":{}})", TaxDetails{.taxInfo = TaxInfo{}}, R"({"Tax1Details":{}})"},
        {R"({"Tax1Details":null,"Tax2Details":{"Tax2Name":"PST"}})", TaxDetails{.taxCanadaInfo = TaxCanada{.name = "PST"}},
         R"({"Tax2Details":{"Tax2Name":"PST"}})"},
    });
    // Whole numbers are accepted for floats and written with a decimal, 70 as 70.0. "Name" is not
    // a key of this block and is skipped. "Items" may be a list or null, but an object in its
    // place is an error.
    checkReads<TaxInfo>({
        {R"({"OtherTaxAmount":1.25,"Name":"GST","Amount":70})", TaxInfo{.totalAmount = 70.0f, .otherTaxAmount = 1.25f},
         R"({"Amount":70.0,"OtherTaxAmount":1.25})"},
        {R"({"LaborTaxPercent":0})", TaxInfo{.laborTaxPercent = 0.0f}, R"({"LaborTaxPercent":0.0})"},
        {R"({"Items":[]})", TaxInfo{.taxItems = std::vector<TaxItem>{}}, R"({"Items":[]})"},
        {R"({"Items":null})", TaxInfo{}, "{}"},
        {R"({"Items":{}})", BadValue{"$.Items"}},
        {R"({"MaterialTaxPercent":"five"})", BadValue{"$.MaterialTaxPercent"}},
    });
    // The second tax block uses its own prefixed keys, "Tax2Amount" and "Tax2Name", but shares the
    // unprefixed "Items" with the first. Inside an item the amount is again plain "Amount".
    checkReads<TaxCanada>({
        {R"({"Items":[{"Amount":1}],"Tax2Name":"PST","Tax2Amount":8.5})",
         TaxCanada{.amount = 8.5f, .name = "PST", .taxItems = std::vector<TaxItem>{{.amount = 1.0f}}},
         R"({"Tax2Amount":8.5,"Tax2Name":"PST","Items":[{"Amount":1.0}]})"},
        {R"({"Tax2Name":{}})", BadValue{"$.Tax2Name"}},
    });
    // "ApprovalCode" fills glCode, which is text, so the number 6100 is read as characters and
    // written back in quotes.
    checkReads<TaxItem>({
        {"{}", TaxItem{}, "{}"},
        {R"({"Amount":2,"ApprovalCode":6100})", TaxItem{.glCode = "6100", .amount = 2.0f}, R"({"ApprovalCode":"6100","Amount":2.0})"},
    });
}

TEST(InvoiceDetailsRemoteJson, ValueMembers) {
    // Hashes: an empty tax block is 0; the empty item list adds 1 over the absent one.
    EXPECT_EQ(TaxDetails{}.hashCode(), 0);
    EXPECT_EQ(TaxInfo{}.hashCode(), 0);
    EXPECT_EQ(TaxItem{}.hashCode(), 0);
    // An empty list hashes to 1 and a null to 0. The item list is the last member folded in, so
    // its 1 is not multiplied by 31 and shows up unchanged in the difference.
    EXPECT_EQ((TaxInfo{.taxItems = std::vector<TaxItem>{}}).hashCode() - TaxInfo{}.hashCode(), 1);
    EXPECT_NE((TaxInfo{.taxItems = std::vector<TaxItem>{}}), TaxInfo{});
    // Amount and name are null and add 0, which leaves (0 × 31 + 0) × 31 + 1 = 1.
    EXPECT_EQ((TaxCanada{.taxItems = std::vector<TaxItem>{}}).hashCode(), 1);
    // Both lists hold the same two items in opposite order, so only a comparison that respects
    // position can tell them apart.
    const std::vector<TaxItem> items{{.glCode = "A"}, {.glCode = "B"}}, reversed{{.glCode = "B"}, {.glCode = "A"}};
    EXPECT_NE((TaxInfo{.taxItems = items}), (TaxInfo{.taxItems = reversed}));
    // Proposal: (31 × id + hash(number)) × 31 + hash(amount).
    EXPECT_EQ((Proposal{.id = 5, .amount = 1.0f}).hashCode(), static_cast<std::int32_t>(5u * 961u + 0x3f800000u));

    // Floats: NaN equals NaN, 0.0 differs from -0.0, in equality and hash.
    Details nan = kMinimal, otherNan = kMinimal, zero = kMinimal, negativeZero = kMinimal;
    // Set on a copy of the minimal details, so the float is the one difference between these
    // records.
    nan.totalAmount = std::numeric_limits<float>::quiet_NaN();
    otherNan.totalAmount = otherNaN();
    zero.totalAmount = 0.0f;
    negativeZero.totalAmount = -0.0f;
    EXPECT_EQ(nan, otherNan);
    // The hash has to treat NaN as one value too, or equal details could land in different buckets
    // of a hash container.
    EXPECT_EQ(nan.hashCode(), otherNan.hashCode());
    EXPECT_NE(zero, negativeZero);
    EXPECT_NE(zero.hashCode(), negativeZero.hashCode());
    // Repeats the zero rule on a float inside a nested tax block, where a separate comparison
    // applies.
    EXPECT_NE((TaxInfo{.freightTaxPercent = 0.0f}), (TaxInfo{.freightTaxPercent = -0.0f}));
    // A false flag and a null one: unequal, hashed alike.
    Details flagFalse = kMinimal;
    flagFalse.isAnyMismatch = false;
    // Equality keeps false apart from null, just as reading and writing do.
    EXPECT_NE(flagFalse, kMinimal);
    // This is a permitted collision, so equal hashes must not be taken as proof that two details
    // are equal.
    EXPECT_EQ(flagFalse.hashCode(), kMinimal.hashCode());

    // Text forms under the short names.
    EXPECT_EQ((Proposal{.id = 5}).toString(), "ProposalRemote(id=5, number=null, amount=null)");
    EXPECT_EQ(TaxDetails{}.toString(), "TaxDetailsRemote(taxInfo=null, taxCanadaInfo=null)");
    // Small floats print with an exponent, 0.00025 as 2.5E-4. A list that is present but empty
    // prints as [], which keeps it distinct from null in logs as well.
    EXPECT_EQ((TaxCanada{.amount = 0.00025f, .taxItems = std::vector<TaxItem>{}}).toString(),
              "TaxCanadaInfoRemote(amount=2.5E-4, name=null, taxItems=[])");
    EXPECT_EQ(TaxItem{}.toString(), "TaxItemRemote(glCode=null, amount=null)");
    // Large floats switch to an exponent too: ten million prints as 1.0E7, not as a row of digits.
    EXPECT_EQ((TaxInfo{.totalAmount = 10000000.0f}).toString(),
              "TaxInfoRemote(totalAmount=1.0E7, laborTaxPercent=null, laborTaxAmount=null, materialTaxPercent=null, "
              "materialTaxAmount=null, travelTaxPercent=null, travelTaxAmount=null, freightTaxPercent=null, "
              "freightTaxAmount=null, otherTaxPercent=null, otherTaxAmount=null, taxItems=null)");
    // The action flags and the work order print in full even when blank, because they are held
    // directly. The optional records print as a bare null.
    EXPECT_EQ(kMinimal.toString(),
              "InvoiceDetailsRemote(id=9, number=N-9, totalAmount=null, subtotalAmount=null, currency=null, status=null, "
              "projectId=null, description=null, additionalGlCodes=null, priority=null, proposal=null, openBy=null, "
              "assigneeUser=null, lastAction=null, taxDetails=null, createdDate=null, postedDate=null, glCode=null, "
              "trade=null, category=null, location=null, provider=null, availableActions=InvoiceAvailableActionsRemote("
              "canOpen=null, canOnHold=null, canApprove=null, canReject=null, canPay=null, canReturn=null, "
              "canChangeGlCode=null), label=null, taxValidationInfo=null, workOrder=InvoiceWorkOrderRemote(id=5, "
              "trackingNumber=null, purchaseOrder=null, completedDate=null, nte=null, description=null, "
              "calledByUser=null, checkInHoursInfo=null), isAnyMismatch=null, isTimeMismatch=null, "
              "timeMismatchReason=null, disputeReason=null, lineItemsInfo=null)");
}

}  // namespace invoice_details_remote_test
