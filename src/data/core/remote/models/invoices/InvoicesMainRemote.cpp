// Field tables of the invoice list page, its rows, totals and their currencies.
#include "data/core/remote/models/invoices/InvoicesMainRemote.h"

namespace qorsdk::remote {

namespace j = qorsdk::json;
// Maps one page of invoices from JSON: the page holds rows and per-currency totals, and each row
// nests further records such as status, work order and line items. Every table is a function-local
// static built on first use. PACKAGE here already names the outer struct and has no trailing dot,
// so nested records append ".Name" and the page itself uses it bare.
#define PACKAGE "com.velmora.qorsdk.data.core.remote.models.response.invoices.InvoicesMainRemote"
#define O(member, key) j::nullableDefaultNull(&T::member, #member, key)

const j::RecordInfo& InvoicesMainRemote::CurrencyRemote::jsonRecord() {
    using T = InvoicesMainRemote::CurrencyRemote;
    // Both fields may be null, so an empty object still passes as the required "Currency" of a
    // total.
    static const auto info = j::record<T>(PACKAGE ".CurrencyRemote",
        O(alphabeticCode, "AlphabeticalCode"),
        O(decimalPlaces, "DecimalCount"));
    return info;
}

const j::RecordInfo& InvoicesMainRemote::InvoiceTotalSumRemote::jsonRecord() {
    using T = InvoicesMainRemote::InvoiceTotalSumRemote;
    // Comparing bits rather than values means 0.0 and -0.0 count as different, while two NaNs with
    // the same bits count as equal.
    static const auto info = j::record<T>(PACKAGE ".InvoiceTotalSumRemote",
        j::rawFloatBits(j::required(&T::totalSum, "totalSum", "TotalSum")),
        j::required(&T::currency, "currency", "Currency"));
    return info;
}

const j::RecordInfo& InvoicesMainRemote::InvoiceRemote::jsonRecord() {
    using T = InvoicesMainRemote::InvoiceRemote;
    // The key here is "Subtotal", whereas the line-item groups use "SubTotal"; keep each spelling
    // as it is.
    static const auto info = j::record<T>(PACKAGE ".InvoiceRemote",
        j::required(&T::id, "id", "Id"),
        j::required(&T::number, "number", "Number"),
        O(totalAmount, "InvoiceTotal"),
        O(subtotalAmount, "Subtotal"),
        O(createdDate, "InvoiceDate"),
        O(glCode, "GlCode"),
        O(ratesDetails, "RatesDetails"),
        O(taxValidationInfo, "TaxValidationInfo"),
        O(currency, "Currency"),
        j::required(&T::status, "status", "Status"),
        O(trade, "Trade"),
        O(category, "Category"),
        O(location, "Location"),
        O(provider, "Provider"),
        j::required(&T::availableActions, "availableActions", "AvailableActions"),
        j::required(&T::workOrder, "workOrder", "WorkOrder"),
        O(isAnyMismatch, "IsAnyMismatch"),
        O(isTimeMismatch, "IsTimeMismatch"),
        O(timeMismatchReason, "TimeMismatchReason"),
        O(disputeReason, "DisputeReason"),
        O(lineItemsInfo, "LineItemsInfo"));
    return info;
}

const j::RecordInfo& InvoicesMainRemote::jsonRecord() {
    using T = InvoicesMainRemote;
    // totalAmount is a list of sums by currency here, unlike the single number of the same name in
    // a row.
    static const auto info = j::record<T>(PACKAGE,
        j::required(&T::items, "items", "Items"),
        j::required(&T::totalAmount, "totalAmount", "ItemsTotalSumList"),
        j::required(&T::totalCount, "totalCount", "TotalRecordsNumber"));
    return info;
}

#undef O
#undef PACKAGE

}  // namespace qorsdk::remote
