/*
 * Converts the nested parts of an invoice and then assembles the whole row from them. The small
 * mappers come first, each turning one wire record into one data record;
 * `InvoiceRemoteMapper::map` at the end calls the ones it holds and puts their results in place.
 * Shared helpers decide how absence is treated: `mapEach` flattens an absent array to an empty
 * one, while `mapPresent` and the local `group` lambda keep an absent record absent. Most records
 * are filled by position, so the order of values in each braced list must follow the member order
 * of the data type.
 */
#include "data/core/remote/mapper/invoices/InvoiceRemoteMapper.h"

#include <vector>

namespace qorsdk {

namespace {

/// The approval code of a line's or group's code group; absent when either is absent.
std::optional<std::string> glCodeOf(const std::optional<remote::InvoiceApprovalCodeGroupRemote>& group) {
    // A group that exists but has no code gives the same result as no group at all, so callers
    // cannot tell the two apart.
    return group ? group->glCode : std::nullopt;
}

/// One result per element of an optional wire array, in order; [] when the array is absent.
template <class Remote, class Fn>
auto mapEach(const std::optional<std::vector<Remote>>& items, Fn fn) {
    // The element type is whatever `fn` returns for one item, so callers never name it. `declval`
    // is only used to ask for that type and is not evaluated.
    std::vector<decltype(fn(std::declval<const Remote&>()))> out;
    if (items) {
        // The final size is known, so one reservation avoids regrowing the vector while elements
        // are added.
        out.reserve(items->size());
        for (const auto& item : *items) out.push_back(fn(item));
    }
    // An absent array and an empty one both end here as an empty vector. A caller that must keep
    // the difference has to test the optional first, as the work order mapper does for its hours.
    return out;
}

/// A line group without fields of its own: its lines, subtotal (0 when absent), the given
/// taxes and the GL code of its code group.
template <class Group, class Lines, class Remote>
Group groupOf(Lines lines, const Remote& remote, std::optional<float> taxPercent, std::optional<float> taxAmount) {
    // Filled by position: `Group` must start with lines, subtotal, tax percent, tax amount and GL
    // code in exactly this order. The lines are moved, so the caller's vector must not be used
    // afterwards.
    return {std::move(lines), remote.subtotal.value_or(0), taxPercent, taxAmount, glCodeOf(remote.approvalCodeGroup)};
}

}  // namespace

// Each of the three values may be missing on the wire, so an id of 0 can also mean that none was
// sent.
InvoiceAdditionalGlCodeData InvoicesAdditionalGlCodeRemoteMapper::map(
    const remote::InvoiceAdditionalGlCodeRemote& remote) const {
    return {remote.id.value_or(0), remote.name.value_or(""), remote.value.value_or("")};
}

InvoiceAvailableActionsData InvoicesAvailableActionsRemoteMapper::map(
    const remote::InvoiceAvailableActionsRemote& remote) const {
    // A permission the service leaves out counts as not granted. The seven values are all flags,
    // so the compiler cannot notice two swapped ones; keep them in the member order of the data
    // type.
    return {remote.canOpen.value_or(false),   remote.canOnHold.value_or(false), remote.canApprove.value_or(false),
            remote.canReject.value_or(false), remote.canPay.value_or(false),    remote.canReturn.value_or(false),
            remote.canChangeGlCode.value_or(false)};
}

InvoiceIdName InvoicesCategoryRemoteMapper::map(const remote::InvoiceCategoryRemote& remote) const {
    // The id is taken as it is, with no default; only the name may be missing.
    return {remote.id, remote.name.value_or("")};
}

// Gives the same result type as the category mapper, so mixing up a trade and a category would
// still compile.
InvoiceIdName InvoicesTradeRemoteMapper::map(const remote::InvoiceTradeRemote& remote) const {
    return {remote.id, remote.name.value_or("")};
}

InvoiceCurrencyData InvoicesCurrencyRemoteMapper::map(const remote::InvoiceCurrencyRemote& remote) const {
    // A missing number of decimal places becomes 0, which then looks the same as a currency that
    // has none.
    return {remote.alphabeticCode.value_or(""), remote.decimalPlaces.value_or(0)};
}

InvoiceLocationData InvoicesLocationRemoteMapper::map(const remote::InvoiceLocationRemote& remote) const {
    // The three texts sit next to each other and are matched by position: store id, short name,
    // city.
    return {remote.id, remote.storeId.value_or(""), remote.shortName.value_or(""), remote.city.value_or("")};
}

InvoiceUserActionData InvoicesUserActionRemoteMapper::map(const remote::InvoiceUserActionRemote& remote) const {
    // The user stays absent when the action names none, whereas a missing date becomes "". An
    // action can therefore have a date without a user, or a user with an empty date.
    std::optional<InvoiceUserData> user;
    if (remote.user) user = InvoiceUserData{remote.user->userId, remote.user->name};
    return {std::move(user), remote.actionDate.value_or("")};
}

// Uses `userActionMapper_` for the caller and `mapEach` for the check-in rows. Both of these parts
// may be absent in the result; the other missing texts and numbers get defaults.
InvoiceWorkOrderData InvoicesWorkOrderRemoteMapper::map(const remote::InvoiceWorkOrderRemote& remote) const {
    std::optional<InvoiceUserActionData> calledBy;
    if (remote.calledByUser) calledBy = userActionMapper_.map(*remote.calledByUser);
    std::optional<std::vector<InvoiceWorkOrderData::CheckInOutHours>> hours;
    // This test keeps "no hours sent" apart from "an empty list of hours". Without it `mapEach`
    // would turn both into an empty vector. With it, an absent array leaves `hours` absent, and an
    // empty array gives a present vector of size 0.
    if (remote.checkInHoursInfo) {
        hours = mapEach(remote.checkInHoursInfo, [](const remote::InvoiceWorkOrderRemote::CheckInHoursInfo& row) {
            // Eleven values matched by position, several of them neighbouring numbers or texts; a
            // change of order in the data type has to be repeated here.
            return InvoiceWorkOrderData::CheckInOutHours{
                row.id, row.totalTime.value_or(0), row.numberOfTechs.value_or(0), row.checkInTime.value_or(""),
                row.checkOutTime.value_or(""), row.workDate.value_or(""), row.hours.value_or(0),
                row.premHours.value_or(0), row.userName.value_or(""), row.lineNumber.value_or(0),
                row.workType.value_or(0)};
        });
    }
    // `calledBy` and `hours` are moved into the result, so they must not be read after this point.
    return {remote.id,
            remote.trackingNumber.value_or(""),
            remote.purchaseOrder.value_or(""),
            remote.completedDate.value_or(""),
            remote.nte.value_or(0),
            remote.description.value_or(""),
            std::move(calledBy),
            std::move(hours)};
}

InvoiceTaxValidationInfoData InvoicesTaxValidationInfoRemoteMapper::map(
    const remote::InvoiceTaxValidationInfoRemote& remote) const {
    using Tax = remote::InvoiceTaxValidationInfoRemote::SalesUseTaxRemote;
    using Data = InvoiceTaxValidationInfoData::SalesUseTaxData;
    // Two levels of lists are converted here: the outer call makes one record per tax, and the
    // inner one fills that tax's list of parts. An absent list at either level becomes empty. A
    // tax with no parts is therefore kept, with its own amounts and an empty list, and a missing
    // validity flag counts as not valid.
    return {remote.isTaxValid.value_or(false), mapEach(remote.salesUseTaxes, [](const Tax& tax) {
                return Data{tax.id,
                            tax.type.value_or(""),
                            tax.description.value_or(""),
                            tax.taxableAmount.value_or(0),
                            tax.totalAmount.value_or(0),
                            mapEach(tax.jurisTaxes,
                                    [](const Tax::JurisTaxRemote& part) {
                                        return Data::JurisTaxData{part.name.value_or(""), part.type.value_or(""),
                                                                  part.rate.value_or(0), part.amount.value_or(0)};
                                    }),
                            tax.taxCode.value_or("")};
            })};
}

// The tax percent and amount come from the caller, because the wire group is not where this mapper
// reads them; they pass through unchanged, absent ones included. The same holds for the four other
// line group mappers below.
InvoiceLaborsData InvoicesLaborRemoteMapper::map(const remote::InvoiceLaborsRemote& remote,
                                                 std::optional<float> taxPercent,
                                                 std::optional<float> taxAmount) const {
    auto lines = mapEach(remote.labors, [](const remote::InvoiceLaborsRemote::LaborRemote& line) {
        // Values without `value_or`, such as the skill level or the agreed rate, are passed on as
        // the wire record holds them, so no default is invented for them here. Counts, rates,
        // hours and amounts do get 0 when missing.
        return InvoiceLaborsData::LaborData{line.id,
                                            line.skillLevel,
                                            line.laborType,
                                            line.numOfTech.value_or(0),
                                            line.hourlyRate.value_or(0),
                                            line.hours.value_or(0),
                                            line.amount.value_or(0),
                                            line.isOffShore,
                                            line.serviceType,
                                            line.cityPerformed,
                                            line.rateDiscrepancyReason,
                                            line.agreedRate,
                                            glCodeOf(line.approvalCodeGroup),
                                            line.isRateDiscrepancy.value_or(false)};
    });
    // Written out instead of using `groupOf`, because a labor group has a discrepancy flag of its
    // own between the tax amount and the GL code. That flag is read from the group and is not
    // derived from the flags of the lines: a flagged line does not set it.
    return {std::move(lines), remote.subtotal.value_or(0), taxPercent, taxAmount,
            remote.isRateDiscrepancy.value_or(false), glCodeOf(remote.approvalCodeGroup)};
}

InvoiceMaterialsData InvoicesMaterialRemoteMapper::map(const remote::InvoiceMaterialsRemote& remote,
                                                       std::optional<float> taxPercent,
                                                       std::optional<float> taxAmount) const {
    auto lines = mapEach(remote.materials, [](const remote::InvoiceMaterialsRemote::MaterialRemote& line) {
        // Nineteen values matched by position. The price, quantity and mark-up numbers stand side
        // by side, as do the discrepancy reasons at the end, so a swap could go unnoticed by the
        // compiler. The mark-up reason is passed on without a default, unlike the three other
        // reasons, which become "" when missing.
        return InvoiceMaterialsData::MaterialData{line.id,
                                                  line.description.value_or(""),
                                                  line.partNum.value_or(""),
                                                  line.unitType,
                                                  line.unitPrice.value_or(0),
                                                  line.quantity.value_or(0),
                                                  line.markUpPercent.value_or(0),
                                                  line.agreedMarkUpPercent.value_or(0),
                                                  line.markUpDiscrepancyReason,
                                                  line.partName,
                                                  line.isMarkUpDiscrepancy.value_or(false),
                                                  line.agreedPartPrice.value_or(0),
                                                  line.isPartPriceDiscrepancy.value_or(false),
                                                  line.amount.value_or(0),
                                                  glCodeOf(line.approvalCodeGroup),
                                                  line.isRateDiscrepancy.value_or(false),
                                                  line.rateDiscrepancyReason.value_or(""),
                                                  line.partPriceDiscrepancyReason.value_or(""),
                                                  line.priceDiscrepancyReason.value_or("")};
    });
    // The subtotal is the one sent with the group. It is not added up from the line amounts, so
    // lines of 10 and 5 without a subtotal give 0, not 15.
    return groupOf<InvoiceMaterialsData>(std::move(lines), remote, taxPercent, taxAmount);
}

InvoiceTravelsData InvoicesTravelRemoteMapper::map(const remote::InvoiceTravelsRemote& remote,
                                                   std::optional<float> taxPercent,
                                                   std::optional<float> taxAmount) const {
    auto lines = mapEach(remote.travels, [](const remote::InvoiceTravelsRemote::TravelRemote& line) {
        // Price, quantity and amount are passed on without a default here, while material lines
        // replace missing ones with 0. Only the discrepancy flag and its reason are defaulted.
        return InvoiceTravelsData::TravelsData{line.id,
                                               line.description,
                                               line.unitType,
                                               line.unitPrice,
                                               line.quantity,
                                               line.amount,
                                               line.isOffShore,
                                               glCodeOf(line.approvalCodeGroup),
                                               line.isRateDiscrepancy.value_or(false),
                                               line.rateDiscrepancyReason.value_or("")};
    });
    return groupOf<InvoiceTravelsData>(std::move(lines), remote, taxPercent, taxAmount);
}

InvoiceOthersData InvoicesOtherRemoteMapper::map(const remote::InvoiceOthersRemote& remote,
                                                 std::optional<float> taxPercent,
                                                 std::optional<float> taxAmount) const {
    // The wire record reads "IsUnitPriceDiscrepancy" and "UnitPriceDiscrepancyReason" into its
    // rate-discrepancy members.
    auto lines = mapEach(remote.others, [](const remote::InvoiceOthersRemote::OtherRemote& line) {
        // A missing invoice id becomes 0; it is not filled in from the row that contains the line.
        return InvoiceOthersData::OtherData{line.id,
                                            line.invoiceId.value_or(0),
                                            line.description.value_or(""),
                                            line.type.value_or(""),
                                            line.amount.value_or(0),
                                            glCodeOf(line.approvalCodeGroup),
                                            line.isRateDiscrepancy.value_or(false),
                                            line.rateDiscrepancyReason.value_or("")};
    });
    return groupOf<InvoiceOthersData>(std::move(lines), remote, taxPercent, taxAmount);
}

InvoiceFreightData InvoicesFreightRemoteMapper::map(const remote::InvoiceFreightsRemote& remote,
                                                    std::optional<float> taxPercent,
                                                    std::optional<float> taxAmount) const {
    // Each freight line arrives in the same wire type as a code group, so its code is read
    // directly and not through `glCodeOf`. A line without a code gets "", while the code of the
    // whole group, set by `groupOf`, stays absent when missing.
    auto lines = mapEach(remote.freights, [](const remote::InvoiceApprovalCodeGroupRemote& item) {
        return InvoiceFreightData::FreightData{item.glCode.value_or(""), item.amount.value_or(0)};
    });
    return groupOf<InvoiceFreightData>(std::move(lines), remote, taxPercent, taxAmount);
}

// Copies each mapper into its member; the arguments are not needed once construction is done.
InvoiceRemoteMapper::InvoiceRemoteMapper(
    InvoicesTaxValidationInfoRemoteMapper taxValidationInfoMapper, InvoicesCurrencyRemoteMapper currencyMapper,
    InvoicesLaborRemoteMapper laborMapper, InvoicesMaterialRemoteMapper materialMapper,
    InvoicesTravelRemoteMapper travelMapper, InvoicesOtherRemoteMapper otherMapper,
    InvoicesFreightRemoteMapper freightMapper, InvoicesAvailableActionsRemoteMapper availableActionsMapper,
    InvoicesCategoryRemoteMapper categoryMapper, InvoicesLocationRemoteMapper locationMapper,
    InvoicesTradeRemoteMapper tradeMapper, InvoicesWorkOrderRemoteMapper workOrderMapper)
    : taxValidationInfoMapper_(taxValidationInfoMapper),
      currencyMapper_(currencyMapper),
      laborMapper_(laborMapper),
      materialMapper_(materialMapper),
      travelMapper_(travelMapper),
      otherMapper_(otherMapper),
      freightMapper_(freightMapper),
      availableActionsMapper_(availableActionsMapper),
      categoryMapper_(categoryMapper),
      locationMapper_(locationMapper),
      tradeMapper_(tradeMapper),
      workOrderMapper_(workOrderMapper) {}

namespace {

/// The mapped value of an optional wire record; absent when it is absent.
template <class Remote, class Fn>
auto mapPresent(const std::optional<Remote>& value, Fn fn) -> std::optional<decltype(fn(*value))> {
    // `fn` runs only for a present value, so it may use its argument without a test. The return
    // type is spelled out because the two return statements have different types, which plain
    // `auto` could not reconcile.
    if (!value) return std::nullopt;
    return fn(*value);
}

}  // namespace

InvoiceData InvoiceRemoteMapper::map(const remote::InvoicesMainRemote::InvoiceRemote& remote) const {
    // A reference to the optional itself, not to its content: it is fine for it to be absent as
    // long as `group` tests it before use.
    const auto& items = remote.lineItemsInfo;
    // Rows carry no group taxes.
    const std::optional<float> noTax;
    // Takes a pointer to a member of the line items record, so one lambda serves all five groups.
    // The dereferences inside `decltype` are never executed; they only name the mapper's result
    // type, so absent line items do no harm there.
    auto group = [&](auto member, const auto& mapper) {
        using Data = decltype(mapper.map(*((*items).*member), noTax, noTax));
        std::optional<Data> out;
        // The order of the two tests matters: the member can be reached only when the line items
        // exist. Line items holding just labors give a present labor group and four absent ones;
        // absent line items give five absent groups.
        if (items && (*items).*member) out = mapper.map(*((*items).*member), noTax, noTax);
        return out;
    };
    using Items = remote::InvoiceLineItemsInfoRemote;
    // Filled by position with 25 values. Trade and category have the same type and stand next to
    // each other, so swapping them would compile. Status, available actions and work order are
    // read without a presence test, so the last two always appear in the result. The provider is
    // reduced to its short name, which is absent both without a provider and without a name.
    return {remote.id,
            remote.number,
            remote.totalAmount.value_or(0),
            remote.subtotalAmount.value_or(0),
            remote.createdDate.value_or(""),
            remote.glCode.value_or(""),
            remote.ratesDetails.value_or(""),
            mapPresent(remote.currency, [&](const auto& v) { return currencyMapper_.map(v); }),
            remote.status.name.value_or(""),
            mapPresent(remote.trade, [&](const auto& v) { return tradeMapper_.map(v); }),
            mapPresent(remote.category, [&](const auto& v) { return categoryMapper_.map(v); }),
            mapPresent(remote.location, [&](const auto& v) { return locationMapper_.map(v); }),
            remote.provider ? remote.provider->shortName : std::nullopt,
            availableActionsMapper_.map(remote.availableActions),
            remote.isAnyMismatch.value_or(false),
            remote.isTimeMismatch.value_or(false),
            remote.timeMismatchReason.value_or(""),
            workOrderMapper_.map(remote.workOrder),
            group(&Items::labors, laborMapper_),
            group(&Items::materials, materialMapper_),
            group(&Items::travels, travelMapper_),
            group(&Items::others, otherMapper_),
            group(&Items::freights, freightMapper_),
            mapPresent(remote.taxValidationInfo, [&](const auto& v) { return taxValidationInfoMapper_.map(v); }),
            remote.disputeReason.value_or("")};
}

}  // namespace qorsdk
