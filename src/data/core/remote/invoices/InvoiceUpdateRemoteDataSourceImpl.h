#pragma once
// The invoice status actions over the shared client: PATCH requests with a JSON body under
// the invoices address, and the GET of a subscriber's rejection reasons.
#include <memory>
#include <string>

#include "data/core/providers/InvoicesUrlProviderDelegate.h"
#include "data/core/remote/errors/HttpExceptionMapper.h"
#include "data/core/remote/mapper/invoices/InvoiceRejectionReasonRemoteMapper.h"
#include "data/datasources/remote/invoices/InvoiceUpdateRemoteDataSource.h"
#include "data/mapper/invoices/params/InvoiceUpdateBulkRemoteMapper.h"
#include "data/mapper/invoices/params/InvoiceUpdateRemoteMapper.h"
#include "qorsdk/http/HttpClient.h"

namespace qorsdk {

/// Keeps no state. Addresses are read from the delegate at every call: the actions under
/// `provideInvoicesStatus()`, the reasons under `provideInvoices()`.
class InvoiceUpdateRemoteDataSourceImpl final : public InvoiceUpdateRemoteDataSource {
public:
    InvoiceUpdateRemoteDataSourceImpl(std::shared_ptr<http::HttpClient> client,
                                      std::shared_ptr<const HttpExceptionMapper> httpExceptionMapper,
                                      std::shared_ptr<const InvoicesUrlProviderDelegate> urlProvider,
                                      InvoiceUpdateRemoteMapper invoiceUpdateRemoteMapper = {},
                                      InvoiceUpdateBulkRemoteMapper invoiceUpdateBulkRemoteMapper = {},
                                      InvoiceRejectionReasonRemoteMapper invoiceRejectionReasonRemoteMapper = {});

    Task<void> approveInvoice(InvoiceUpdateParams params) override;
    Task<void> bulkApproveInvoices(InvoiceUpdateBulkParams params) override;
    Task<std::vector<InvoiceRejectionReasonData>> getInvoiceRejectionReasonList(std::int32_t subscriberId) override;
    Task<void> onHoldInvoice(InvoiceUpdateParams params) override;
    Task<void> rejectInvoice(InvoiceUpdateParams params) override;
    Task<void> returnInvoice(InvoiceUpdateParams params) override;
    Task<void> updateGlCode(InvoiceUpdateParams params) override;

private:
    /// PATCHes the body of `params` to the invoice's address ending in `action`.
    Task<void> patchInvoice(InvoiceUpdateParams params, const char* action);

    std::shared_ptr<http::HttpClient> client_;
    std::shared_ptr<const HttpExceptionMapper> httpExceptionMapper_;
    std::shared_ptr<const InvoicesUrlProviderDelegate> urlProvider_;
    InvoiceUpdateRemoteMapper invoiceUpdateRemoteMapper_;
    InvoiceUpdateBulkRemoteMapper invoiceUpdateBulkRemoteMapper_;
    InvoiceRejectionReasonRemoteMapper invoiceRejectionReasonRemoteMapper_;
};

}  // namespace qorsdk
