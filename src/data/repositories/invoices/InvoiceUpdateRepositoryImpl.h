#pragma once
#include <memory>

#include "data/datasources/remote/invoices/InvoiceUpdateRemoteDataSource.h"
#include "data/mapper/invoices/response/InvoiceRejectionReasonMapper.h"
#include "domain/repository/InvoiceUpdateRepository.h"

namespace qorsdk {

/// Keeps no state and catches nothing: the six actions are the data source's own calls, and
/// the reasons are mapped one by one in the service's order.
class InvoiceUpdateRepositoryImpl final : public InvoiceUpdateRepository {
public:
    explicit InvoiceUpdateRepositoryImpl(std::shared_ptr<InvoiceUpdateRemoteDataSource> invoiceUpdateRemoteDataSource,
                                         InvoiceRejectionReasonMapper invoiceRejectionReasonMapper = {});

    Task<void> approveInvoice(InvoiceUpdateParams params) override;
    Task<void> bulkApproveInvoices(InvoiceUpdateBulkParams params) override;
    Task<std::vector<InvoiceRejectionReason>> getInvoiceRejectionReasonList(std::int32_t subscriberId) override;
    Task<void> onHoldInvoice(InvoiceUpdateParams params) override;
    Task<void> rejectInvoice(InvoiceUpdateParams params) override;
    Task<void> returnInvoice(InvoiceUpdateParams params) override;
    Task<void> updateGlCode(InvoiceUpdateParams params) override;

private:
    std::shared_ptr<InvoiceUpdateRemoteDataSource> remote_;
    InvoiceRejectionReasonMapper invoiceRejectionReasonMapper_;
};

}  // namespace qorsdk
