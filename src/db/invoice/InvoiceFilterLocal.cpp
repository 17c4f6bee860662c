/*
 * Converts saved filters between table rows and objects, and describes both row types for JSON.
 * Reading and writing go through the same set of list adapters, so what insertFilters encodes is
 * what readColumns later decodes.
 */
#include "db/invoice/InvoiceFilterLocal.h"

#include "data/core/local/adapters/common/CommonAdapters.h"
#include "db/invoice/InvoiceFilterQueries.h"

namespace qorsdk {

namespace j = json;
// The member's name doubles as its JSON key, so renaming a member changes the JSON. Each function
// using the macro must define T first.
#define F(member) j::plain(&T::member, #member)

const j::RecordInfo& InvoiceFilterLocal::jsonRecord() {
    using T = InvoiceFilterLocal;
    static const auto info = j::record<T>("com.velmora.qorsdk.db.invoice.InvoiceFilterLocal", F(id), F(isDefault),
                                          F(name), F(monthsAgo), F(minAmount), F(maxAmount), F(sortBy), F(statuses),
                                          F(assignedTo), F(districts), F(trades), F(providers), F(categories));
    return info;
}

const j::RecordInfo& GetMaxFilterId::jsonRecord() {
    using T = GetMaxFilterId;
    static const auto info = j::record<T>("com.velmora.qorsdk.db.invoice.GetMaxFilterId", F(MAX));
    return info;
}

#undef F

// The adapters are matched by position: three string lists (statuses, assignedTo, districts), then
// three integer lists (trades, providers, categories).
InvoiceFilterQueries::InvoiceFilterQueries(QorSdkDatabase& database)
    : InvoiceFilterQueries(database, InvoiceFilterLocal::Adapter{sharedListStringAdapter(), sharedListStringAdapter(),
                                                                 sharedListStringAdapter(), sharedListIntAdapter(),
                                                                 sharedListIntAdapter(), sharedListIntAdapter()}) {}

InvoiceFilterQueries::InvoiceFilterQueries(QorSdkDatabase& database, InvoiceFilterLocal::Adapter adapter)
    : TableQueries(database), adapter_(std::move(adapter)) {}

// Reads columns 0 to 6 as plain values and 7 to 12 as encoded lists. The order must follow the
// column list of the selects; swapping two text columns would still compile.
InvoiceFilterQueries::Columns InvoiceFilterQueries::readColumns(const Row& row, const InvoiceFilterLocal::Adapter& a) {
    RowCursor c(row);
    // Members of a braced list are evaluated in order, so the cursor walks the columns in turn.
    return Columns{c.int32(),
                   c.flag(),
                   c.text(),
                   c.int32(),
                   c.text(),
                   c.text(),
                   c.text(),
                   a.statusesAdapter->decode(c.text()),
                   a.assignedToAdapter->decode(c.text()),
                   a.districtsAdapter->decode(c.text()),
                   a.tradesAdapter->decode(c.text()),
                   a.providersAdapter->decode(c.text()),
                   a.categoriesAdapter->decode(c.text())};
}

// Binds thirteen values in the order of the column list in kInsertFilters, where only the position
// ties a value to its column.
void InvoiceFilterQueries::insertFilters(const InvoiceFilterLocal& r) const {
    execute(kInsertFilters, r.id, r.isDefault, r.name, r.monthsAgo, r.minAmount, r.maxAmount, r.sortBy,
            adapter_.statusesAdapter->encode(r.statuses), adapter_.assignedToAdapter->encode(r.assignedTo),
            adapter_.districtsAdapter->encode(r.districts), adapter_.tradesAdapter->encode(r.trades),
            adapter_.providersAdapter->encode(r.providers), adapter_.categoriesAdapter->encode(r.categories));
}

}  // namespace qorsdk
