/*
 * Sends status changes for invoices and reads the reasons offered for a rejection. The actions on
 * one invoice differ only in the path ending they hand to patchInvoice, which maps the params to a
 * JSON body and sends it; bulk approval builds its own request because its address carries no
 * invoice id. Every call goes through the shared remote call helpers with the same client and
 * exception mapper.
 */
#include "data/core/remote/invoices/InvoiceUpdateRemoteDataSourceImpl.h"

#include <utility>

#include "data/core/remote/RemoteCall.h"
#include "data/core/remote/models/invoices/InvoiceRejectionReasonListRemote.h"

namespace qorsdk {

InvoiceUpdateRemoteDataSourceImpl::InvoiceUpdateRemoteDataSourceImpl(
    std::shared_ptr<http::HttpClient> client, std::shared_ptr<const HttpExceptionMapper> httpExceptionMapper,
    std::shared_ptr<const InvoicesUrlProviderDelegate> urlProvider, InvoiceUpdateRemoteMapper invoiceUpdateRemoteMapper,
    InvoiceUpdateBulkRemoteMapper invoiceUpdateBulkRemoteMapper,
    InvoiceRejectionReasonRemoteMapper invoiceRejectionReasonRemoteMapper)
    : client_(std::move(client)), httpExceptionMapper_(std::move(httpExceptionMapper)),
      urlProvider_(std::move(urlProvider)), invoiceUpdateRemoteMapper_(invoiceUpdateRemoteMapper),
      invoiceUpdateBulkRemoteMapper_(invoiceUpdateBulkRemoteMapper),
      invoiceRejectionReasonRemoteMapper_(invoiceRejectionReasonRemoteMapper) {}

// The params are taken by value so that the coroutine owns them after the calling wrapper has
// returned. The action is a bare pointer and is not copied on entry, so it must outlive the task,
// as the string literals passed here do. It brings its own leading slash: id 42 with "/Approve"
// ends the address in "/42/Approve".
Task<void> InvoiceUpdateRemoteDataSourceImpl::patchInvoice(InvoiceUpdateParams params, const char* action) {
    http::JsonBody body = http::jsonBody(invoiceUpdateRemoteMapper_.map(params));
    RemoteRequest request{.method = http::HttpMethod::Patch,
                          .url = urlProvider_->provideInvoicesStatus() + "/" + std::to_string(params.invoiceId) + action,
                          .json = true,
                          .body = std::move(body)};
    co_await sendMapped(client_, httpExceptionMapper_, std::move(request));
}

// Like the other one-invoice actions, this is no coroutine itself: it hands back the task of
// patchInvoice, so completion and errors reach the caller directly.
Task<void> InvoiceUpdateRemoteDataSourceImpl::approveInvoice(InvoiceUpdateParams params) {
    return patchInvoice(std::move(params), "/Approve");
}

Task<void> InvoiceUpdateRemoteDataSourceImpl::rejectInvoice(InvoiceUpdateParams params) {
    return patchInvoice(std::move(params), "/Reject");
}

Task<void> InvoiceUpdateRemoteDataSourceImpl::returnInvoice(InvoiceUpdateParams params) {
    return patchInvoice(std::move(params), "/Return");
}

Task<void> InvoiceUpdateRemoteDataSourceImpl::onHoldInvoice(InvoiceUpdateParams params) {
    return patchInvoice(std::move(params), "/OnHold");
}

// The GL code change uses the same status address and the same body mapper as the approvals, so a
// change to either affects it too.
Task<void> InvoiceUpdateRemoteDataSourceImpl::updateGlCode(InvoiceUpdateParams params) {
    return patchInvoice(std::move(params), "/GlCode");
}

// One PATCH carries the whole batch in its body, so there is one outcome for the call and not one
// per invoice.
Task<void> InvoiceUpdateRemoteDataSourceImpl::bulkApproveInvoices(InvoiceUpdateBulkParams params) {
    http::JsonBody body = http::jsonBody(invoiceUpdateBulkRemoteMapper_.map(std::move(params)));
    RemoteRequest request{.method = http::HttpMethod::Patch,
                          .url = urlProvider_->provideInvoicesStatus() + "/Approve",
                          .json = true,
                          .body = std::move(body)};
    co_await sendMapped(client_, httpExceptionMapper_, std::move(request));
}

Task<std::vector<InvoiceRejectionReasonData>> InvoiceUpdateRemoteDataSourceImpl::getInvoiceRejectionReasonList(
    std::int32_t subscriberId) {
    RemoteRequest request{
        .method = http::HttpMethod::Get,
        .url = urlProvider_->provideInvoices() + "/" + std::to_string(subscriberId) + "/InvoiceRejectionReasons"};
    const auto answer = co_await receiveMapped<remote::InvoiceRejectionReasonListRemote>(client_, httpExceptionMapper_,
                                                                                         std::move(request));
    std::vector<InvoiceRejectionReasonData> reasons;
    reasons.reserve(answer.reasonList.size());
    // The mapper is a member read after the await, so this object must stay alive until the task
    // ends. The reasons keep the order of the answer.
    for (const auto& reason : answer.reasonList) reasons.push_back(invoiceRejectionReasonRemoteMapper_.map(reason));
    co_return reasons;
}

}  // namespace qorsdk
