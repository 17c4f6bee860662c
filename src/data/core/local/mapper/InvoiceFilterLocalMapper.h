#pragma once
// Copies a stored invoice filter into its data record, field for field and unchanged.
#include "data/model/invoices/InvoiceFilterData.h"
#include "db/invoice/InvoiceFilterLocal.h"

namespace qorsdk {

class InvoiceFilterLocalMapper {
public:
    InvoiceFilterData mapLocalToData(const InvoiceFilterLocal& row) const {
        return {row.id,       row.isDefault,  row.name,      row.monthsAgo, row.minAmount, row.maxAmount, row.sortBy,
                row.statuses, row.assignedTo, row.districts, row.trades,    row.providers, row.categories};
    }
};

}  // namespace qorsdk
