#pragma once
// The invoice status actions on the service and the reasons offered for a rejection.
#include <cstdint>
#include <vector>

#include "data/model/invoices/InvoiceRejectionReasonData.h"
#include "domain/model/invoices/InvoiceUpdateBulkParams.h"
#include "domain/model/invoices/InvoiceUpdateParams.h"
#include "qorsdk/core/Task.h"

namespace qorsdk {

/// Every operation sends exactly one request and raises what HttpExceptionMapper makes of any
/// failure of the exchange; the actions complete on any success answer without reading it.
class InvoiceUpdateRemoteDataSource {
public:
    virtual ~InvoiceUpdateRemoteDataSource() = default;

    virtual Task<void> approveInvoice(InvoiceUpdateParams params) = 0;
    /// Sent also for an empty id list.
    virtual Task<void> bulkApproveInvoices(InvoiceUpdateBulkParams params) = 0;
    /// The subscriber's reasons in the service's order, retired ones included.
    virtual Task<std::vector<InvoiceRejectionReasonData>> getInvoiceRejectionReasonList(std::int32_t subscriberId) = 0;
    virtual Task<void> onHoldInvoice(InvoiceUpdateParams params) = 0;
    /// `params.rejectionReasonId` is not sent: the rejection request has no place for it.
    virtual Task<void> rejectInvoice(InvoiceUpdateParams params) = 0;
    virtual Task<void> returnInvoice(InvoiceUpdateParams params) = 0;
    virtual Task<void> updateGlCode(InvoiceUpdateParams params) = 0;
};

}  // namespace qorsdk
