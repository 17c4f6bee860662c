// From the nested invoice data records to the public parts of rows and details: status
// actions, check-in/out and agreed-rate comparisons, line groups, tax blocks and validation.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/mapper/invoices/response/InvoiceComponentMappers.h"

// Everything of this file lives in a namespace of its own: the build compiles several
// test files as one unit.
namespace invoice_component_mappers_test {

using namespace qorsdk;

namespace {

using Action = InvoiceAvailableStatusAction;
using Labor = InvoiceLaborsData::LaborData;
using Rates = InvoiceClientRatesInfo::LaborRatesInfo;
using Rate = Rates::LaborRate;

}  // namespace

TEST(InvoicesAvailableActionsMapper, ReturnOnlyWhenPermitted) {
    // Opening is permitted here, yet no entry for it is expected below: the mapper does not list
    // that action.
    const InvoiceAvailableActionsData actions{.canOpen = true, .canOnHold = true, .canApprove = false,
                                              .canReject = true, .canReturn = true};
    // The order is fixed, and an action that is not permitted is still listed with false rather
    // than left out.
    const std::vector<Action> three{{InvoiceStatusAction::ON_HOLD, true},
                                    {InvoiceStatusAction::APPROVE, false},
                                    {InvoiceStatusAction::REJECT, true}};
    // The second argument decides whether RETURN is listed at all. With false it is missing,
    // although canReturn is true.
    EXPECT_EQ(InvoicesAvailableActionsMapper().map(actions, false), three);
    auto four = three;
    // RETURN comes last, after the three entries that are present in any case.
    four.push_back({InvoiceStatusAction::RETURN, true});
    EXPECT_EQ(InvoicesAvailableActionsMapper().map(actions, true), four);
    // Returning permitted, but not for this invoice: listed as unavailable.
    auto noReturn = actions;
    noReturn.canReturn = false;
    EXPECT_EQ(InvoicesAvailableActionsMapper().map(noReturn, true).back(),
              (Action{InvoiceStatusAction::RETURN, false}));
}

TEST(InvoicesCheckInOutInfoMapper, TotalIsTheSumOfTotalTimesNotHours) {
    // Both rows have 8 hours, so adding the wrong field would give 16 instead of 1.5 + 2.0 = 3.5.
    const std::vector<InvoiceWorkOrderData::CheckInOutHours> rows{
        {.id = 1, .totalTime = 1.5f, .checkInTime = "a", .hours = 8, .userName = "u", .workType = 2},
        {.id = 2, .totalTime = 2.0f, .hours = 8, .lineNumber = 4}};
    const auto info = InvoicesCheckInOutInfoMapper().map(rows, true, "late");
    EXPECT_EQ(info.totalTime, 3.5f);
    // The flag and the reason are the arguments passed in; the mapper does not work them out from
    // the rows.
    EXPECT_TRUE(info.isMismatched);
    EXPECT_EQ(info.mismatchReason, "late");
    const std::vector<InvoiceCheckInOutInfo::CheckInOutHours> expected{
        {.id = 1, .totalTime = 1.5f, .checkInTime = "a", .hours = 8, .userName = "u", .workType = 2},
        {.id = 2, .totalTime = 2.0f, .hours = 8, .lineNumber = 4}};
    EXPECT_EQ(info.checkInOutHours, expected);
    // No rows, no flag and no reason give exactly the default record, with a total of 0.
    EXPECT_EQ(InvoicesCheckInOutInfoMapper().map({}, false, ""), InvoiceCheckInOutInfo{});
}

TEST(InvoicesClientRatesInfoMapper, Cases) {
    struct Case {
        const char* name;
        InvoiceLaborsData labors;
        // Absent means there is nothing to compare, which differs from a present result with no
        // groups.
        std::optional<InvoiceClientRatesInfo> expected;
    };
    // One line with an agreed rate is enough to produce a result, and then all lines are listed,
    // those without a rate with 0. Groups follow the first appearance of each skill code: codes 2,
    // 1, 2, absent give TECHNICIAN with two rates, then SUPERVISOR, then UNKNOWN. Grouping uses
    // the raw code before it is translated, so 7 and absent stay apart. A mismatch on a line stays
    // on its rate and does not set the result's flag.
    const Case cases[] = {
        {"no lines", {}, std::nullopt},
        {"no agreed rate on any line", {.labors = {{.id = 1, .skillLevel = 1}, {.id = 2}}, .isRateDiscrepancy = true},
         std::nullopt},
        {"skill levels 2, 1, 2, absent; one agreed rate lists every line",
         {.labors = {{.id = 1, .skillLevel = 2, .laborType = 1, .agreedRate = 30.0f},
                     {.id = 2, .skillLevel = 1, .laborType = 2, .isMismatched = true},
                     {.id = 3, .skillLevel = 2, .laborType = 1},
                     {.id = 4, .laborType = 9}}},
         InvoiceClientRatesInfo{
             false,
             {{InvoiceClientSkillLevel::TECHNICIAN,
               {{InvoiceLaborType::REGULAR, 30.0f, false}, {InvoiceLaborType::REGULAR, 0, false}}},
              {InvoiceClientSkillLevel::SUPERVISOR, {{InvoiceLaborType::OVERTIME, 0, true}}},
              {InvoiceClientSkillLevel::UNKNOWN, {{InvoiceLaborType::UNKNOWN, 0, false}}}}}},
        {"codes 7 and absent are two UNKNOWN groups; the group flag is the result's",
         {.labors = {{.id = 1, .skillLevel = 7, .agreedRate = 1.0f}, {.id = 2}}, .isRateDiscrepancy = true},
         InvoiceClientRatesInfo{true,
                                {{InvoiceClientSkillLevel::UNKNOWN, {{InvoiceLaborType::UNKNOWN, 1.0f, false}}},
                                 {InvoiceClientSkillLevel::UNKNOWN, {{InvoiceLaborType::UNKNOWN, 0, false}}}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(InvoicesClientRatesInfoMapper().map(c.labors), c.expected);
    }
}

TEST(InvoicesLaborInfoMapper, TotalsAndMismatchComeFromTheLines) {
    // The group is flagged for a rate discrepancy but neither line is mismatched, which separates
    // the two sources of the flag.
    const InvoiceLaborsData flaggedGroup{
        .labors = {{.id = 1, .skillLevel = 3, .laborType = 3, .hours = 0.1f, .agreedRate = 5.0f},
                   {.id = 2, .skillLevel = -10, .hours = 0.2f, .glCode = "L"}},
        .subtotal = 42,
        .taxPercent = 5,
        .isRateDiscrepancy = true,
        .glCode = "G"};
    const auto info = InvoicesLaborInfoMapper().map(flaggedGroup);
    // The labour info looks at the lines only, while the client rates info takes the group flag.
    // The same data therefore gives false here and true below.
    EXPECT_FALSE(info.isMismatched);
    // Reading through the optional is valid because the first line has an agreed rate.
    EXPECT_TRUE(InvoicesClientRatesInfoMapper().map(flaggedGroup)->isMismatched);
    // The expectation adds the same two floats, so the exact comparison does not depend on how a
    // decimal literal rounds.
    EXPECT_EQ(info.totalHours, 0.1f + 0.2f);
    // Unlike the hours, the amount is not added up from the lines; it is the group's subtotal.
    EXPECT_EQ(info.totalAmount, 42.0f);
    EXPECT_EQ(info.taxPercent, std::optional<float>(5.0f));
    // The tax amount is not derived: 5 percent of 42 is not filled in when the group gives no
    // amount.
    EXPECT_FALSE(info.taxAmount.has_value());
    EXPECT_EQ(info.glCode, std::optional<std::string>("G"));
    ASSERT_EQ(info.labors.size(), 2u);
    EXPECT_EQ(info.labors[0].skillLevel, InvoiceClientSkillLevel::HELPER);
    // Skill level and labour type have separate code tables: 3 is HELPER in one and DOUBLE_TIME in
    // the other.
    EXPECT_EQ(info.labors[0].laborType, InvoiceLaborType::DOUBLE_TIME);
    EXPECT_EQ(info.labors[0].agreedRate, std::optional<float>(5.0f));
    // An unlisted code such as -10 maps to UNKNOWN instead of failing.
    EXPECT_EQ(info.labors[1].skillLevel, InvoiceClientSkillLevel::UNKNOWN);
    // The line keeps its own code "L" and does not take over the group's "G".
    EXPECT_EQ(info.labors[1].glCode, std::optional<std::string>("L"));

    auto mismatched = flaggedGroup;
    // A single mismatched line is enough to flag the whole group.
    mismatched.labors[1].isMismatched = true;
    EXPECT_TRUE(InvoicesLaborInfoMapper().map(mismatched).isMismatched);
}

TEST(InvoicesLineGroupMappers, UnitCodesAndCopies) {
    // Only 15 and 1 are known codes here; zero, a negative code and an absent one all become
    // UNKNOWN.
    const std::pair<std::optional<std::int32_t>, InvoiceChargeUnitType> units[] = {
        {15, InvoiceChargeUnitType::ML}, {1, InvoiceChargeUnitType::EACH}, {0, InvoiceChargeUnitType::UNKNOWN},
        {std::nullopt, InvoiceChargeUnitType::UNKNOWN}, {-10, InvoiceChargeUnitType::UNKNOWN}};
    // Materials and travels must translate codes alike, so each code goes through both mappers.
    // The failure text prints -1 for an absent code, a number that does not occur in the table.
    for (const auto& [code, unit] : units) {
        const auto materials = InvoicesMaterialInfoMapper().map({.materials = {{.id = 1, .unitType = code}}});
        EXPECT_EQ(materials.materials.at(0).unitType, unit) << code.value_or(-1);
        const auto travels = InvoicesTravelInfoMapper().map({.travels = {{.id = 1, .unitType = code}}});
        EXPECT_EQ(travels.travels.at(0).unitType, unit) << code.value_or(-1);
    }
    // The line is copied out of the temporary result by value, so it stays valid after this
    // statement.
    const auto material = InvoicesMaterialInfoMapper()
                              .map({.materials = {{.id = 1, .markUpPercent = 0, .agreedPartPrice = 3,
                                                   .isMismatched = true, .reasonForMismatch = "r"}},
                                    .subtotal = 9, .glCode = "M"})
                              .materials.at(0);
    // A markup of 0 is a value and must stay present; testing it for being nonzero would lose it.
    EXPECT_EQ(material.markUpPercent, std::optional<float>(0.0f));
    EXPECT_EQ(material.agreedPartPrice, std::optional<float>(3.0f));
    EXPECT_TRUE(material.isMismatched);
    EXPECT_EQ(material.reasonForMismatch, "r");
    const auto others = InvoicesOtherInfoMapper().map(
        {.others = {{.id = 1, .invoiceId = 2, .type = "t", .amount = 4, .isMismatched = true}}, .subtotal = 4});
    // The taxes and the code of the group were not given and stay absent rather than becoming 0 or
    // empty text.
    EXPECT_EQ(others, (InvoiceOtherInfo{{{.id = 1, .invoiceId = 2, .type = "t", .amount = 4, .isMismatched = true}},
                                        4, std::nullopt, std::nullopt, std::nullopt}));
    const auto freight = InvoicesFreightInfoMapper().map(
        {.freights = {{"A", 1}}, .subtotal = 1, .taxPercent = 2, .taxAmount = 3, .glCode = "F"});
    // After the items come the subtotal 1, the tax percent 2, the tax amount 3 and the code, in
    // that order.
    EXPECT_EQ(freight, (InvoiceFreightInfo{{{"A", 1}}, 1, 2.0f, 3.0f, "F"}));
}

TEST(InvoicesTaxInfoMapper, GstOnlyForCadExactly) {
    using Tax = InvoiceDetailsData::TaxInfoData;
    struct Case {
        Tax block;
        std::optional<std::string> currency;
        std::optional<std::string> name;
    };
    // GST is only a fallback for a block without a name, and the currency must match "CAD" with
    // its letter case. A name from the block, such as "HST", wins even for CAD.
    const Case cases[] = {
        {{}, "CAD", "GST"},
        {{}, "cad", std::nullopt},
        {{}, "USD", std::nullopt},
        {{}, std::nullopt, std::nullopt},
        {{.name = "HST"}, "CAD", "HST"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(InvoicesTaxInfoMapper().map(c.block, c.currency).name, c.name) << c.currency.value_or("(none)");
    }
    // The two parts of an item treat absence differently: a missing amount becomes 0, while a
    // missing name stays absent.
    const auto info = InvoicesTaxInfoMapper().map({.items = {{"G", std::nullopt}, {std::nullopt, 2.5f}}}, "USD");
    EXPECT_EQ(info, (InvoiceTaxInfo{0, std::nullopt, {{"G", 0}, {std::nullopt, 2.5f}}}));
}

TEST(InvoicesTaxValidationInfoMapper, SalesAndUseTotals) {
    // The type decides which total a line counts towards, ignoring letter case for "s" and "S": 1
    // + 2 = 3 for sales and 4 for use. The 8 of type "X" goes into neither total.
    const InvoiceTaxValidationInfoData data{
        .isTaxValid = false,
        .salesUseTaxes = {{.id = 1, .type = "s", .totalAmount = 1},
                          {.id = 2, .type = "S", .totalAmount = 2, .jurisTaxes = {{"J", "T", 0.5f, 1}}},
                          {.id = 3, .type = "U", .taxableAmount = 7, .totalAmount = 4, .taxCode = "C"},
                          {.id = 4, .type = "X", .totalAmount = 8}}};
    const auto info = InvoicesTaxValidationInfoMapper().map(data, "disputed");
    EXPECT_EQ(info.totalSalesTax, 3.0f);
    EXPECT_EQ(info.totalUseTax, 4.0f);
    // The mismatch flag is the opposite of isTaxValid, and the reason is the text passed as second
    // argument.
    EXPECT_TRUE(info.isMismatched);
    EXPECT_EQ(info.mismatchReason, "disputed");
    // The checks below index up to 3, so a shorter list must stop the test here.
    ASSERT_EQ(info.salesUseTaxes.size(), 4u);
    EXPECT_EQ(info.salesUseTaxes[1].jurisTaxes,
              (std::vector<InvoiceTaxValidationInfo::SalesUseTax::JurisTax>{{"J", "T", 0.5f, 1}}));
    // The type "U" is used for the totals but does not appear in the public line.
    EXPECT_EQ(info.salesUseTaxes[2],
              (InvoiceTaxValidationInfo::SalesUseTax{.id = 3, .taxableAmount = 7, .totalAmount = 4, .taxCode = "C"}));
    // A line of an unknown type is still listed, although no total includes it.
    EXPECT_EQ(info.salesUseTaxes[3].id, 4);
    EXPECT_FALSE(InvoicesTaxValidationInfoMapper().map({.isTaxValid = true}, "").isMismatched);
}

TEST(InvoicesWorkOrderMapper, CopiesAndCaller) {
    const InvoiceWorkOrderData workOrder{.id = 5, .trackingNumber = "W", .purchaseOrder = "P", .completedDate = "d",
                                         .nte = 7, .description = "x",
                                         .calledByUser = InvoiceUserActionData{InvoiceUserData{"9", "Ann"}, "t"}};
    // The public record has another field order than the data: description and date come before
    // the amount, and the purchase order follows it. In the caller, the name now stands before the
    // id.
    EXPECT_EQ(InvoicesWorkOrderMapper().map(workOrder),
              (InvoiceWorkOrder{5, "W", "x", "d", 7, "P", InvoiceUserAction{"Ann", "9", "t"}}));
    // An action without a user keeps its date; only the name and id are absent.
    EXPECT_EQ(InvoicesUserActionMapper().map({std::nullopt, "t"}),
              (InvoiceUserAction{std::nullopt, std::nullopt, "t"}));
    // Without a caller in the data the whole part is absent, not an action with empty fields.
    EXPECT_FALSE(InvoicesWorkOrderMapper().map({.id = 5}).calledBy.has_value());
}

}  // namespace invoice_component_mappers_test
