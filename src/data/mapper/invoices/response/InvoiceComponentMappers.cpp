/*
 * Copies the nested parts of an invoice record into their public counterparts and works out what
 * the record does not carry ready-made: time and hour totals, a labour mismatch flag, rate groups,
 * sales and use tax sums. Nearly every list goes through `mapEach`, which keeps order and length,
 * and the groups without derived fields are then finished by `groupOf`. Server codes are looked up
 * while a line is copied. Results are filled by position, so the order of values here must match
 * the member order of the public types. Nothing is kept between calls; the work order mapper alone
 * calls another mapper.
 */
#include "data/mapper/invoices/response/InvoiceComponentMappers.h"

#include <cstdint>

#include "qorsdk/api/invoices/InvoiceChargeUnitType.h"
#include "qorsdk/api/invoices/InvoiceClientSkillLevel.h"
#include "qorsdk/api/invoices/InvoiceLaborType.h"
#include "tools/TextCase.h"

namespace qorsdk {

namespace {

/// One result per item, in order.
template <class Item, class Fn>
auto mapEach(const std::vector<Item>& items, Fn fn) {
    // The element type is whatever `fn` returns for one item. Inside `decltype` the call is not
    // evaluated, so `front()` is never run and an empty list simply gives an empty result.
    std::vector<decltype(fn(items.front()))> out;
    out.reserve(items.size());
    for (const auto& item : items) out.push_back(fn(item));
    return out;
}

/// A public line group without derived fields: its lines, the group total and the copied tax
/// values and GL code.
template <class Info, class Lines, class Group>
Info groupOf(Lines lines, const Group& group) {
    // The subtotal comes from the record and is not added up from the lines, so the two may
    // differ. `Lines` is taken by value so that callers can move their finished list in.
    return {std::move(lines), group.subtotal, group.taxPercent, group.taxAmount, group.glCode};
}

}  // namespace

// Availability is copied from the record's flags; the position in the list is fixed here, not
// taken from the data.
std::vector<InvoiceAvailableStatusAction> InvoicesAvailableActionsMapper::map(
    const InvoiceAvailableActionsData& actions, bool canReturn) const {
    std::vector<InvoiceAvailableStatusAction> out{
        {InvoiceStatusAction::ON_HOLD, actions.canOnHold},
        {InvoiceStatusAction::APPROVE, actions.canApprove},
        {InvoiceStatusAction::REJECT, actions.canReject},
    };
    // Two different flags meet here: the parameter decides whether the entry exists, the invoice's
    // own flag whether it is available. With true and false the list has four entries, the last
    // one unavailable; with false and true it has three.
    if (canReturn) out.push_back({InvoiceStatusAction::RETURN, actions.canReturn});
    return out;
}

InvoiceCheckInOutInfo InvoicesCheckInOutInfoMapper::map(const std::vector<InvoiceWorkOrderData::CheckInOutHours>& rows,
                                                        bool isMismatched, const std::string& mismatchReason) const {
    // Rows of 1.5 and 2.25 give 3.75; an empty list gives 0 and no records.
    float totalTime = 0;
    for (const auto& row : rows) totalTime += row.totalTime;
    auto records = mapEach(rows, [](const InvoiceWorkOrderData::CheckInOutHours& row) {
        // Values are matched to members by position, so swapping two of the same type would still
        // compile and silently exchange them.
        return InvoiceCheckInOutInfo::CheckInOutHours{row.id,           row.totalTime,    row.numberOfTechs,
                                                      row.checkInTime,  row.checkOutTime, row.workDate,
                                                      row.hours,        row.premHours,    row.userName,
                                                      row.lineNumber,   row.workType};
    });
    return {std::move(records), isMismatched, mismatchReason, totalTime};
}

// Works in two passes: the first decides whether there is anything to show, the second groups all
// lines, including those without an agreed rate.
std::optional<InvoiceClientRatesInfo> InvoicesClientRatesInfoMapper::map(const InvoiceLaborsData& labors) const {
    // Presence counts, not the value: an agreed rate of 0 is enough to produce a result. No lines
    // at all leave this false, so the result is absent rather than an empty list of groups.
    bool anyAgreed = false;
    for (const auto& line : labors.labors) anyAgreed = anyAgreed || line.agreedRate.has_value();
    if (!anyAgreed) return std::nullopt;

    // Groups in the order their skill-level code first occurs; an absent code is a code too.
    std::vector<std::optional<std::int32_t>> codes;
    // Runs parallel to `codes`: `groups[i]` holds the lines of `codes[i]`. Both must grow
    // together, or the index found below would point at the wrong group.
    std::vector<InvoiceClientRatesInfo::LaborRatesInfo> groups;
    // Codes 3, 1, 3 give two groups: 3 with the first and third line, then 1 with the second. The
    // search compares raw codes, not enumeration entries, so two different codes that both read
    // `UNKNOWN` stay in separate groups.
    for (const auto& line : labors.labors) {
        std::size_t at = 0;
        while (at < codes.size() && codes[at] != line.skillLevel) ++at;
        // The search ran off the end, so the code is new. After the two additions `at` is the
        // index of the new group, which is why the line below needs no second case.
        if (at == codes.size()) {
            codes.push_back(line.skillLevel);
            groups.push_back({findInvoiceClientSkillLevel(line.skillLevel), {}});
        }
        // The 0 for a missing rate cannot be told apart from an agreed rate of 0 in the result.
        groups[at].laborRates.push_back(
            {findInvoiceLaborType(line.laborType), line.agreedRate.value_or(0), line.isMismatched});
    }
    // The discrepancy flag is the record's own and is not derived from the lines' mismatch flags.
    return InvoiceClientRatesInfo{labors.isRateDiscrepancy, std::move(groups)};
}

// Hours and the mismatch flag are gathered in one pass before the lines are copied. Without lines
// the hours are 0 and the group is not mismatched.
InvoiceLaborInfo InvoicesLaborInfoMapper::map(const InvoiceLaborsData& labors) const {
    float totalHours = 0;
    bool isMismatched = false;
    for (const auto& line : labors.labors) {
        // Hours are added as given and not multiplied by the number of technicians: 2 hours on a
        // line with 3 technicians add 2.
        totalHours += line.hours;
        isMismatched = isMismatched || line.isMismatched;
    }
    auto lines = mapEach(labors.labors, [](const InvoiceLaborsData::LaborData& line) {
        return InvoiceLaborInfo::InvoiceLabor{line.id,
                                              line.glCode,
                                              findInvoiceClientSkillLevel(line.skillLevel),
                                              findInvoiceLaborType(line.laborType),
                                              line.numOfTech,
                                              line.hourlyRate,
                                              line.hours,
                                              line.amount,
                                              line.isOffShore,
                                              line.serviceType,
                                              line.cityPerformed,
                                              line.rateDiscrepancyReason,
                                              line.agreedRate,
                                              line.isMismatched};
    });
    // Built directly instead of through `groupOf`, because the total hours and the mismatch flag
    // sit between the copied values.
    return {std::move(lines), totalHours,   labors.subtotal, labors.taxPercent,
            labors.taxAmount, isMismatched, labors.glCode};
}

// Mismatch and discrepancy flags stay on their lines; unlike for labour, no flag for the whole
// group is derived.
InvoiceMaterialInfo InvoicesMaterialInfoMapper::map(const InvoiceMaterialsData& materials) const {
    auto lines = mapEach(materials.materials, [](const InvoiceMaterialsData::MaterialData& line) {
        // The order must follow the members of `InvoiceMaterial`; the several reasons and flags
        // are easily exchanged when a field is added.
        return InvoiceMaterialInfo::InvoiceMaterial{line.id,
                                                    line.glCode,
                                                    line.description,
                                                    line.partNum,
                                                    findInvoiceLineItemUnitType(line.unitType),
                                                    line.unitPrice,
                                                    line.quantity,
                                                    line.markUpPercent,
                                                    line.agreedMarkUpPercent,
                                                    line.markUpDiscrepancyReason,
                                                    line.partName,
                                                    line.isMarkUpDiscrepancy,
                                                    line.agreedPartPrice,
                                                    line.isPartPriceDiscrepancy,
                                                    line.amount,
                                                    line.isMismatched,
                                                    line.reasonForMismatch,
                                                    line.partPriceDiscrepancyReason,
                                                    line.priceDiscrepancyReason};
    });
    return groupOf<InvoiceMaterialInfo>(std::move(lines), materials);
}

// The unit type code is the one value that is translated; the rest of a travel line is copied.
InvoiceTravelInfo InvoicesTravelInfoMapper::map(const InvoiceTravelsData& travels) const {
    auto lines = mapEach(travels.travels, [](const InvoiceTravelsData::TravelsData& line) {
        return InvoiceTravelInfo::InvoiceTravel{line.id,         line.glCode,   line.description,
                                                findInvoiceLineItemUnitType(line.unitType),
                                                line.unitPrice,  line.quantity, line.amount,
                                                line.isOffShore, line.isMismatched, line.reasonForMismatch};
    });
    return groupOf<InvoiceTravelInfo>(std::move(lines), travels);
}

InvoiceOtherInfo InvoicesOtherInfoMapper::map(const InvoiceOthersData& others) const {
    // The line's `type` is passed on as it is, with no lookup in an enumeration.
    auto lines = mapEach(others.others, [](const InvoiceOthersData::OtherData& line) {
        return InvoiceOtherInfo::InvoiceOther{line.id,     line.glCode,       line.invoiceId,
                                              line.description, line.type,    line.amount,
                                              line.isMismatched, line.reasonForMismatch};
    });
    return groupOf<InvoiceOtherInfo>(std::move(lines), others);
}

// A freight line keeps just its GL code and amount; the tax values belong to the group.
InvoiceFreightInfo InvoicesFreightInfoMapper::map(const InvoiceFreightData& freight) const {
    auto lines = mapEach(freight.freights, [](const InvoiceFreightData::FreightData& line) {
        return InvoiceFreightInfo::InvoiceFreight{line.glCode, line.amount};
    });
    return groupOf<InvoiceFreightInfo>(std::move(lines), freight);
}

InvoiceTaxInfo InvoicesTaxInfoMapper::map(const InvoiceDetailsData::TaxInfoData& taxInfo,
                                          const std::optional<std::string>& currencyCode) const {
    // A copy, because the fallback below may fill it while the record stays unchanged.
    std::optional<std::string> name = taxInfo.name;
    // An absent currency code compares unequal to "CAD", so such a block stays without a name. A
    // name that is present is kept, even when it is empty.
    if (!name && currencyCode == "CAD") name = "GST";
    auto items = mapEach(taxInfo.items, [](const InvoiceDetailsData::TaxItemData& item) {
        return InvoiceTaxItem{item.glCode, item.amount.value_or(0)};
    });
    // The total is read from the block, not summed: items of 5 and 7 with no total give 0, not 12.
    return {taxInfo.totalAmount.value_or(0), std::move(name), std::move(items)};
}

InvoiceTaxValidationInfo InvoicesTaxValidationInfoMapper::map(const InvoiceTaxValidationInfoData& info,
                                                              const std::string& mismatchReason) const {
    using Tax = InvoiceTaxValidationInfoData::SalesUseTaxData;
    using Public = InvoiceTaxValidationInfo::SalesUseTax;
    // Entries "s" 10, "U" 4 and "X" 3 give a sales tax of 10 and a use tax of 4; the 3 shows up in
    // the list alone.
    float totalSalesTax = 0;
    float totalUseTax = 0;
    for (const auto& tax : info.salesUseTaxes) {
        if (equalsIgnoringCase(tax.type, "S")) totalSalesTax += tax.totalAmount;
        if (equalsIgnoringCase(tax.type, "U")) totalUseTax += tax.totalAmount;
    }
    // Each tax entry has its own list of jurisdiction parts, so `mapEach` is nested, and both
    // levels keep their order.
    auto taxes = mapEach(info.salesUseTaxes, [](const Tax& tax) {
        auto parts = mapEach(tax.jurisTaxes, [](const Tax::JurisTaxData& part) {
            return Public::JurisTax{part.name, part.type, part.rate, part.amount};
        });
        // The entry's type is not handed on; in the result it can be seen solely through the two
        // totals.
        return Public{tax.id, tax.description, tax.taxableAmount, tax.totalAmount, tax.taxCode, std::move(parts)};
    });
    // The flag is inverted: the record says whether the tax is valid, the public info whether it
    // is mismatched.
    return {std::move(taxes), !info.isTaxValid, mismatchReason, totalSalesTax, totalUseTax};
}

InvoiceUserAction InvoicesUserActionMapper::map(const InvoiceUserActionData& action) const {
    // An action without a user keeps its date; name and id are both absent.
    if (!action.user) return {std::nullopt, std::nullopt, action.actionDate};
    return {action.user->userName, action.user->userId, action.actionDate};
}

InvoiceWorkOrder InvoicesWorkOrderMapper::map(const InvoiceWorkOrderData& workOrder) const {
    // Stays absent when nobody is recorded as caller, which differs from a present action whose
    // user is absent.
    std::optional<InvoiceUserAction> calledBy;
    if (workOrder.calledByUser) calledBy = userActionMapper_.map(*workOrder.calledByUser);
    return {workOrder.id,  workOrder.trackingNumber, workOrder.description, workOrder.completedDate,
            workOrder.nte, workOrder.purchaseOrder,  std::move(calledBy)};
}

}  // namespace qorsdk
