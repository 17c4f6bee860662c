#pragma once
#include <memory>
#include <string>
#include <vector>

#include "data/core/providers/InvoicesUrlProviderDelegate.h"
#include "data/core/remote/errors/HttpExceptionMapper.h"
#include "data/core/remote/mapper/invoices/InvoiceRemoteMapper.h"
#include "data/datasources/remote/invoices/InvoicesSearchRemoteDataSource.h"
#include "qorsdk/api/invoices/InvoicesRemoteParams.h"

namespace qorsdk::http {
class HttpClient;
}

namespace qorsdk {

/// The body of a search: up to 10000 rows from the first, no order, twelve months back, and no
/// criterion but the number, exactly as given.
remote::InvoicesRemoteParams invoiceSearchParams(std::string number);

/// POSTs the search body to the invoice list's address (read at every call) through the remote
/// request frame and maps the answer's rows in order; its totals and count are not used.
class InvoicesSearchRemoteDataSourceImpl final : public InvoicesSearchRemoteDataSource {
public:
    InvoicesSearchRemoteDataSourceImpl(std::shared_ptr<http::HttpClient> client,
                                       std::shared_ptr<const HttpExceptionMapper> exceptionMapper,
                                       std::shared_ptr<InvoicesUrlProviderDelegate> urlProvider,
                                       InvoiceRemoteMapper invoiceRemoteMapper = InvoiceRemoteMapper{});

    Task<std::vector<InvoiceData>> searchInvoicesByNumber(std::string number) override;

private:
    std::shared_ptr<http::HttpClient> client_;
    std::shared_ptr<const HttpExceptionMapper> exceptionMapper_;
    std::shared_ptr<InvoicesUrlProviderDelegate> urlProvider_;
    InvoiceRemoteMapper invoiceRemoteMapper_;
};

}  // namespace qorsdk
