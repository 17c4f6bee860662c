// Field tables of the invoice details, the five groups of billed lines, the tax blocks, the
// additional GL code and the rejection reason.
#include "qorsdk/api/invoices/InvoiceAdditionalGlCode.h"
#include "qorsdk/api/invoices/InvoiceDetails.h"
#include "qorsdk/api/invoices/InvoiceLineItems.h"
#include "qorsdk/api/invoices/InvoiceRejectionReason.h"
#include "qorsdk/api/invoices/InvoiceTaxInfo.h"
#include "qorsdk/api/invoices/InvoiceTaxItem.h"

namespace qorsdk {

namespace j = json;
// Describes the invoice details and their parts to the json layer, one table per struct. Each
// jsonRecord() names its struct T, hands j::record a dotted record name and one F entry per field,
// keeps the result in a function-local static and returns it by reference. F pairs a member
// pointer with the member's own spelling, so F(id) becomes j::plain(&T::id, "id") and works only
// where T is in scope. A member left out of the list still compiles and is simply absent from the
// table.
#define F(member) j::plain(&T::member, #member)
// The compiler joins adjacent string literals, so Name has to be a literal; a variable would not
// compile here.
#define MODEL(Name) "com.velmora.qorsdk.api.features.invoice.model.resposne." Name
// Goes through MODEL, so a change to that prefix reaches these names too: COMMON("InvoiceTaxItem")
// is the MODEL prefix, then "common.", then "InvoiceTaxItem", all one literal.
#define COMMON(Name) MODEL("common." Name)

const j::RecordInfo& InvoiceDetails::Proposal::jsonRecord() {
    using T = InvoiceDetails::Proposal;
    // A nested struct is written with a dot in its record name where C++ uses ::. Nothing ties the
    // two together, so renaming the struct leaves this text unchanged.
    static const auto info = j::record<T>(MODEL("InvoiceDetails.Proposal"), F(id), F(number), F(amount));
    return info;
}

const j::RecordInfo& InvoiceDetails::jsonRecord() {
    using T = InvoiceDetails;
    // All 18 names in Invoice's table occur among these 29, so renaming a field that both structs
    // share means changing both.
    static const auto info = j::record<T>(MODEL("InvoiceDetails"),
        F(id),
        F(number),
        F(totalAmount),
        F(subtotalAmount),
        F(currency),
        F(status),
        F(projectId),
        F(description),
        F(additionalGlCodes),
        F(priority),
        F(proposal),
        F(openBy),
        F(lastAction),
        F(woAssigneeUser),
        F(createdDate),
        F(glCode),
        F(trade),
        F(category),
        F(location),
        F(providerName),
        F(availableStatusActions),
        F(taxValidationInfo),
        F(workOrder),
        F(isAnyMismatch),
        F(lineItems),
        F(taxInfo),
        F(taxCanadaInfo),
        F(checkInOutInfo),
        F(clientRatesInfo));
    // The table has static storage, so the reference outlives the call and later calls return the
    // same object. C++ runs the initialiser once, even when several threads make the first call
    // together.
    return info;
}

const j::RecordInfo& InvoiceLineItems::jsonRecord() {
    using T = InvoiceLineItems;
    // One entry per group of lines and no totals; amounts and tax percentages sit in the five
    // group tables.
    static const auto info = j::record<T>(COMMON("InvoiceLineItems"),
        F(laborsInfo), F(materialsInfo), F(travelsInfo), F(othersInfo), F(freightsInfo));
    return info;
}

const j::RecordInfo& InvoiceLaborInfo::InvoiceLabor::jsonRecord() {
    using T = InvoiceLaborInfo::InvoiceLabor;
    static const auto info = j::record<T>(COMMON("InvoiceLaborInfo.InvoiceLabor"),
        F(id),
        F(glCode),
        F(skillLevel),
        F(laborType),
        F(numOfTech),
        F(hourlyRate),
        F(hours),
        F(amount),
        F(isOffShore),
        F(serviceType),
        F(cityPerformed),
        F(rateDiscrepancyReason),
        F(agreedRate),
        F(isMismatched));
    return info;
}

const j::RecordInfo& InvoiceLaborInfo::jsonRecord() {
    using T = InvoiceLaborInfo;
    // Labor is the group with extra entries: totalHours and isMismatched come on top of the list,
    // total, tax and glCode that the other four groups also have.
    static const auto info = j::record<T>(COMMON("InvoiceLaborInfo"),
        F(labors),
        F(totalHours),
        F(totalAmount),
        F(taxPercent),
        F(taxAmount),
        F(isMismatched),
        F(glCode));
    return info;
}

const j::RecordInfo& InvoiceMaterialInfo::InvoiceMaterial::jsonRecord() {
    using T = InvoiceMaterialInfo::InvoiceMaterial;
    // Several names here differ by one word. partPriceDiscrepancyReason and priceDiscrepancyReason
    // are separate members, and swapping or merging them would still compile.
    static const auto info = j::record<T>(COMMON("InvoiceMaterialInfo.InvoiceMaterial"),
        F(id),
        F(glCode),
        F(description),
        F(partNum),
        F(unitType),
        F(unitPrice),
        F(quantity),
        F(markUpPercent),
        F(agreedMarkUpPercent),
        F(markUpDiscrepancyReason),
        F(partName),
        F(isMarkUpDiscrepancy),
        F(agreedPartPrice),
        F(isPartPriceDiscrepancy),
        F(amount),
        F(isMismatched),
        F(reasonForMismatch),
        F(partPriceDiscrepancyReason),
        F(priceDiscrepancyReason));
    return info;
}

const j::RecordInfo& InvoiceMaterialInfo::jsonRecord() {
    using T = InvoiceMaterialInfo;
    static const auto info = j::record<T>(COMMON("InvoiceMaterialInfo"),
        F(materials), F(totalAmount), F(taxPercent), F(taxAmount), F(glCode));
    return info;
}

const j::RecordInfo& InvoiceTravelInfo::InvoiceTravel::jsonRecord() {
    using T = InvoiceTravelInfo::InvoiceTravel;
    static const auto info = j::record<T>(COMMON("InvoiceTravelInfo.InvoiceTravel"),
        F(id),
        F(glCode),
        F(description),
        F(unitType),
        F(unitPrice),
        F(quantity),
        F(amount),
        F(isOffShore),
        F(isMismatched),
        F(reasonForMismatch));
    return info;
}

const j::RecordInfo& InvoiceTravelInfo::jsonRecord() {
    using T = InvoiceTravelInfo;
    static const auto info = j::record<T>(COMMON("InvoiceTravelInfo"),
        F(travels), F(totalAmount), F(taxPercent), F(taxAmount), F(glCode));
    return info;
}

const j::RecordInfo& InvoiceOtherInfo::InvoiceOther::jsonRecord() {
    using T = InvoiceOtherInfo::InvoiceOther;
    // The one line table that carries an invoiceId.
    static const auto info = j::record<T>(COMMON("InvoiceOtherInfo.InvoiceOther"),
        F(id),
        F(glCode),
        F(invoiceId),
        F(description),
        F(type),
        F(amount),
        F(isMismatched),
        F(reasonForMismatch));
    return info;
}

const j::RecordInfo& InvoiceOtherInfo::jsonRecord() {
    using T = InvoiceOtherInfo;
    static const auto info = j::record<T>(COMMON("InvoiceOtherInfo"),
        F(others), F(totalAmount), F(taxPercent), F(taxAmount), F(glCode));
    return info;
}

const j::RecordInfo& InvoiceFreightInfo::InvoiceFreight::jsonRecord() {
    using T = InvoiceFreightInfo::InvoiceFreight;
    // Freight lines have no id entry, so two with equal glCode and amount look the same in this
    // table.
    static const auto info = j::record<T>(COMMON("InvoiceFreightInfo.InvoiceFreight"), F(glCode), F(amount));
    return info;
}

const j::RecordInfo& InvoiceFreightInfo::jsonRecord() {
    using T = InvoiceFreightInfo;
    static const auto info = j::record<T>(COMMON("InvoiceFreightInfo"),
        F(freights), F(totalAmount), F(taxPercent), F(taxAmount), F(glCode));
    return info;
}

const j::RecordInfo& InvoiceTaxInfo::jsonRecord() {
    using T = InvoiceTaxInfo;
    static const auto info = j::record<T>(COMMON("InvoiceTaxInfo"), F(totalAmount), F(name), F(taxItems));
    return info;
}

const j::RecordInfo& InvoiceTaxItem::jsonRecord() {
    using T = InvoiceTaxItem;
    // These two names also exist in InvoiceFreight. A method copied from there with its old T
    // would still compile and describe the wrong struct, so check T and the record name together.
    static const auto info = j::record<T>(COMMON("InvoiceTaxItem"), F(glCode), F(amount));
    return info;
}

const j::RecordInfo& InvoiceAdditionalGlCode::jsonRecord() {
    using T = InvoiceAdditionalGlCode;
    static const auto info = j::record<T>(COMMON("InvoiceAdditionalGlCode"), F(id), F(name), F(value));
    return info;
}

const j::RecordInfo& InvoiceRejectionReason::jsonRecord() {
    using T = InvoiceRejectionReason;
    static const auto info = j::record<T>(COMMON("InvoiceRejectionReason"),
        F(id),
        F(subscriberId),
        F(description),
        F(retired),
        F(reasonType),
        F(isCommentRequired));
    return info;
}

}  // namespace qorsdk

#undef F
#undef MODEL
#undef COMMON
