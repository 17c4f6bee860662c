#pragma once
#include <memory>

#include "data/core/providers/InvoicesUrlProviderDelegate.h"
#include "data/core/remote/errors/HttpExceptionMapper.h"
#include "data/core/remote/mapper/invoices/InvoiceDetailsRemoteMapper.h"
#include "data/core/remote/mapper/invoices/InvoiceParamsRemoteMapper.h"
#include "data/core/remote/mapper/invoices/InvoiceRemoteMapper.h"
#include "data/datasources/remote/invoices/InvoicesRemoteDataSource.h"
#include "qorsdk/http/HttpClient.h"

namespace qorsdk {

/// The invoice list and details over the shared HTTP client. Reads the address anew at every
/// call and sends one request; holds nothing but its collaborators.
class InvoicesRemoteDataSourceImpl final : public InvoicesRemoteDataSource {
public:
    InvoicesRemoteDataSourceImpl(std::shared_ptr<http::HttpClient> client,
                                 std::shared_ptr<const HttpExceptionMapper> httpExceptionMapper,
                                 std::shared_ptr<const InvoicesUrlProviderDelegate> urlProvider,
                                 InvoiceRemoteMapper invoiceRemoteMapper = InvoiceRemoteMapper{},
                                 InvoiceParamsRemoteMapper invoiceParamsRemoteMapper = {},
                                 InvoiceDetailsRemoteMapper invoiceDetailsRemoteMapper = InvoiceDetailsRemoteMapper{},
                                 InvoicesCurrencyRemoteMapper currencyRemoteMapper = {});

    /// GET <invoices address>/<id>/ExtendedInfo, declared as JSON, without a body.
    Task<InvoiceDetailsData> getInvoiceDetails(std::int32_t invoiceId) override;
    /// POST of the list body to the list address. Totals naming one currency twice keep the
    /// later total.
    Task<InvoicesPageData> getInvoices(InvoicesFilter filter, std::int32_t pageSize, std::int32_t offset) override;

private:
    std::shared_ptr<http::HttpClient> client_;
    std::shared_ptr<const HttpExceptionMapper> httpExceptionMapper_;
    std::shared_ptr<const InvoicesUrlProviderDelegate> urlProvider_;
    InvoiceRemoteMapper invoiceRemoteMapper_;
    InvoiceParamsRemoteMapper invoiceParamsRemoteMapper_;
    InvoiceDetailsRemoteMapper invoiceDetailsRemoteMapper_;
    InvoicesCurrencyRemoteMapper currencyRemoteMapper_;
};

}  // namespace qorsdk
