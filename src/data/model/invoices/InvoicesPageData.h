#pragma once
// One page of the invoice list as the list data source returns it.
#include <cstdint>
#include <vector>

#include "data/model/invoices/InvoiceCurrencyData.h"
#include "data/model/invoices/InvoiceData.h"
#include "qorsdk/core/LinkedMap.h"
#include "qorsdk/json/Record.h"

namespace qorsdk {

struct InvoicesPageData {
    std::vector<InvoiceData> invoices{};  // in the service's order
    /// The total of all matching invoices per currency, in the service's order; a code with
    /// different decimal places is another currency.
    LinkedMap<InvoiceCurrencyData, float> totalAmount{};
    std::int32_t totalCount = 0;  // all invoices that match the filter
    QORSDK_RECORD(InvoicesPageData)
};

}  // namespace qorsdk
