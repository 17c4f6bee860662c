// The facades of the invoice list, the invoice look-ups and the search by number.
#include "qorsdk/adapters/QorInvoicesInfoIntercator.h"
#include "qorsdk/adapters/QorInvoicesInteractor.h"
#include "qorsdk/adapters/QorInvoicesSearchIntercator.h"
#include "qorsdk/core/Wrappers.h"

namespace qorsdk {

void QorInvoicesInteractor::getInvoices(InvoiceLoadCommand command, QoCallback<InvoicesState> callback) {
    // Copying feature_ into the closure, instead of capturing this, means the closure does not
    // touch the facade object when it runs. The method itself returns nothing, so the outcome can
    // only reach the caller through the callback handed to wrapResult.
    wrapResult(scope_, std::move(callback), [feature = feature_, command] { return feature->getInvoices(command); });
}

void QorInvoicesInteractor::getInvoiceDetails(std::int32_t invoiceId, QoCallback<InvoiceDetails> callback) {
    wrapResult(scope_, std::move(callback),
               [feature = feature_, invoiceId] { return feature->getInvoiceDetails(invoiceId); });
}

void QorInvoicesInfoIntercator::getEmails(std::int32_t invoiceId, QoCallback<std::vector<std::string>> callback) {
    wrapResult(scope_, std::move(callback), [feature = feature_, invoiceId] { return feature->getEmails(invoiceId); });
}

void QorInvoicesInfoIntercator::getAttachments(std::int32_t invoiceId,
                                               QoCallback<std::vector<InvoiceAttachment>> callback) {
    // The callback's type fixes what the feature call has to deliver, here a vector of
    // attachments, so a change of the feature's result type has to be carried through to this
    // signature.
    wrapResult(scope_, std::move(callback),
               [feature = feature_, invoiceId] { return feature->getAttachments(invoiceId); });
}

void QorInvoicesInfoIntercator::getPredeterminedGlCodes(std::int32_t tradeId,
                                                        QoCallback<LinkedMap<std::string, std::string>> callback) {
    wrapResult(scope_, std::move(callback),
               [feature = feature_, tradeId] { return feature->getPredeterminedGlCodes(tradeId); });
}

void QorInvoicesInfoIntercator::getCategories(std::vector<std::int32_t> invoiceIds,
                                              QoCallback<LinkedMap<std::int32_t, std::string>> callback) {
    // The vector is moved into the closure because the parameter ends with this call, while the
    // closure may run later. Inside the closure it is a const member, so the feature call can read
    // it but not empty it.
    wrapResult(scope_, std::move(callback), [feature = feature_, invoiceIds = std::move(invoiceIds)] {
        return feature->getCategories(invoiceIds);
    });
}

void QorInvoicesInfoIntercator::getUpdateInfo(std::int32_t invoiceId, std::string categoryName,
                                              QoCallback<InvoiceUpdateInfo> callback) {
    // Only categoryName is worth moving; the id is a plain number and is captured by copy.
    wrapResult(scope_, std::move(callback), [feature = feature_, invoiceId, categoryName = std::move(categoryName)] {
        return feature->getUpdateInfo(invoiceId, categoryName);
    });
}

void QorInvoicesSearchIntercator::searchByNumber(std::string number, QoCallback<std::vector<Invoice>> callback) {
    // The number stays text all the way and is not parsed or trimmed here, so "0042" reaches the
    // feature as "0042", with its leading zeros.
    wrapResult(scope_, std::move(callback),
               [feature = feature_, number = std::move(number)] { return feature->searchByNumber(number); });
}

}  // namespace qorsdk
