/*
 * Passes the invoice actions (approve, bulk approve, hold, reject, return, GL code update) to the
 * remote data source and turns the rejection reasons it delivers into domain models. The actions
 * are plain functions that move their parameters into the data source's call and return its task.
 * The reason list is a coroutine of its own, because its result has to be awaited before it can be
 * mapped.
 */
#include "data/repositories/invoices/InvoiceUpdateRepositoryImpl.h"

#include <utility>

namespace qorsdk {

InvoiceUpdateRepositoryImpl::InvoiceUpdateRepositoryImpl(
    std::shared_ptr<InvoiceUpdateRemoteDataSource> invoiceUpdateRemoteDataSource,
    InvoiceRejectionReasonMapper invoiceRejectionReasonMapper)
    : remote_(std::move(invoiceUpdateRemoteDataSource)), invoiceRejectionReasonMapper_(invoiceRejectionReasonMapper) {}

// The data source's tasks are handed on as they are: made here, started by the caller.

Task<void> InvoiceUpdateRepositoryImpl::approveInvoice(InvoiceUpdateParams params) {
    return remote_->approveInvoice(std::move(params));
}

Task<void> InvoiceUpdateRepositoryImpl::bulkApproveInvoices(InvoiceUpdateBulkParams params) {
    return remote_->bulkApproveInvoices(std::move(params));
}

Task<void> InvoiceUpdateRepositoryImpl::onHoldInvoice(InvoiceUpdateParams params) {
    return remote_->onHoldInvoice(std::move(params));
}

Task<void> InvoiceUpdateRepositoryImpl::rejectInvoice(InvoiceUpdateParams params) {
    return remote_->rejectInvoice(std::move(params));
}

Task<void> InvoiceUpdateRepositoryImpl::returnInvoice(InvoiceUpdateParams params) {
    return remote_->returnInvoice(std::move(params));
}

Task<void> InvoiceUpdateRepositoryImpl::updateGlCode(InvoiceUpdateParams params) {
    return remote_->updateGlCode(std::move(params));
}

Task<std::vector<InvoiceRejectionReason>> InvoiceUpdateRepositoryImpl::getInvoiceRejectionReasonList(
    std::int32_t subscriberId) {
    // The coroutine reaches remote_ and the mapper through this, and the mapper only after the
    // suspension, so the repository must stay alive until the task has finished. An empty answer
    // gives an empty list.
    const std::vector<InvoiceRejectionReasonData> data = co_await remote_->getInvoiceRejectionReasonList(subscriberId);
    std::vector<InvoiceRejectionReason> reasons;
    reasons.reserve(data.size());
    for (const InvoiceRejectionReasonData& reason : data) reasons.push_back(invoiceRejectionReasonMapper_.map(reason));
    co_return reasons;
}

}  // namespace qorsdk
