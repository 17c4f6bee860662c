// Field tables of an invoice's line items: the envelope, the five groups, their lines and the
// GL-code record.
#include "data/core/remote/models/invoices/InvoiceLineItemsInfoRemote.h"

namespace qorsdk::remote {

namespace j = qorsdk::json;
// Ties the members of the invoice line-item structs to their JSON keys and says for each field
// whether it may be missing or null. A table is built on the first call that asks for it, kept in
// a function-local static and returned by reference, so it stays valid for the rest of the program
// and later calls cost no rebuild. The travel, material, other-charge and freight groups share one
// template, while labour, which has an extra field, spells out its own table.
#define PACKAGE "com.velmora.qorsdk.data.core.remote.models.response.invoices.common."
// Needs a type named T in scope, either an alias or a template parameter. O(subtotal, "SubTotal")
// becomes j::nullableDefaultNull(&T::subtotal, "subtotal", "SubTotal"), so renaming a member also
// changes the name given to the record, while the JSON key stays.
#define O(member, key) j::nullableDefaultNull(&T::member, #member, key)
// Takes the same arguments as O but declares no null default. That the two read alike rests on the
// HTTP client's settings, so keep them apart.
#define N(member, key) j::nullable(&T::member, #member, key)

namespace {

/// The table of a group without a rate-discrepancy flag: its lines, subtotal and GL code.
template <class T, class Line>
const j::RecordInfo& groupTable(const char* serialName, std::optional<std::vector<Line>> T::*items,
                                const char* itemsName) {
    // Each pair of T and Line gets its own static, and both names are used only when it is first
    // built: a second call for the same T with other names would return the first table. The list
    // comes in as a member pointer because its name differs by group, whereas subtotal and
    // approvalCodeGroup must exist in T under exactly these names.
    static const auto info = j::record<T>(serialName,
        j::nullableDefaultNull(items, itemsName, "Items"),
        O(subtotal, "SubTotal"),
        O(approvalCodeGroup, "ApprovalCodeGroup"));
    return info;
}

}  // namespace

const j::RecordInfo& InvoiceApprovalCodeGroupRemote::jsonRecord() {
    using T = InvoiceApprovalCodeGroupRemote;
    // PACKAGE and the literal after it are joined at compile time into one serial name, which
    // works only because the prefix ends in a dot.
    static const auto info =
        j::record<T>(PACKAGE "InvoiceApprovalCodeGroupRemote", O(glCode, "ApprovalCode"), O(amount, "Amount"));
    return info;
}

const j::RecordInfo& InvoiceLaborsRemote::LaborRemote::jsonRecord() {
    using T = InvoiceLaborsRemote::LaborRemote;
    // The fields stand in the order the struct declares them; a new member needs an entry here as
    // well, or the record will not know it.
    static const auto info = j::record<T>(PACKAGE "InvoiceLaborsRemote.LaborRemote",
        j::required(&T::id, "id", "Id"),
        O(skillLevel, "SkillLevel"),
        O(laborType, "LaborType"),
        O(numOfTech, "NumOfTech"),
        O(hourlyRate, "HourlyRate"),
        O(hours, "Hours"),
        O(amount, "Amount"),
        O(isOffShore, "IsOffShore"),
        O(serviceType, "ServiceType"),
        O(cityPerformed, "CityPerformed"),
        O(rateDiscrepancyReason, "RateDiscrepancyReason"),
        O(agreedRate, "AgreedRate"),
        O(approvalCodeGroup, "ApprovalCodeGroup"),
        O(isRateDiscrepancy, "IsRateDiscrepancy"));
    return info;
}

const j::RecordInfo& InvoiceLaborsRemote::jsonRecord() {
    using T = InvoiceLaborsRemote;
    // The flag sits between the subtotal and the GL code, a field groupTable has no place for.
    static const auto info = j::record<T>(PACKAGE "InvoiceLaborsRemote",
        O(labors, "Items"),
        O(subtotal, "SubTotal"),
        O(isRateDiscrepancy, "IsRateDiscrepancy"),
        O(approvalCodeGroup, "ApprovalCodeGroup"));
    return info;
}

const j::RecordInfo& InvoiceTravelsRemote::TravelRemote::jsonRecord() {
    using T = InvoiceTravelsRemote::TravelRemote;
    static const auto info = j::record<T>(PACKAGE "InvoiceTravelsRemote.TravelRemote",
        j::required(&T::id, "id", "Id"),
        O(description, "Description"),
        O(unitType, "UnitType"),
        O(unitPrice, "UnitPrice"),
        O(quantity, "Quantity"),
        O(amount, "Amount"),
        O(isOffShore, "IsOffShore"),
        O(approvalCodeGroup, "ApprovalCodeGroup"),
        O(isRateDiscrepancy, "IsRateDiscrepancy"),
        O(rateDiscrepancyReason, "RateDiscrepancyReason"));
    return info;
}

const j::RecordInfo& InvoiceTravelsRemote::jsonRecord() {
    // Line is deduced from the member pointer, here TravelRemote, so the list and its element type
    // cannot drift apart.
    return groupTable(PACKAGE "InvoiceTravelsRemote", &InvoiceTravelsRemote::travels, "travels");
}

const j::RecordInfo& InvoiceMaterialsRemote::MaterialRemote::jsonRecord() {
    using T = InvoiceMaterialsRemote::MaterialRemote;
    // Four separate discrepancy reasons are kept here: mark-up, rate, part price and price. Their
    // keys differ by a word or less, so check the member against the key when editing.
    static const auto info = j::record<T>(PACKAGE "InvoiceMaterialsRemote.MaterialRemote",
        j::required(&T::id, "id", "Id"),
        O(description, "Description"),
        O(partNum, "PartNum"),
        O(unitType, "UnitType"),
        O(unitPrice, "UnitPrice"),
        O(quantity, "Quantity"),
        O(amount, "Amount"),
        N(markUpPercent, "MarkUpPercent"),
        N(agreedMarkUpPercent, "AgreedMarkUpPercent"),
        N(markUpDiscrepancyReason, "MarkUpDiscrepancyReason"),
        N(partName, "PartName"),
        N(isMarkUpDiscrepancy, "IsMarkUpDiscrepancy"),
        N(agreedPartPrice, "AgreedPartPrice"),
        N(isPartPriceDiscrepancy, "IsPartPriceDiscrepancy"),
        O(approvalCodeGroup, "ApprovalCodeGroup"),
        O(isRateDiscrepancy, "IsRateDiscrepancy"),
        O(rateDiscrepancyReason, "RateDiscrepancyReason"),
        O(partPriceDiscrepancyReason, "PartPriceDiscrepancyReason"),
        O(priceDiscrepancyReason, "PriceDiscrepancyReason"));
    return info;
}

const j::RecordInfo& InvoiceMaterialsRemote::jsonRecord() {
    return groupTable(PACKAGE "InvoiceMaterialsRemote", &InvoiceMaterialsRemote::materials, "materials");
}

const j::RecordInfo& InvoiceOthersRemote::OtherRemote::jsonRecord() {
    using T = InvoiceOthersRemote::OtherRemote;
    // The last two members keep the names used by the sibling lines but read unit-price keys. With
    // "IsRateDiscrepancy" as the key, the flag would stay null for a line that sends
    // "IsUnitPriceDiscrepancy".
    static const auto info = j::record<T>(PACKAGE "InvoiceOthersRemote.OtherRemote",
        j::required(&T::id, "id", "Id"),
        O(invoiceId, "InvoiceId"),
        O(description, "Description"),
        O(type, "Type"),
        O(amount, "Amount"),
        O(approvalCodeGroup, "ApprovalCodeGroup"),
        O(isRateDiscrepancy, "IsUnitPriceDiscrepancy"),
        O(rateDiscrepancyReason, "UnitPriceDiscrepancyReason"));
    return info;
}

const j::RecordInfo& InvoiceOthersRemote::jsonRecord() {
    return groupTable(PACKAGE "InvoiceOthersRemote", &InvoiceOthersRemote::others, "others");
}

const j::RecordInfo& InvoiceFreightsRemote::jsonRecord() {
    return groupTable(PACKAGE "InvoiceFreightsRemote", &InvoiceFreightsRemote::freights, "freights");
}

const j::RecordInfo& InvoiceLineItemsInfoRemote::jsonRecord() {
    using T = InvoiceLineItemsInfoRemote;
    // A group that is present but empty differs from a missing one: {"Labors":{}} gives a labour
    // group whose fields are null, while {} leaves labors itself null.
    static const auto info = j::record<T>(PACKAGE "InvoiceLineItemsInfoRemote",
        O(labors, "Labors"),
        O(materials, "Materials"),
        O(travels, "Travels"),
        O(others, "Others"),
        O(freights, "Freights"));
    return info;
}

#undef N
#undef O
#undef PACKAGE

}  // namespace qorsdk::remote
