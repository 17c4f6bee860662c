#pragma once
// The invoice list pages and the details of one invoice, from the service.
#include <cstdint>

#include "data/model/invoices/InvoiceDetailsData.h"
#include "data/model/invoices/InvoicesPageData.h"
#include "qorsdk/api/invoices/InvoicesFilter.h"
#include "qorsdk/core/Task.h"

namespace qorsdk {

/// Every failure of an exchange reaches the caller as HttpExceptionMapper maps it; keeps nothing
/// between calls.
class InvoicesRemoteDataSource {
public:
    virtual ~InvoicesRemoteDataSource() = default;

    virtual Task<InvoiceDetailsData> getInvoiceDetails(std::int32_t invoiceId) = 0;
    /// One page of the invoices that `filter` selects: at most `pageSize` rows from `offset` on.
    /// A filter whose sort choice is missing or unknown fails before anything is sent (see
    /// InvoiceParamsRemoteMapper), unmapped.
    virtual Task<InvoicesPageData> getInvoices(InvoicesFilter filter, std::int32_t pageSize, std::int32_t offset) = 0;
};

}  // namespace qorsdk
