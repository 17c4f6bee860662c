/*
 * Builds the field table that ties each InvoiceFilterParams member to its name in the record.
 */
#include "domain/model/invoices/InvoiceFilterParams.h"

namespace qorsdk {

namespace j = json;
#define F(member) j::plain(&T::member, #member)

const j::RecordInfo& InvoiceFilterParams::jsonRecord() {
    using T = InvoiceFilterParams;
    // Built once, on the first call; later calls return a reference to the same table.
    static const auto info = j::record<T>("com.velmora.qorsdk.domain.logic.invoices.model.params.InvoiceFilterParams",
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

}  // namespace qorsdk

#undef F
