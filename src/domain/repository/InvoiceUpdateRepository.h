#pragma once
// The invoice status actions and the reasons a user may give for a rejection.
#include <cstdint>
#include <vector>

#include "domain/model/invoices/InvoiceUpdateBulkParams.h"
#include "domain/model/invoices/InvoiceUpdateParams.h"
#include "qorsdk/api/invoices/InvoiceRejectionReason.h"
#include "qorsdk/core/Task.h"

namespace qorsdk {

/// Each action hands its record to the service unchanged; failures arrive as the data source
/// raised them.
class InvoiceUpdateRepository {
public:
    virtual ~InvoiceUpdateRepository() = default;

    virtual Task<void> approveInvoice(InvoiceUpdateParams params) = 0;
    virtual Task<void> bulkApproveInvoices(InvoiceUpdateBulkParams params) = 0;
    /// In the service's order, retired reasons included.
    virtual Task<std::vector<InvoiceRejectionReason>> getInvoiceRejectionReasonList(std::int32_t subscriberId) = 0;
    virtual Task<void> onHoldInvoice(InvoiceUpdateParams params) = 0;
    virtual Task<void> rejectInvoice(InvoiceUpdateParams params) = 0;
    virtual Task<void> returnInvoice(InvoiceUpdateParams params) = 0;
    virtual Task<void> updateGlCode(InvoiceUpdateParams params) = 0;
};

}  // namespace qorsdk
