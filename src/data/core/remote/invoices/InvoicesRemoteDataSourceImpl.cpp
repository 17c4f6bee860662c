/*
 * Loads one page of the invoice list and the details of a single invoice. getInvoices turns the
 * filter and the paging values into a request body, posts it, and assembles the page from the
 * mapped rows, the totals by currency and the overall count. getInvoiceDetails needs no body and
 * passes its answer through one mapper. Both use their mappers after the await, so the object must
 * outlive the task.
 */
#include "data/core/remote/invoices/InvoicesRemoteDataSourceImpl.h"

#include <string>
#include <utility>

#include "data/core/remote/RemoteCall.h"
#include "data/core/remote/models/invoices/InvoiceDetailsRemote.h"
#include "data/core/remote/models/invoices/InvoicesMainRemote.h"

namespace qorsdk {

InvoicesRemoteDataSourceImpl::InvoicesRemoteDataSourceImpl(
    std::shared_ptr<http::HttpClient> client, std::shared_ptr<const HttpExceptionMapper> httpExceptionMapper,
    std::shared_ptr<const InvoicesUrlProviderDelegate> urlProvider, InvoiceRemoteMapper invoiceRemoteMapper,
    InvoiceParamsRemoteMapper invoiceParamsRemoteMapper, InvoiceDetailsRemoteMapper invoiceDetailsRemoteMapper,
    InvoicesCurrencyRemoteMapper currencyRemoteMapper)
    : client_(std::move(client)),
      httpExceptionMapper_(std::move(httpExceptionMapper)),
      urlProvider_(std::move(urlProvider)),
      invoiceRemoteMapper_(std::move(invoiceRemoteMapper)),
      invoiceParamsRemoteMapper_(invoiceParamsRemoteMapper),
      invoiceDetailsRemoteMapper_(std::move(invoiceDetailsRemoteMapper)),
      currencyRemoteMapper_(currencyRemoteMapper) {}

Task<InvoicesPageData> InvoicesRemoteDataSourceImpl::getInvoices(InvoicesFilter filter, std::int32_t pageSize,
                                                                 std::int32_t offset) {
    // Built before the exchange: a filter that cannot be sent fails as it is, and nothing goes out.
    const remote::InvoicesRemoteParams body = invoiceParamsRemoteMapper_.map(filter, pageSize, offset);
    RemoteRequest request{.method = http::HttpMethod::Post,
                          .url = urlProvider_->provideGetInvoices(),
                          .json = true,
                          .body = http::jsonBody(body)};
    const auto answer =
        co_await receiveMapped<remote::InvoicesMainRemote>(client_, httpExceptionMapper_, std::move(request));

    InvoicesPageData page;
    page.invoices.reserve(answer.items.size());
    // No sorting or filtering happens here: the rows keep the order in which the service sent
    // them.
    for (const auto& row : answer.items) page.invoices.push_back(invoiceRemoteMapper_.map(row));
    for (const auto& total : answer.totalAmount) {
        // The totals' currency is keyed "AlphabeticalCode"; its values map as a row's currency.
        const remote::InvoiceCurrencyRemote currency{total.currency.alphabeticCode, total.currency.decimalPlaces};
        // The mapped currency is the key, so totals in two different currencies stay separate
        // entries and are not added up.
        page.totalAmount.put(currencyRemoteMapper_.map(currency), total.totalSum);
    }
    // Taken from the answer and not counted from the rows, so it can differ from the number of
    // invoices in this page.
    page.totalCount = answer.totalCount;
    co_return page;
}

// The id goes into the address as decimal text without a range check, so zero or a negative id is
// sent like any other.
Task<InvoiceDetailsData> InvoicesRemoteDataSourceImpl::getInvoiceDetails(std::int32_t invoiceId) {
    RemoteRequest request{.method = http::HttpMethod::Get,
                          .url = urlProvider_->provideInvoiceDetails() + "/" + std::to_string(invoiceId) + "/ExtendedInfo",
                          .json = true};
    const auto answer =
        co_await receiveMapped<remote::InvoiceDetailsRemote>(client_, httpExceptionMapper_, std::move(request));
    co_return invoiceDetailsRemoteMapper_.map(answer);
}

}  // namespace qorsdk
