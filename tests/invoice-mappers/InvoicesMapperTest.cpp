// From invoice data records to public rows: status, location text, which parts are absent
// rather than empty; and the record semantics of the data records.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/mapper/invoices/response/InvoicesMapper.h"
#include "data/model/invoices/InvoicesPageData.h"

// Everything of this file lives in a namespace of its own: the build compiles several
// test files as one unit.
namespace invoices_mapper_test {

using namespace qorsdk;

TEST(InvoicesMapper, StatusIgnoresLetterCaseOnly) {
    // Only letter case is forgiven. Blanks count, so neither "OnHold" nor " Open" with its leading
    // blank is recognised. Unrecognised text gives UNKNOWN and no error.
    const std::pair<std::string, InvoiceStatus> cases[] = {
        {"On Hold", InvoiceStatus::ON_HOLD}, {"on hold", InvoiceStatus::ON_HOLD}, {"ON HOLD", InvoiceStatus::ON_HOLD},
        {"OnHold", InvoiceStatus::UNKNOWN},  {"", InvoiceStatus::UNKNOWN},        {" Open", InvoiceStatus::UNKNOWN},
        {"paid", InvoiceStatus::PAID},       {"Closed", InvoiceStatus::UNKNOWN}};
    for (const auto& [text, status] : cases) {
        // Every other field of the record stays at its default, so the status text alone decides
        // the result.
        EXPECT_EQ(InvoicesMapper().map({.status = text}, false).status, status) << text;
    }
}

TEST(InvoicesMapper, LocationText) {
    // The text is the store id, two blanks and the next field, with nothing trimmed: " 7" and an
    // empty text give " 7  ". The two blanks are there even when one side is empty, and the last
    // field, "City", is not used. Without a location the text is empty, with no blanks.
    const std::pair<std::optional<InvoiceLocationData>, std::string> cases[] = {
        {InvoiceLocationData{1, "12", "Main", "City"}, "12  Main"},
        {InvoiceLocationData{1, "", "Main", "City"}, "  Main"},
        {InvoiceLocationData{1, " 7", "", ""}, " 7  "},
        {std::nullopt, ""}};
    for (const auto& [location, text] : cases) {
        EXPECT_EQ(InvoicesMapper().map({.location = location}, false).location, text);
        if (location) {
            // The details mapper takes a location itself, not an optional, so it is only called
            // when there is one. Rows and details must show the same text.
            EXPECT_EQ(InvoiceDetailsMapper().mapLocation(*location), text);
        }
    }
}

TEST(InvoicesMapper, AbsentRatherThanEmpty) {
    struct Case {
        const char* name;
        InvoiceData data;
        // A plain function pointer is enough because none of the lambdas below captures anything.
        void (*check)(const Invoice&);
    };
    const Case cases[] = {
        {"bare invoice", {},
         [](const Invoice& row) {
             // The line items are always there as a value; what can be absent are the groups
             // inside.
             EXPECT_EQ(row.lineItems, InvoiceLineItems{});
             EXPECT_FALSE(row.checkInOutInfo || row.clientRatesInfo || row.taxValidationInfo);
             EXPECT_FALSE(row.trade || row.category || row.currency || row.providerName);
         }},
        {"empty check-in list",
         {.isTimeMismatch = true,
          .timeMismatchReason = "r",
          .workOrder = {.checkInOutHours = std::vector<InvoiceWorkOrderData::CheckInOutHours>{}}},
         [](const Invoice& row) {
             // A list that is present but empty still carries the mismatch flag and the reason,
             // with a total time of 0.
             EXPECT_EQ(row.checkInOutInfo, (InvoiceCheckInOutInfo{{}, true, "r", 0}));
         }},
        {"labour lines without agreed rate",
         {.labors = InvoiceLaborsData{.labors = {{.id = 1, .hours = 2}}, .subtotal = 3}},
         [](const Invoice& row) {
             // The rates need at least one agreed rate, but the labour group itself does not
             // depend on that and is still shown.
             EXPECT_FALSE(row.clientRatesInfo.has_value());
             ASSERT_TRUE(row.lineItems.laborsInfo);
             EXPECT_EQ(row.lineItems.laborsInfo->totalHours, 2.0f);
             EXPECT_FALSE(row.lineItems.materialsInfo || row.lineItems.freightsInfo);
         }},
        {"labour line with agreed rate",
         {.labors = InvoiceLaborsData{.labors = {{.id = 1, .skillLevel = 1, .agreedRate = 3.0f}}}},
         [](const Invoice& row) { EXPECT_TRUE(row.clientRatesInfo.has_value()); }},
        {"dispute reason becomes the tax mismatch reason",
         {.taxValidationInfo = InvoiceTaxValidationInfoData{}, .disputeReason = "wrong rate"},
         [](const Invoice& row) {
             ASSERT_TRUE(row.taxValidationInfo);
             EXPECT_EQ(row.taxValidationInfo->mismatchReason, "wrong rate");
             // The tax block is all defaults and so counts as not valid, which makes it a
             // mismatch.
             EXPECT_TRUE(row.taxValidationInfo->isMismatched);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.check(InvoicesMapper().map(c.data, false));
    }
}

TEST(InvoicesMapper, FullRowAndTheReturnPermission) {
    // The return is permitted in the data while the first mapping passes false, and the status is
    // in lower case. The subtotal amount and the rates text are set too, but nothing in the
    // expected row holds them.
    const InvoiceData data{
        .id = 7, .number = "N", .totalAmount = 12.5f, .subtotalAmount = 10, .createdDate = "d", .glCode = "G",
        .ratesDetails = "r", .currency = InvoiceCurrencyData{"CAD", 2}, .status = "approved",
        .trade = std::pair<std::int32_t, std::string>{4, "T"}, .category = std::pair<std::int32_t, std::string>{6, "C"},
        .providerName = "P", .availableActions = {.canOnHold = true, .canReturn = true}, .isAnyMismatch = true,
        .workOrder = {.id = 5, .trackingNumber = "W"},
        .freight = InvoiceFreightData{.freights = {{"F", 1}}, .subtotal = 1}};
    const auto row = InvoicesMapper().map(data, false);
    Invoice expected{.id = 7, .number = "N", .glCode = "G", .status = InvoiceStatus::APPROVED, .createdDate = "d",
                     .trade = InvoiceTrade{4, "T"}, .category = InvoiceCategory{6, "C"}, .providerName = "P",
                     .workOrder = {.id = 5, .trackingNumber = "W"}, .totalAmount = 12.5f,
                     .currency = InvoiceCurrency{"CAD", 2},
                     .availableStatusActions = {{InvoiceStatusAction::ON_HOLD, true},
                                                {InvoiceStatusAction::APPROVE, false},
                                                {InvoiceStatusAction::REJECT, false}},
                     .isAnyMismatch = true};
    // Only the freight group is set, so the other groups must be absent. The code "G" belongs to
    // the invoice and is not copied into the group.
    expected.lineItems.freightsInfo = InvoiceFreightInfo{{{"F", 1}}, 1, std::nullopt, std::nullopt, std::nullopt};
    EXPECT_EQ(row, expected);

    auto withReturn = InvoicesMapper().map(data, true);
    // The size is checked first, as back() and pop_back() need an entry to work on.
    ASSERT_EQ(withReturn.availableStatusActions.size(), 4u);
    EXPECT_EQ(withReturn.availableStatusActions.back(),
              (InvoiceAvailableStatusAction{InvoiceStatusAction::RETURN, true}));
    // With the added entry removed, both rows must be equal, which shows that the argument changes
    // nothing but that last action.
    withReturn.availableStatusActions.pop_back();
    EXPECT_EQ(withReturn, row);
}

TEST(InvoiceDataRecords, Semantics) {
    const InvoiceWorkOrderData absent{.id = 1};
    // An absent list and an empty one are different values, both in comparison and in the printed
    // text.
    const InvoiceWorkOrderData empty{.id = 1, .checkInOutHours = std::vector<InvoiceWorkOrderData::CheckInOutHours>{}};
    EXPECT_NE(absent, empty);
    EXPECT_NE(absent.toString(), empty.toString());
    // Plain float comparison would call these two equal, but the records tell 0.0 from -0.0.
    EXPECT_NE((InvoiceData{.totalAmount = 0.0f}), (InvoiceData{.totalAmount = -0.0f}));

    InvoicesPageData page;
    page.totalAmount.put(InvoiceCurrencyData{"USD", 2}, 1.0f);
    // The same code with another number of decimals is a separate key, so the second put replaces
    // nothing.
    page.totalAmount.put(InvoiceCurrencyData{"USD", 0}, 2.0f);
    EXPECT_EQ(page.totalAmount.size(), 2u);
    EXPECT_EQ(page, page);

    // The expected texts fix the format: an absent part prints as null, an empty text as nothing,
    // a whole float as 1.0, and a nested record by its own short name without the enclosing one.
    EXPECT_EQ((InvoiceCurrencyData{"CAD", 2}).toString(), "InvoiceCurrencyData(alphabeticalCode=CAD, decimalPlaces=2)");
    EXPECT_EQ((InvoiceUserActionData{}).toString(), "InvoiceUserActionData(user=null, actionDate=)");
    EXPECT_EQ((InvoiceFreightData::FreightData{"G", 1}).toString(), "FreightData(glCode=G, amount=1.0)");
}

}  // namespace invoices_mapper_test
