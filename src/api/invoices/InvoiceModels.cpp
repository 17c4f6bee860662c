// Field tables of the invoice list's row and state, the saved filter with its choices, and the
// small results of the information operations.
#include "qorsdk/api/invoices/Invoice.h"
#include "qorsdk/api/invoices/InvoiceAttachment.h"
#include "qorsdk/api/invoices/InvoiceFilterSelectedItemsState.h"
#include "qorsdk/api/invoices/InvoiceUpdateInfo.h"
#include "qorsdk/api/invoices/InvoicesFilter.h"
#include "qorsdk/api/invoices/InvoicesState.h"
#include "qorsdk/api/invoices/SelectedItem.h"

namespace qorsdk {

namespace j = json;
// Describes the invoice list, its saved filter and a few small results to the json layer, and
// compares shared invoices by value. Each jsonRecord() builds its table once in a function-local
// static and returns a reference to it. F takes both the member pointer and the field's text from
// one name, so renaming a member also renames its entry.
#define F(member) j::plain(&T::member, #member)
#define MODEL(Name) "com.velmora.qorsdk.api.features.invoice.model.resposne." Name

// Compares two shared invoices by content. Two null pointers are equal, one null and one invoice
// are not, and two separate objects are equal when Invoice's own operator== says so.
bool valuesEqual(const std::shared_ptr<const Invoice>& a, const std::shared_ptr<const Invoice>& b) noexcept {
    if (a == b) return true;
    // The null tests must stay first: && stops at the first false, so neither pointer is
    // dereferenced unless both are set.
    return a && b && *a == *b;
}

const j::RecordInfo& Invoice::jsonRecord() {
    using T = Invoice;
    static const auto info = j::record<T>(MODEL("Invoice"),
        F(id),
        F(number),
        F(glCode),
        F(status),
        F(createdDate),
        F(trade),
        F(category),
        F(providerName),
        F(workOrder),
        F(totalAmount),
        F(currency),
        F(location),
        F(availableStatusActions),
        F(isAnyMismatch),
        F(checkInOutInfo),
        F(clientRatesInfo),
        F(taxValidationInfo),
        F(lineItems));
    return info;
}

const j::RecordInfo& InvoicesState::jsonRecord() {
    using T = InvoicesState;
    static const auto info =
        j::record<T>(MODEL("InvoicesState"), F(hasNext), F(invoices), F(totalCount), F(totalAmount));
    return info;
}

const j::RecordInfo& SelectedItem::jsonRecord() {
    using T = SelectedItem;
    // Written out in full because this name lies under features.common, which the MODEL prefix
    // cannot produce.
    static const auto info = j::record<T>("com.velmora.qorsdk.api.features.common.model.params.SelectedItem",
                                          F(id), F(value), F(isSelected));
    return info;
}

const j::RecordInfo& InvoiceFilterSelectedItemsStatePart::jsonRecord() {
    using T = InvoiceFilterSelectedItemsStatePart;
    // The C++ struct is flat, but its record name has the nested form with a dot before Part.
    static const auto info = j::record<T>(MODEL("InvoiceFilterSelectedItemsState.Part"), F(items));
    return info;
}

const j::RecordInfo& InvoicesFilter::jsonRecord() {
    using T = InvoicesFilter;
    // The range is held as separate minAmount and maxAmount entries; nothing in this table checks
    // that one is below the other.
    static const auto info = j::record<T>(MODEL("InvoicesFilter"),
        F(id),
        F(isDefault),
        F(name),
        F(monthsAgo),
        F(minAmount),
        F(maxAmount),
        F(sortBy),
        F(statuses),
        F(assignedTo),
        F(districts),
        F(trades),
        F(providers),
        F(categories));
    return info;
}

const j::RecordInfo& InvoiceUpdateInfo::jsonRecord() {
    using T = InvoiceUpdateInfo;
    static const auto info = j::record<T>(MODEL("InvoiceUpdateInfo"), F(defaultGlCode), F(additionalGlCodes));
    return info;
}

const j::RecordInfo& InvoiceAttachment::jsonRecord() {
    using T = InvoiceAttachment;
    static const auto info = j::record<T>(MODEL("InvoiceAttachment"), F(name), F(uri), F(date));
    return info;
}

}  // namespace qorsdk

#undef F
#undef MODEL
