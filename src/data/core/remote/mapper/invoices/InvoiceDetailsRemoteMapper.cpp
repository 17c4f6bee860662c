/*
 * Maps the details answer of one invoice to the data record, field by field. Small helpers handle
 * the recurring cases: an optional part goes through its component mapper or stays absent, and the
 * tax blocks are rebuilt with their item lists. The first tax block is used twice, once as part of
 * the tax details and once as the source of percent and amount for the line groups. The mapping
 * keeps no state between calls and changes only the record it returns.
 */
#include "data/core/remote/mapper/invoices/InvoiceDetailsRemoteMapper.h"

#include <utility>
#include <vector>

namespace qorsdk {

namespace {

using DetailsRemote = remote::InvoiceDetailsRemote;

/// The mapped value of an optional wire member; absent when it is absent.
template <class Remote, class Mapper>
auto mapDetailsPart(const std::optional<Remote>& value, const Mapper& mapper)
    -> std::optional<decltype(mapper.map(*value))> {
    // Must precede the dereference below. The return type is deduced from the mapper, so a new
    // component mapper needs only a `map` that accepts the wire type.
    if (!value) return std::nullopt;
    return mapper.map(*value);
}

// Absent and empty item lists both come out as an empty vector, so the difference is lost here on
// purpose of a plain list type.
std::vector<InvoiceDetailsData::TaxItemData> detailsTaxItemsOf(
    const std::optional<std::vector<DetailsRemote::TaxItemRemote>>& items) {
    std::vector<InvoiceDetailsData::TaxItemData> out;
    if (items) {
        out.reserve(items->size());
        for (const auto& item : *items) out.push_back({item.glCode, item.amount});
    }
    return out;
}

/// The first block has no name of its own.
InvoiceDetailsData::TaxDetailsData detailsTaxesOf(const DetailsRemote::TaxDetailsRemote& taxes) {
    // The blocks are handled independently: either may be present without the other, and one that
    // is missing leaves its field at its default.
    InvoiceDetailsData::TaxDetailsData out;
    // The two blocks name their total differently on the wire, `totalAmount` here and `amount` in
    // the second, but both land in the same first field of TaxInfoData.
    if (const auto& first = taxes.taxInfo)
        out.taxInfo = InvoiceDetailsData::TaxInfoData{first->totalAmount, std::nullopt, detailsTaxItemsOf(first->taxItems)};
    if (const auto& second = taxes.taxCanadaInfo)
        out.taxCanadaInfo = InvoiceDetailsData::TaxInfoData{second->amount, second->name, detailsTaxItemsOf(second->taxItems)};
    return out;
}

/// One group's tax percent or amount from the first tax block; absent without that block.
std::optional<float> firstBlockTax(const DetailsRemote& remote, std::optional<float> DetailsRemote::TaxInfoRemote::*value) {
    // Both levels are tested in order, because taxDetails may be present without its first block.
    if (!remote.taxDetails || !remote.taxDetails->taxInfo) return std::nullopt;
    // `value` is a pointer to member, so one function serves all the kinds. With
    // &TaxInfoRemote::laborTaxPercent and a block holding 5.0 there, the result is 5.0; a block
    // without that field gives an absent value.
    return (*remote.taxDetails->taxInfo).*value;
}

}  // namespace

// The mappers are copied in. The work order mapper carries its own user action mapper, so passing
// a different userActionMapper here changes openBy and lastAction but not the work order.
InvoiceDetailsRemoteMapper::InvoiceDetailsRemoteMapper(
    InvoicesLabelRemoteMapper labelMapper, InvoicesCurrencyRemoteMapper currencyMapper, InvoicesUserRemoteMapper userMapper,
    InvoicesUserActionRemoteMapper userActionMapper, InvoicesLaborRemoteMapper laborMapper,
    InvoicesMaterialRemoteMapper materialMapper, InvoicesTravelRemoteMapper travelMapper,
    InvoicesOtherRemoteMapper otherMapper, InvoicesFreightRemoteMapper freightMapper,
    InvoicesTaxValidationInfoRemoteMapper taxValidationInfoMapper,
    InvoicesAvailableActionsRemoteMapper availableActionsMapper, InvoicesCategoryRemoteMapper categoryMapper,
    InvoicesLocationRemoteMapper locationMapper, InvoicesTradeRemoteMapper tradeMapper,
    InvoicesWorkOrderRemoteMapper workOrderMapper, InvoicesAdditionalGlCodeRemoteMapper additionalGlCodeMapper)
    : labelMapper_(labelMapper),
      currencyMapper_(currencyMapper),
      userMapper_(userMapper),
      userActionMapper_(userActionMapper),
      laborMapper_(laborMapper),
      materialMapper_(materialMapper),
      travelMapper_(travelMapper),
      otherMapper_(otherMapper),
      freightMapper_(freightMapper),
      taxValidationInfoMapper_(taxValidationInfoMapper),
      availableActionsMapper_(availableActionsMapper),
      categoryMapper_(categoryMapper),
      locationMapper_(locationMapper),
      tradeMapper_(tradeMapper),
      workOrderMapper_(workOrderMapper),
      additionalGlCodeMapper_(additionalGlCodeMapper) {}

InvoiceDetailsData InvoiceDetailsRemoteMapper::map(const remote::InvoiceDetailsRemote& remote) const {
    using Tax = DetailsRemote::TaxInfoRemote;
    // A reference to the optional itself, which may be empty, so it is tested before each real
    // dereference.
    const auto& items = remote.lineItemsInfo;
    // A line group with its kind's taxes of the first block; absent when the group is.
    auto group = [&](auto member, const auto& mapper, auto percent, auto amount) {
        using Data = decltype(mapper.map(*((*items).*member), std::optional<float>(), std::optional<float>()));
        // The decltype above is not evaluated, so its dereferences are harmless when the items are
        // absent. Data is whatever the given mapper returns, which lets one lambda serve five
        // different types.
        std::optional<Data> out;
        // The `&&` order matters: the member can be read only once the line items are known to
        // exist. A group that is present without a first tax block is still mapped, with absent
        // percent and amount.
        if (items && (*items).*member)
            out = mapper.map(*((*items).*member), firstBlockTax(remote, percent), firstBlockTax(remote, amount));
        return out;
    };
    using Items = remote::InvoiceLineItemsInfoRemote;

    InvoiceDetailsData data;
    data.id = remote.id;
    data.number = remote.number;
    // An amount that was not sent becomes 0 and can no longer be told from a real zero.
    data.totalAmount = remote.totalAmount.value_or(0);
    data.subtotalAmount = remote.subtotalAmount.value_or(0);
    data.currency = mapDetailsPart(remote.currency, currencyMapper_);
    // A missing status and a status without a name both give the empty text.
    data.status = remote.status ? remote.status->name.value_or("") : std::string();
    data.projectId = remote.projectId;
    data.description = remote.description.value_or("");
    // A missing list leaves the data record's list empty, the same as an empty one.
    if (remote.additionalGlCodes) {
        data.additionalGlCodes.reserve(remote.additionalGlCodes->size());
        for (const auto& code : *remote.additionalGlCodes) data.additionalGlCodes.push_back(additionalGlCodeMapper_.map(code));
    }
    data.priority = remote.priority.value_or("");
    // A proposal that is present keeps its id as given, while its missing number or amount becomes
    // "" or 0.
    if (const auto& proposal = remote.proposal)
        data.proposal = InvoiceDetailsData::ProposalData{proposal->id, proposal->number.value_or(""),
                                                         proposal->amount.value_or(0)};
    data.openBy = mapDetailsPart(remote.openBy, userActionMapper_);
    data.assigneeUser = mapDetailsPart(remote.assigneeUser, userMapper_);
    data.lastAction = mapDetailsPart(remote.lastAction, userActionMapper_);
    // Tested first because detailsTaxesOf takes the block by reference and needs one to exist.
    if (remote.taxDetails) data.taxDetails = detailsTaxesOf(*remote.taxDetails);
    data.createdDate = remote.createdDate.value_or("");
    data.postedDate = remote.postedDate.value_or("");
    data.glCode = remote.glCode.value_or("");
    data.trade = mapDetailsPart(remote.trade, tradeMapper_);
    data.category = mapDetailsPart(remote.category, categoryMapper_);
    data.location = mapDetailsPart(remote.location, locationMapper_);
    // Stays absent when either the provider or its short name is absent, unlike the status above,
    // which falls back to "".
    data.providerName = remote.provider ? remote.provider->shortName : std::nullopt;
    // Mapped without a presence test, as is the work order below, because these wire members are
    // not optional.
    data.availableActions = availableActionsMapper_.map(remote.availableActions);
    data.label = mapDetailsPart(remote.label, labelMapper_);
    data.taxValidationInfo = mapDetailsPart(remote.taxValidationInfo, taxValidationInfoMapper_);
    data.workOrder = workOrderMapper_.map(remote.workOrder);
    // In these five calls the member, mapper, percent and amount must belong to the same kind. The
    // tax pointers all share one type, so the compiler would accept a percent swapped with an
    // amount, or the tax of another kind.
    data.labors = group(&Items::labors, laborMapper_, &Tax::laborTaxPercent, &Tax::laborTaxAmount);
    data.materials = group(&Items::materials, materialMapper_, &Tax::materialTaxPercent, &Tax::materialTaxAmount);
    data.travels = group(&Items::travels, travelMapper_, &Tax::travelTaxPercent, &Tax::travelTaxAmount);
    data.others = group(&Items::others, otherMapper_, &Tax::otherTaxPercent, &Tax::otherTaxAmount);
    data.freight = group(&Items::freights, freightMapper_, &Tax::freightTaxPercent, &Tax::freightTaxAmount);
    // A missing flag reads as no mismatch.
    data.isAnyMismatch = remote.isAnyMismatch.value_or(false);
    data.isTimeMismatch = remote.isTimeMismatch.value_or(false);
    data.timeMismatchReason = remote.timeMismatchReason.value_or("");
    data.disputeReason = remote.disputeReason.value_or("");
    return data;
}

}  // namespace qorsdk
