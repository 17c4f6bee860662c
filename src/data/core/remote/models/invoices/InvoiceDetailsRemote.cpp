// Field tables of the invoice details, its proposal and its tax blocks.
#include "data/core/remote/models/invoices/InvoiceDetailsRemote.h"

namespace qorsdk::remote {

namespace j = qorsdk::json;
// Holds the complete name of the outer record without a trailing dot. The nested tables therefore
// begin their part with a dot, as in ".TaxItemRemote", and the outer table passes PACKAGE alone.
#define PACKAGE "com.velmora.qorsdk.data.core.remote.models.response.invoices.InvoiceDetailsRemote"
// Yields nullable entries only; required members are written out with j::required.
#define O(member, key) j::nullableDefaultNull(&T::member, #member, key)

const j::RecordInfo& InvoiceDetailsRemote::TaxItemRemote::jsonRecord() {
    using T = InvoiceDetailsRemote::TaxItemRemote;
    // Both tax blocks use this element for their "Items". Its glCode comes from "ApprovalCode",
    // whereas the invoice's own glCode comes from "GlCode".
    static const auto info =
        j::record<T>(PACKAGE ".TaxItemRemote", O(glCode, "ApprovalCode"), O(amount, "Amount"));
    return info;
}

const j::RecordInfo& InvoiceDetailsRemote::TaxInfoRemote::jsonRecord() {
    using T = InvoiceDetailsRemote::TaxInfoRemote;
    // The total is read from "Amount" and is not summed from the five groups, so it can be present
    // while the group amounts are null, or differ from their sum.
    static const auto info = j::record<T>(PACKAGE ".TaxInfoRemote",
        O(totalAmount, "Amount"),
        O(laborTaxPercent, "LaborTaxPercent"),
        O(laborTaxAmount, "LaborTaxAmount"),
        O(materialTaxPercent, "MaterialTaxPercent"),
        O(materialTaxAmount, "MaterialTaxAmount"),
        O(travelTaxPercent, "TravelTaxPercent"),
        O(travelTaxAmount, "TravelTaxAmount"),
        O(freightTaxPercent, "FreightTaxPercent"),
        O(freightTaxAmount, "FreightTaxAmount"),
        O(otherTaxPercent, "OtherTaxPercent"),
        O(otherTaxAmount, "OtherTaxAmount"),
        O(taxItems, "Items"));
    return info;
}

const j::RecordInfo& InvoiceDetailsRemote::TaxCanadaInfoRemote::jsonRecord() {
    using T = InvoiceDetailsRemote::TaxCanadaInfoRemote;
    // The amount and name keys carry the prefix "Tax2", but the list key is plain "Items", as in
    // the first block.
    static const auto info = j::record<T>(PACKAGE ".TaxCanadaInfoRemote",
        O(amount, "Tax2Amount"),
        O(name, "Tax2Name"),
        O(taxItems, "Items"));
    return info;
}

const j::RecordInfo& InvoiceDetailsRemote::TaxDetailsRemote::jsonRecord() {
    using T = InvoiceDetailsRemote::TaxDetailsRemote;
    // Either block may be null without the other, so each needs its own check before use.
    static const auto info =
        j::record<T>(PACKAGE ".TaxDetailsRemote", O(taxInfo, "Tax1Details"), O(taxCanadaInfo, "Tax2Details"));
    return info;
}

const j::RecordInfo& InvoiceDetailsRemote::ProposalRemote::jsonRecord() {
    using T = InvoiceDetailsRemote::ProposalRemote;
    // The id is required only once a proposal is present: the invoice may leave out "Proposal",
    // but a proposal object must contain "Id".
    static const auto info = j::record<T>(PACKAGE ".ProposalRemote",
        j::required(&T::id, "id", "Id"),
        O(number, "Number"),
        O(amount, "Amount"));
    return info;
}

const j::RecordInfo& InvoiceDetailsRemote::jsonRecord() {
    using T = InvoiceDetailsRemote;
    // Four entries are required: id, number, available actions and work order. The {} initialisers
    // in the header do not make the last two optional, because the wrapper chosen here decides
    // that. Embedded records are read through their own jsonRecord tables, so their keys are
    // changed there. Some members cannot be guessed from their keys: createdDate comes from
    // "InvoiceDate", and assigneeUser from "WoAssigneeUser", which sits on the invoice itself and
    // not inside "WorkOrder".
    static const auto info = j::record<T>(PACKAGE,
        j::required(&T::id, "id", "Id"),
        j::required(&T::number, "number", "Number"),
        O(totalAmount, "InvoiceTotal"),
        O(subtotalAmount, "Subtotal"),
        O(currency, "Currency"),
        O(status, "Status"),
        O(projectId, "ProjectId"),
        O(description, "InvoiceDescription"),
        O(additionalGlCodes, "AdditionalApprovalCodeList"),
        O(priority, "Priority"),
        O(proposal, "Proposal"),
        O(openBy, "OpenBy"),
        O(assigneeUser, "WoAssigneeUser"),
        O(lastAction, "LastAction"),
        O(taxDetails, "TaxDetails"),
        O(createdDate, "InvoiceDate"),
        O(postedDate, "PostedDate"),
        O(glCode, "GlCode"),
        O(trade, "Trade"),
        O(category, "Category"),
        O(location, "Location"),
        O(provider, "Provider"),
        j::required(&T::availableActions, "availableActions", "AvailableActions"),
        O(label, "Label"),
        O(taxValidationInfo, "TaxValidationInfo"),
        j::required(&T::workOrder, "workOrder", "WorkOrder"),
        O(isAnyMismatch, "IsAnyMismatch"),
        O(isTimeMismatch, "IsTimeMismatch"),
        O(timeMismatchReason, "TimeMismatchReason"),
        O(disputeReason, "DisputeReason"),
        O(lineItemsInfo, "LineItemsInfo"));
    return info;
}

#undef O
#undef PACKAGE

}  // namespace qorsdk::remote
