/*
 * Fetches supplementary invoice data (GL codes, attachments, categories, e-mails) from the remote
 * data source. Additional GL codes and attachments are awaited here and converted through one
 * shared template, while the other requests return the data source's task directly.
 */
#include "data/repositories/invoices/InvoicesInfoRepositoryImpl.h"

#include <utility>

namespace qorsdk {

namespace {

// A new list of the same length and order, each element through `mapper`.
template <class Mapper, class Data>
auto mapInvoiceInfoList(const Mapper& mapper, const std::vector<Data>& records) {
    // The element type is whatever the mapper returns for one record. records.front() stands
    // inside decltype and is never evaluated, so an empty list is fine and yields an empty result.
    // A mapper used here must return by value, because a vector cannot hold references.
    std::vector<decltype(mapper.map(records.front()))> models;
    models.reserve(records.size());
    for (const Data& record : records) models.push_back(mapper.map(record));
    return models;
}

}  // namespace

InvoicesInfoRepositoryImpl::InvoicesInfoRepositoryImpl(std::shared_ptr<InvoicesInfoRemoteDataSource> remoteDataSource,
                                                       InvoicesAdditionalGlCodeMapper additionalGlCodeMapper,
                                                       InvoicesAttachmentMapper attachmentMapper)
    : remoteDataSource_(std::move(remoteDataSource)), additionalGlCodeMapper_(additionalGlCodeMapper),
      attachmentMapper_(attachmentMapper) {}

Task<std::vector<InvoiceAdditionalGlCode>> InvoicesInfoRepositoryImpl::getAdditionalGlCodes(std::int32_t invoiceId,
                                                                                            std::string categoryName) {
    // The records are kept in a local for the whole mapping. The mapper is then read through this
    // after the suspension, so the repository must outlive the task; the same holds for
    // getAttachments.
    const auto records = co_await remoteDataSource_->getAdditionalGlCodes(invoiceId, std::move(categoryName));
    co_return mapInvoiceInfoList(additionalGlCodeMapper_, records);
}

Task<std::vector<InvoiceAttachment>> InvoicesInfoRepositoryImpl::getAttachments(std::int32_t invoiceId) {
    const auto records = co_await remoteDataSource_->getAttachments(invoiceId);
    co_return mapInvoiceInfoList(attachmentMapper_, records);
}

// Not a coroutine: the ids are moved into the data source's call at once, and its result and any
// failure reach the caller through that same task.
Task<LinkedMap<std::int32_t, std::string>> InvoicesInfoRepositoryImpl::getCategories(
    std::vector<std::int32_t> invoiceIds) {
    return remoteDataSource_->getCategories(std::move(invoiceIds));
}

Task<std::string> InvoicesInfoRepositoryImpl::getDefaultGlCode(std::int32_t invoiceId, std::string categoryName) {
    return remoteDataSource_->getDefaultGlCode(invoiceId, std::move(categoryName));
}

Task<std::vector<std::string>> InvoicesInfoRepositoryImpl::getEmails(std::int32_t invoiceId) {
    return remoteDataSource_->getEmails(invoiceId);
}

Task<LinkedMap<std::string, std::string>> InvoicesInfoRepositoryImpl::getPredeterminedGlCodes(std::int32_t tradeId) {
    return remoteDataSource_->getPredeterminedGlCodes(tradeId);
}

}  // namespace qorsdk
