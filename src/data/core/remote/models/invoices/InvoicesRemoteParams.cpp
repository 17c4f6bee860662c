// Field tables of the invoice list request body, its sort and its filter.
#include "qorsdk/api/invoices/InvoicesRemoteParams.h"

namespace qorsdk::remote {

namespace j = qorsdk::json;
// Builds the tables that tie the members of the invoice list request to their JSON keys: one for
// the sort, one for the filter and one for the body that holds both. Each jsonRecord() builds its
// table on the first call and returns that same object afterwards. The macro holds the shared
// record name, and the nested records extend it by literal concatenation, so PACKAGE ".SortBy"
// ends in "InvoicesRemoteParams.SortBy".
#define PACKAGE "com.velmora.qorsdk.data.core.remote.models.params.invoices.InvoicesRemoteParams"

const j::RecordInfo& InvoicesRemoteParams::SortBy::jsonRecord() {
    using T = InvoicesRemoteParams::SortBy;
    static const auto info = j::record<T>(PACKAGE ".SortBy",
        j::required(&T::field, "field", "Field"),
        j::required(&T::direction, "direction", "Direction"));
    return info;
}

const j::RecordInfo& InvoicesRemoteParams::Filter::jsonRecord() {
    using T = InvoicesRemoteParams::Filter;
    // Some keys differ from their members: monthsAgo travels as "DateRange", and the plural
    // trades, categories and providers travel as the singular "Trade", "Category" and "Provider".
    static const auto info = j::record<T>(PACKAGE ".Filter",
        j::required(&T::monthsAgo, "monthsAgo", "DateRange"),
        j::nullable(&T::amountFrom, "amountFrom", "AmountFrom"),
        j::nullable(&T::amountTo, "amountTo", "AmountTo"),
        j::required(&T::status, "status", "Status"),
        j::nullable(&T::assignedToId, "assignedToId", "AssignedToId"),
        j::required(&T::districts, "districts", "Districts"),
        j::required(&T::trades, "trades", "Trade"),
        j::required(&T::categories, "categories", "Category"),
        j::required(&T::providers, "providers", "Provider"),
        j::nullable(&T::invoiceNumber, "invoiceNumber", "InvoiceNumber"));
    return info;
}

const j::RecordInfo& InvoicesRemoteParams::jsonRecord() {
    using T = InvoicesRemoteParams;
    // Only sortBy may be null here; the filter itself is required, even when its own nullable
    // members are null.
    static const auto info = j::record<T>(PACKAGE,
        j::required(&T::limit, "limit", "Limit"),
        j::required(&T::offset, "offset", "Offset"),
        j::nullable(&T::sortBy, "sortBy", "SortBy"),
        j::required(&T::filter, "filter", "Filter"));
    return info;
}

#undef PACKAGE

}  // namespace qorsdk::remote
