/*
 * Searches invoices by number with the same kind of request that loads the invoice list.
 * invoiceSearchParams fills a fixed body around the number, and searchInvoicesByNumber posts it
 * and maps the rows it gets back.
 */
#include "data/core/remote/invoices/InvoicesSearchRemoteDataSourceImpl.h"

#include <utility>

#include "data/core/remote/RemoteCall.h"
#include "data/core/remote/models/invoices/InvoicesMainRemote.h"

namespace qorsdk {

remote::InvoicesRemoteParams invoiceSearchParams(std::string number) {
    remote::InvoicesRemoteParams params;
    // The search sends a single request and asks for no further page, so matches beyond this limit
    // do not reach the caller.
    params.limit = 10000;
    params.offset = 0;
    params.filter.monthsAgo = 12;
    params.filter.invoiceNumber = std::move(number);
    return params;
}

InvoicesSearchRemoteDataSourceImpl::InvoicesSearchRemoteDataSourceImpl(
    std::shared_ptr<http::HttpClient> client, std::shared_ptr<const HttpExceptionMapper> exceptionMapper,
    std::shared_ptr<InvoicesUrlProviderDelegate> urlProvider, InvoiceRemoteMapper invoiceRemoteMapper)
    : client_(std::move(client)), exceptionMapper_(std::move(exceptionMapper)), urlProvider_(std::move(urlProvider)),
      invoiceRemoteMapper_(std::move(invoiceRemoteMapper)) {}

Task<std::vector<InvoiceData>> InvoicesSearchRemoteDataSourceImpl::searchInvoicesByNumber(std::string number) {
    RemoteRequest request{.method = http::HttpMethod::Post,
                          .url = urlProvider_->provideGetInvoices(),
                          .body = http::jsonBody(invoiceSearchParams(std::move(number)))};
    const auto answer =
        co_await receiveMapped<remote::InvoicesMainRemote>(client_, exceptionMapper_, std::move(request));
    // An answer without rows gives an empty vector and not an error.
    std::vector<InvoiceData> rows;
    rows.reserve(answer.items.size());
    for (const auto& row : answer.items) rows.push_back(invoiceRemoteMapper_.map(row));
    co_return rows;
}

}  // namespace qorsdk
