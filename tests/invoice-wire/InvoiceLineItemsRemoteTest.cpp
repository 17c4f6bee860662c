// An invoice's line items: the envelope, the five groups, the labour, travel, material and
// other-charge lines and the GL-code record.
#include <limits>
#include <string>
#include <vector>

#include "data/core/remote/models/invoices/InvoiceLineItemsInfoRemote.h"
#include "invoice-wire/InvoiceWireSupport.h"
#include "workorder-models/ReadCases.h"

// Everything of this file lives in a namespace of its own: the build compiles several
// test files as one unit.
namespace invoice_line_items_remote_test {

using namespace qorsdk;
using namespace qorsdk::remote;
using namespace qorsdk::test;
using Code = InvoiceApprovalCodeGroupRemote;
using Labor = InvoiceLaborsRemote::LaborRemote;
using Travel = InvoiceTravelsRemote::TravelRemote;
using Material = InvoiceMaterialsRemote::MaterialRemote;
using Other = InvoiceOthersRemote::OtherRemote;

// The GL-code record appears both as a group's or line's code and as the freight line itself. It
// has no required key, which is why a freight line may be entirely blank.
TEST(InvoiceApprovalCodeGroupRemoteJson, ReadCases) {
    // The last case is a number in text form beyond the range of a 32-bit float, whose maximum is
    // about 3.4e38. It must fail instead of becoming infinity. Keys in the wrong case are ignored
    // and leave a blank record.
    checkReads<Code>({
        {"{}", Code{}, "{}"},
        {R"({"Amount":12.75,"ApprovalCode":"6400-FRT"})", Code{.glCode = "6400-FRT", .amount = 12.75f},
         R"({"ApprovalCode":"6400-FRT","Amount":12.75})"},
        {R"({"approvalCode":"x","amount":1})", Code{}, "{}"},
        // The nearest 32-bit values: 0.1f, and 2^24 for 2^24 + 1.
        {R"({"Amount":0.1})", Code{.amount = 0.1f}, R"({"Amount":0.1})"},
        {R"({"Amount":16777217})", Code{.amount = 16777216.0f}, R"({"Amount":1.6777216E7})"},
        {R"({"Amount":"1e39"})", BadValue{"$.Amount"}},
    });
    // The code folds first and the amount second: 65 × 31 = 2015, plus 0x3f800000, the bit pattern
    // of 1.0f. The sum stays within a signed 32-bit integer, so no wrapping is needed in the
    // expectation.
    EXPECT_EQ((Code{.glCode = "A", .amount = 1.0f}).hashCode(), 'A' * 31 + 0x3f800000);
    EXPECT_EQ((Code{.glCode = "6400", .amount = 2.5f}).toString(), "InvoiceApprovalCodeGroupRemote(glCode=6400, amount=2.5)");
    // The zeros compare by sign bit here as well, although a plain float comparison would call
    // them equal.
    EXPECT_NE(Code{.amount = 0.0f}, Code{.amount = -0.0f});
    // Two NaNs from different sources must still make equal records; with ordinary float rules a
    // NaN is not even equal to itself.
    EXPECT_EQ(Code{.amount = std::numeric_limits<float>::quiet_NaN()}, Code{.amount = otherNaN()});
}

// A line can arrive with any of its other keys missing, but without "Id" it is refused, however
// many other values it carries.
TEST(InvoiceLineRecordsJson, OnlyTheIdIsRequired) {
    // The unknown object is skipped whole, so the "Id":1 inside it does not replace the line's 31.
    // "ServiceType" is numeric, and a word under it is an error. A null id counts as a bad value,
    // not as a missing key.
    checkReads<Labor>({
        {R"({"Id":31})", Labor{.id = 31}, R"({"Id":31})"},
        {R"({"Id":31,"SkillLevel":null,"LaborType":null,"Unknown":{"Id":1}})", Labor{.id = 31}, R"({"Id":31})"},
        {R"({"IsRateDiscrepancy":true,"RateDiscrepancyReason":"Overtime","AgreedRate":80,"Hours":3})",
         MissingKeys{{"Id"}, kInvoiceCommon + "InvoiceLaborsRemote.LaborRemote"}},
        {R"({"Id":null})", BadValue{"$.Id"}},
        {R"({"Id":31,"ServiceType":"repair"})", BadValue{"$.ServiceType"}},
    });
    // The travel line follows the same rule, and its error names the type nested in the travel
    // group.
    checkReads<Travel>({
        {R"({"Id":51})", Travel{.id = 51}, R"({"Id":51})"},
        {R"({"Description":"Trip"})", MissingKeys{{"Id"}, kInvoiceCommon + "InvoiceTravelsRemote.TravelRemote"}},
    });
    // A zero markup and a false flag are real values and are written back, while the nulls
    // disappear. The unit type is kept as a plain number, so 99 passes through without being
    // matched against a list of known units.
    checkReads<Material>({
        {R"({"Id":41})", Material{.id = 41}, R"({"Id":41})"},
        // The members without default read a missing key like a null.
        {R"({"Id":41,"MarkUpPercent":null,"AgreedMarkUpPercent":null,"MarkUpDiscrepancyReason":null,"PartName":null,)"
         R"("IsMarkUpDiscrepancy":null,"AgreedPartPrice":null,"IsPartPriceDiscrepancy":null})",
         Material{.id = 41}, R"({"Id":41})"},
        {R"({"Id":41,"MarkUpPercent":0,"IsMarkUpDiscrepancy":false,"PartName":""})",
         Material{.id = 41, .markUpPercent = 0.0f, .partName = "", .isMarkUpDiscrepancy = false},
         R"({"Id":41,"MarkUpPercent":0.0,"PartName":"","IsMarkUpDiscrepancy":false})"},
        {R"({"Id":41,"UnitType":99})", Material{.id = 41, .unitType = 99}, R"({"Id":41,"UnitType":99})"},
        {R"({"MarkUpPercent":5,"PartNum":"CR-220"})", MissingKeys{{"Id"}, kInvoiceCommon + "InvoiceMaterialsRemote.MaterialRemote"}},
    });
    // The discrepancy members have the same names as on the labour line, but are filled from
    // "IsUnitPriceDiscrepancy" and "UnitPriceDiscrepancyReason". Code that builds this JSON has to
    // use the line's own keys, since the labour spelling is dropped without an error.
    checkReads<Other>({
        {R"({"Id":61})", Other{.id = 61}, R"({"Id":61})"},
        {R"({"Id":61,"IsUnitPriceDiscrepancy":true,"UnitPriceDiscrepancyReason":"Not agreed"})",
         Other{.id = 61, .isRateDiscrepancy = true, .rateDiscrepancyReason = "Not agreed"},
         R"({"Id":61,"IsUnitPriceDiscrepancy":true,"UnitPriceDiscrepancyReason":"Not agreed"})"},
        // The other-charge line does not declare the labour line's discrepancy keys.
        {R"({"Id":61,"IsRateDiscrepancy":true,"RateDiscrepancyReason":"r"})", Other{.id = 61}, R"({"Id":61})"},
        {R"({"Type":"Fee","Amount":25})", MissingKeys{{"Id"}, kInvoiceCommon + "InvoiceOthersRemote.OtherRemote"}},
    });
    // Compares two decoded records with each other, so the check holds whatever the other members
    // contain: leaving out the markup and sending null must give the same result.
    EXPECT_EQ(json::httpClientJson().decode<Material>(R"({"Id":41,"Amount":3})"),
              json::httpClientJson().decode<Material>(R"({"Id":41,"Amount":3,"MarkUpPercent":null})"));
}

// These strings fix the order of the members as well as their names, so moving or renaming a
// member in a record breaks the matching expectation here.
TEST(InvoiceLineRecordsJson, TextFormsFollowDeclarationOrder) {
    // The discrepancy flag comes last, after the code group, whereas on the travel line it comes
    // before the reason.
    EXPECT_EQ(Labor{.id = 31}.toString(),
              "LaborRemote(id=31, skillLevel=null, laborType=null, numOfTech=null, hourlyRate=null, hours=null, "
              "amount=null, isOffShore=null, serviceType=null, cityPerformed=null, rateDiscrepancyReason=null, "
              "agreedRate=null, approvalCodeGroup=null, isRateDiscrepancy=null)");
    EXPECT_EQ(Travel{.id = 51}.toString(),
              "TravelRemote(id=51, description=null, unitType=null, unitPrice=null, quantity=null, amount=null, "
              "isOffShore=null, approvalCodeGroup=null, isRateDiscrepancy=null, rateDiscrepancyReason=null)");
    EXPECT_EQ(Material{.id = 41}.toString(),
              "MaterialRemote(id=41, description=null, partNum=null, unitType=null, unitPrice=null, quantity=null, "
              "amount=null, markUpPercent=null, agreedMarkUpPercent=null, markUpDiscrepancyReason=null, "
              "partName=null, isMarkUpDiscrepancy=null, agreedPartPrice=null, isPartPriceDiscrepancy=null, "
              "approvalCodeGroup=null, isRateDiscrepancy=null, rateDiscrepancyReason=null, "
              "partPriceDiscrepancyReason=null, priceDiscrepancyReason=null)");
    // The amount is set to show a float among nulls; 25 prints as 25.0.
    EXPECT_EQ((Other{.id = 61, .amount = 25.0f}).toString(),
              "OtherRemote(id=61, invoiceId=null, description=null, type=null, amount=25.0, approvalCodeGroup=null, "
              "isRateDiscrepancy=null, rateDiscrepancyReason=null)");
    EXPECT_EQ(InvoiceLineItemsInfoRemote{}.toString(),
              "InvoiceLineItemsInfoRemote(labors=null, materials=null, travels=null, others=null, freights=null)");
    // The labour group is the one with a discrepancy flag of its own; the four groups below print
    // just lines, subtotal and code.
    EXPECT_EQ(InvoiceLaborsRemote{}.toString(),
              "InvoiceLaborsRemote(labors=null, subtotal=null, isRateDiscrepancy=null, approvalCodeGroup=null)");
    EXPECT_EQ(InvoiceMaterialsRemote{}.toString(), "InvoiceMaterialsRemote(materials=null, subtotal=null, approvalCodeGroup=null)");
    EXPECT_EQ(InvoiceTravelsRemote{}.toString(), "InvoiceTravelsRemote(travels=null, subtotal=null, approvalCodeGroup=null)");
    EXPECT_EQ(InvoiceOthersRemote{}.toString(), "InvoiceOthersRemote(others=null, subtotal=null, approvalCodeGroup=null)");
    EXPECT_EQ(InvoiceFreightsRemote{}.toString(), "InvoiceFreightsRemote(freights=null, subtotal=null, approvalCodeGroup=null)");
}

// Reads the whole envelope, where a group, its lines and their codes can each be absent on their
// own.
TEST(InvoiceLineItemsInfoRemoteJson, ReadCases) {
    using E = InvoiceLineItemsInfoRemote;
    // The figures multiply out: two technicians for 3.0 hours at 85.5 make 513.0, and two relays
    // at 42.25 make 84.5. The others group has no subtotal, while the travel group has one of 0.0,
    // so the fixture covers both a missing and a zero sum. The second freight line is blank and
    // still counts as an element.
    const E fixture{
        .labors = InvoiceLaborsRemote{
            .labors = std::vector<Labor>{{.id = 31, .skillLevel = 2, .laborType = 1, .numOfTech = 2, .hourlyRate = 85.5f,
                                          .hours = 3.0f, .amount = 513.0f, .isOffShore = false, .serviceType = 4,
                                          .cityPerformed = "Albany", .rateDiscrepancyReason = "Overtime", .agreedRate = 80.0f,
                                          .approvalCodeGroup = Code{.glCode = "6100-LAB", .amount = 513.0f},
                                          .isRateDiscrepancy = true}},
            .subtotal = 513.0f,
            .isRateDiscrepancy = true,
            .approvalCodeGroup = Code{.glCode = "6100-LAB", .amount = 513.0f}},
        .materials = InvoiceMaterialsRemote{
            .materials = std::vector<Material>{{.id = 41, .description = "Compressor relay", .partNum = "CR-220",
                                                .unitType = 15, .unitPrice = 42.25f, .quantity = 2.0f, .amount = 84.5f,
                                                .partName = "Relay", .isPartPriceDiscrepancy = false,
                                                .approvalCodeGroup = Code{.glCode = "6200-MAT"}, .isRateDiscrepancy = false}},
            .subtotal = 84.5f},
        .travels = InvoiceTravelsRemote{
            .travels = std::vector<Travel>{{.id = 51, .description = "Trip charge", .unitType = 3, .quantity = 1.0f,
                                            .isRateDiscrepancy = false}},
            .subtotal = 0.0f},
        .others = InvoiceOthersRemote{.others = std::vector<Other>{{.id = 61, .invoiceId = 9001, .description = "Disposal fee",
                                                                    .type = "Fee", .amount = 25.0f, .isRateDiscrepancy = true,
                                                                    .rateDiscrepancyReason = "Not agreed"}}},
        .freights = InvoiceFreightsRemote{.freights = std::vector<Code>{{.glCode = "6400-FRT", .amount = 12.75f}, {}},
                                          .subtotal = 12.75f}};
    // A group sent with nothing it recognises is still present, so it is written back as {},
    // whereas a null group vanishes. Line errors carry the group, the list and the index, as in
    // $.Travels.Items[0]. A null line fails even among the freights, where a blank object would be
    // accepted.
    checkReads<E>({
        {"{}", E{}, "{}"},
        {invoiceFixture("line-items.json"), fixture},
        // Items [] is present and empty, and written back; a missing Items is not.
        {R"({"Materials":{"Items":[]}})", E{.materials = InvoiceMaterialsRemote{.materials = std::vector<Material>{}}},
         R"({"Materials":{"Items":[]}})"},
        {R"({"Materials":{"SubTotal":0}})", E{.materials = InvoiceMaterialsRemote{.subtotal = 0.0f}},
         R"({"Materials":{"SubTotal":0.0}})"},
        // Keys match exactly: "Subtotal" is not "SubTotal", and only the labour group has the flag.
        {R"({"Labors":{"IsRateDiscrepancy":false,"Subtotal":3},"Travels":{"IsRateDiscrepancy":true,"Currency":"USD"},)"
         R"("Others":{"IsRateDiscrepancy":true},"Freights":{"IsRateDiscrepancy":true},"Materials":{"IsRateDiscrepancy":true}})",
         E{.labors = InvoiceLaborsRemote{.isRateDiscrepancy = false}, .materials = InvoiceMaterialsRemote{},
           .travels = InvoiceTravelsRemote{}, .others = InvoiceOthersRemote{}, .freights = InvoiceFreightsRemote{}},
         R"({"Labors":{"IsRateDiscrepancy":false},"Materials":{},"Travels":{},"Others":{},"Freights":{}})"},
        {R"({"Labors":null,"Freights":null})", E{}, "{}"},
        {R"({"Labors":{"Items":[{"Id":1},null]}})", BadValue{"$.Labors.Items[1]"}},
        {R"({"Freights":{"Items":[null]}})", BadValue{"$.Freights.Items[0]"}},
        {R"({"Others":{"Items":{}}})", BadValue{"$.Others.Items"}},
        {R"({"Travels":{"Items":[{"Description":"Trip"}]}})",
         MissingKeys{{"Id"}, kInvoiceCommon + "InvoiceTravelsRemote.TravelRemote", "$.Travels.Items[0]"}},
    });
    // Both groups lack a subtotal and a code, so the list being empty or absent is the sole
    // difference between them.
    const InvoiceOthersRemote empty{.others = std::vector<Other>{}}, absent{};
    EXPECT_NE(empty, absent);
    // The empty list has to leave a trace in the hash, unlike the false flag of the details, which
    // hashes like null.
    EXPECT_NE(empty.hashCode(), absent.hashCode());
    EXPECT_NE(InvoiceTravelsRemote{.subtotal = 0.0f}, InvoiceTravelsRemote{.subtotal = -0.0f});
    // The envelope folds its five groups 31-wise.
    const InvoiceFreightsRemote freights{.subtotal = 1.0f};
    // Freights are folded in last, and the four null groups before them add 0, so the envelope's
    // hash is that of the freight group itself.
    EXPECT_EQ((E{.freights = freights}).hashCode(), freights.hashCode());
    // Others come one place earlier and are multiplied by 31 once. The freight hash can stand in
    // for theirs because both groups hold the same subtotal and nothing else. The product is taken
    // unsigned, since overflow in signed arithmetic would be undefined behaviour.
    EXPECT_EQ((E{.others = InvoiceOthersRemote{.subtotal = 1.0f}}).hashCode(),
              static_cast<std::int32_t>(31u * static_cast<std::uint32_t>(freights.hashCode())));
}

}  // namespace invoice_line_items_remote_test
