// From invoice rows as the service sends them to invoice data records: the defaults of values
// left out, optional values kept absent, and the line flags.
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "data/core/remote/mapper/invoices/InvoiceRemoteMapper.h"
#include "qorsdk/json/Record.h"

// Everything of this file lives in a namespace of its own: the build compiles several
// test files as one unit.
namespace invoice_remote_mapper_test {

using namespace qorsdk;

namespace {

/// A row with its required keys and `extra` keys added.
InvoiceData mapRow(const std::string& extra) {
    // Extra keys are appended after the required ones. Some cases repeat "Status" or "WorkOrder"
    // this way, so the text then holds the key twice, and their checks rely on the later one being
    // used.
    const std::string text = R"({"Id":1,"Number":"N-1","Status":{"Id":1},"AvailableActions":{},)"
                             R"("WorkOrder":{"TrackingNumber":5})" +
                             (extra.empty() ? "" : "," + extra) + "}";
    // The text passes through the JSON decoder and then the mapper, so a case covers the defaults
    // of both steps together.
    return InvoiceRemoteMapper().map(json::httpClientJson().decode<remote::InvoicesMainRemote::InvoiceRemote>(text));
}

struct RowCase {
    const char* name;
    std::string extra;
    // The function returns void because the ASSERT macros used in some checks leave it with a
    // plain return.
    std::function<void(const InvoiceData&)> check;
};

// Each row checks how an omitted key arrives: as a default value, as an absent optional, or as a
// group that is present but empty. Later mappers treat these differently, so a change from one to
// another is visible to them.
const RowCase kRowCases[] = {
    {"no line items: every group absent, defaults everywhere", "",
     [](const InvoiceData& d) {
         // One present group is enough to make the whole expression true and fail the check.
         EXPECT_FALSE(d.labors || d.materials || d.travels || d.others || d.freight);
         // The status has an id but no name, and its text falls back to empty, while the missing
         // provider name below stays absent.
         EXPECT_EQ(d.status, "");
         EXPECT_EQ(d.providerName, std::nullopt);
         EXPECT_EQ(d.createdDate, "");
         EXPECT_EQ(d.totalAmount, 0.0f);
         EXPECT_EQ(d.availableActions, InvoiceAvailableActionsData{});
         // The tracking number 5 of the service becomes the id of the work order, and the
         // trackingNumber text stays at its default.
         EXPECT_EQ(d.workOrder, (InvoiceWorkOrderData{.id = 5}));
         // No list was sent, so none is recorded; an empty array is kept as a list in a later
         // case.
         EXPECT_FALSE(d.workOrder.checkInOutHours.has_value());
         EXPECT_FALSE(d.currency || d.trade || d.category || d.location || d.taxValidationInfo);
     }},
    {"labour group without items", R"("LineItemsInfo":{"Labors":{}})",
     [](const InvoiceData& d) {
         // The group must be present before it is read, or the next lines would use an empty
         // optional.
         ASSERT_TRUE(d.labors);
         // An empty group object gives a present group with nothing but defaults, unlike a missing
         // key.
         EXPECT_EQ(*d.labors, InvoiceLaborsData{});
         EXPECT_FALSE(d.labors->taxPercent || d.labors->taxAmount || d.labors->glCode);
         EXPECT_FALSE(d.materials || d.travels || d.others || d.freight);
     }},
    {"provider without short name, status without name",
     R"("Provider":{"Id":3},"Status":{"Id":2})",
     [](const InvoiceData& d) {
         EXPECT_EQ(d.providerName, std::nullopt);
         EXPECT_EQ(d.status, "");
     }},
    {"provider short name and status name", R"("Provider":{"Id":3,"ShortName":""},"Status":{"Id":2,"Name":"On Hold"})",
     [](const InvoiceData& d) {
         // An empty short name was sent and is kept as a present empty text, not turned into
         // absent.
         EXPECT_EQ(d.providerName, std::optional<std::string>(""));
         EXPECT_EQ(d.status, "On Hold");
     }},
    {"empty check-in array stays an empty list", R"("WorkOrder":{"TrackingNumber":5,"CheckInHoursInfo":[]})",
     [](const InvoiceData& d) {
         // This presence matters later: the public row has check-in information for an empty list.
         ASSERT_TRUE(d.workOrder.checkInOutHours);
         EXPECT_TRUE(d.workOrder.checkInOutHours->empty());
     }},
    {"check-in rows and caller default", R"("WorkOrder":{"TrackingNumber":5,"WoNumber":"W","Nte":9.5,)"
     R"("CalledByUser":{"ActionDateTimeDto":"t"},"CheckInHoursInfo":[{"Id":1,"TotalTime":1.5},{"Id":2}]})",
     [](const InvoiceData& d) {
         // The text in WoNumber fills trackingNumber, while the numeric TrackingNumber is the id.
         // The caller has only a date, so its user stays absent, and the second check-in row takes
         // a default for its missing total time.
         const InvoiceWorkOrderData expected{
             .id = 5, .trackingNumber = "W", .nte = 9.5f,
             .calledByUser = InvoiceUserActionData{.actionDate = "t"},
             .checkInOutHours = std::vector<InvoiceWorkOrderData::CheckInOutHours>{{.id = 1, .totalTime = 1.5f},
                                                                                   {.id = 2}}};
         EXPECT_EQ(d.workOrder, expected);
     }},
    {"line defaults and kept absences",
     R"("LineItemsInfo":{"Materials":{"Items":[{"Id":1,"UnitType":15}]},"Travels":{"Items":[{"Id":2}]},)"
     R"("Labors":{"Items":[{"Id":3,"LaborType":1,"IsRateDiscrepancy":true}],"IsRateDiscrepancy":true,"SubTotal":4,)"
     R"("ApprovalCodeGroup":{"ApprovalCode":"G","Amount":7}}})",
     [](const InvoiceData& d) {
         ASSERT_TRUE(d.materials && d.travels && d.labors);
         // The unit code 15 is passed on as a number; turning it into a unit is left to the public
         // mappers.
         EXPECT_EQ(d.materials->materials.at(0), (InvoiceMaterialsData::MaterialData{.id = 1, .unitType = 15}));
         // A missing markup becomes 0 on a material, whereas the missing unit price of a travel
         // line stays absent.
         EXPECT_EQ(d.materials->materials.at(0).markUpPercent, 0.0f);
         EXPECT_EQ(d.travels->travels.at(0), (InvoiceTravelsData::TravelsData{.id = 2}));
         EXPECT_FALSE(d.travels->travels.at(0).unitPrice.has_value());
         // The same key is read at two levels: on the line it sets isMismatched, on the group
         // isRateDiscrepancy. The approval code "G" becomes the group's glCode, and the amount 7
         // beside it has no place in the expected record.
         const InvoiceLaborsData labors{.labors = {{.id = 3, .laborType = 1, .isMismatched = true}},
                                        .subtotal = 4,
                                        .isRateDiscrepancy = true,
                                        .glCode = "G"};
         EXPECT_EQ(*d.labors, labors);
         // The absent skill level is kept, so that it is not mistaken for a real code later on.
         EXPECT_FALSE(d.labors->labors.at(0).skillLevel.has_value());
     }},
    {"other charge: only the unit-price flag mismatches",
     R"("LineItemsInfo":{"Others":{"Items":[{"Id":1,"IsRateDiscrepancy":true,"RateDiscrepancyReason":"r"},)"
     R"({"Id":2,"IsUnitPriceDiscrepancy":true,"UnitPriceDiscrepancyReason":"u","ApprovalCodeGroup":{}}]}})",
     [](const InvoiceData& d) {
         ASSERT_TRUE(d.others);
         // For this kind of line the rate flag and its reason "r" are ignored; the record equals
         // one with an id only.
         EXPECT_EQ(d.others->others.at(0), (InvoiceOthersData::OtherData{.id = 1}));
         // Here the unit price flag sets the mismatch and supplies the reason, and the empty
         // approval group adds nothing.
         EXPECT_EQ(d.others->others.at(1),
                   (InvoiceOthersData::OtherData{.id = 2, .isMismatched = true, .reasonForMismatch = "u"}));
     }},
    {"freight item with neither key", R"("LineItemsInfo":{"Freights":{"Items":[{}],"SubTotal":2}})",
     [](const InvoiceData& d) {
         ASSERT_TRUE(d.freight);
         // An item without any key is not dropped: it becomes a line with an empty code and amount
         // 0, and the subtotal is still the 2 that was sent.
         EXPECT_EQ(*d.freight, (InvoiceFreightData{.freights = {{"", 0}}, .subtotal = 2}));
     }},
    {"rows carry no group taxes",
     R"("LineItemsInfo":{"Labors":{},"Materials":{},"Travels":{},"Others":{},"Freights":{}})",
     [](const InvoiceData& d) {
         ASSERT_TRUE(d.labors && d.materials && d.travels && d.others && d.freight);
         // Absent must not turn into 0 in any of the five groups, since a 0 would read as a known
         // tax.
         EXPECT_FALSE(d.labors->taxPercent || d.labors->taxAmount);
         EXPECT_FALSE(d.materials->taxPercent || d.materials->taxAmount);
         EXPECT_FALSE(d.travels->taxPercent || d.travels->taxAmount);
         EXPECT_FALSE(d.others->taxPercent || d.others->taxAmount);
         EXPECT_FALSE(d.freight->taxPercent || d.freight->taxAmount);
     }},
    {"references and tax validation",
     R"("Currency":{"AlphabeticCode":"CAD"},"Trade":{"Id":4},"Category":{"Id":6,"Name":"C"},)"
     R"("Location":{"Id":8,"StoreId":"12"},"TaxValidationInfo":{"SalesUseTaxTotalList":[{"Id":1,)"
     R"("JurisTaxes":[{"Rate":0.5}]}]},"DisputeReason":"why","AvailableActions":{"CanReturn":true})",
     [](const InvoiceData& d) {
         // The row names this key AlphabeticCode. The decimal count was not sent and becomes 0.
         EXPECT_EQ(d.currency, (InvoiceCurrencyData{"CAD", 0}));
         // A trade without a name is still present, with its id 4 and an empty text.
         EXPECT_EQ(d.trade, (std::pair<std::int32_t, std::string>{4, ""}));
         EXPECT_EQ(d.category, (std::pair<std::int32_t, std::string>{6, "C"}));
         // The store id "12" is text and fills the second field; the parts that were not sent are
         // empty.
         EXPECT_EQ(d.location, (InvoiceLocationData{8, "12", "", ""}));
         // The only tax line has an id and one rate; everything else in it and in the block around
         // it stays at its default.
         const InvoiceTaxValidationInfoData tax{
             .salesUseTaxes = {{.id = 1, .jurisTaxes = {{.rate = 0.5f}}}}};
         EXPECT_EQ(d.taxValidationInfo, tax);
         EXPECT_EQ(d.disputeReason, "why");
         // Naming one permission leaves the other ones at their defaults.
         EXPECT_EQ(d.availableActions, (InvoiceAvailableActionsData{.canReturn = true}));
     }},
};

}  // namespace

TEST(InvoiceRemoteMapper, RowCases) {
    for (const auto& c : kRowCases) {
        // All rows share one test, and the checks sit in lambdas, so the trace is what names the
        // failing case.
        SCOPED_TRACE(c.name);
        c.check(mapRow(c.extra));
    }
}

TEST(InvoiceRemoteMapper, GroupMappersPassTheirTaxesUnchanged) {
    const std::optional<float> percent = 5.0f;
    // A zero amount is still an amount. A mapper that tested the number rather than its presence
    // would drop it.
    const std::optional<float> amount = -0.0f;
    const auto labors = InvoicesLaborRemoteMapper().map({}, percent, amount);
    EXPECT_EQ(labors.taxPercent, percent);
    EXPECT_EQ(labors.taxAmount, amount);
    // Percent and amount are independent: the amount is passed on even when there is no percent to
    // go with it.
    const auto freight = InvoicesFreightRemoteMapper().map({}, std::nullopt, amount);
    EXPECT_FALSE(freight.taxPercent.has_value());
    EXPECT_EQ(freight.taxAmount, amount);
}

TEST(InvoiceRemoteMapper, UserActionsAndAdditionalGlCodes) {
    EXPECT_EQ(InvoicesUserActionRemoteMapper().map({}), InvoiceUserActionData{});
    // A user with only a name is kept, and its id takes the default.
    EXPECT_EQ(InvoicesUserActionRemoteMapper().map({.user = remote::InvoiceUserRemote{.name = "Ann"}}),
              (InvoiceUserActionData{.user = InvoiceUserData{.userName = "Ann"}}));
    EXPECT_EQ(InvoicesAdditionalGlCodeRemoteMapper().map({}), InvoiceAdditionalGlCodeData{});
    // The missing middle text becomes empty while the id and the value are carried over.
    EXPECT_EQ(InvoicesAdditionalGlCodeRemoteMapper().map({.id = 3, .value = "v"}),
              (InvoiceAdditionalGlCodeData{3, "", "v"}));
}

}  // namespace invoice_remote_mapper_test
