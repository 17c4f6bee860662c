/*
 * Answers invoice-info requests by building the repository or use case task first and handing it,
 * still unstarted, to signedIn, which adds the sign-in check and the failure mapping through
 * signedInCall. For a signed-out caller the task is therefore made, but nothing of its body runs.
 */
#include "domain/interactor/InvoicesInfoInteractor.h"

#include <utility>

#include "domain/interactor/SignedInCall.h"

namespace qorsdk {

InvoicesInfoInteractor::InvoicesInfoInteractor(
    std::shared_ptr<InvoicesInfoRepository> invoicesInfoRepository, std::shared_ptr<UserRepository> userRepository,
    std::shared_ptr<const FailureMapper> failureMapper,
    std::shared_ptr<GetInvoiceUpdatingInfoUseCase> getInvoiceUpdatingInfoUseCase)
    : invoicesInfoRepository_(std::move(invoicesInfoRepository)), userRepository_(std::move(userRepository)),
      failureMapper_(std::move(failureMapper)),
      getInvoiceUpdatingInfoUseCase_(std::move(getInvoiceUpdatingInfoUseCase)) {}

// Passes plain pointers, so the returned task does not share ownership of the two collaborators;
// the shared pointers held here have to stay alive until it ends.
template <class T>
Task<T> InvoicesInfoInteractor::signedIn(Task<T> body) const {
    return signedInCall(std::move(body), userRepository_.get(), failureMapper_.get());
}

Task<std::vector<InvoiceAttachment>> InvoicesInfoInteractor::getAttachments(std::int32_t invoiceId) {
    return signedIn(invoicesInfoRepository_->getAttachments(invoiceId));
}

Task<LinkedMap<std::int32_t, std::string>> InvoicesInfoInteractor::getCategories(std::vector<std::int32_t> invoiceIds) {
    return signedIn(invoicesInfoRepository_->getCategories(std::move(invoiceIds)));
}

Task<std::vector<std::string>> InvoicesInfoInteractor::getEmails(std::int32_t invoiceId) {
    return signedIn(invoicesInfoRepository_->getEmails(invoiceId));
}

Task<LinkedMap<std::string, std::string>> InvoicesInfoInteractor::getPredeterminedGlCodes(std::int32_t tradeId) {
    return signedIn(invoicesInfoRepository_->getPredeterminedGlCodes(tradeId));
}

Task<InvoiceUpdateInfo> InvoicesInfoInteractor::getUpdateInfo(std::int32_t invoiceId, std::string categoryName) {
    // Both values travel as one parameter object: id 7 with category Repair becomes {7, Repair}.
    return signedIn(getInvoiceUpdatingInfoUseCase_->invoke({invoiceId, std::move(categoryName)}));
}

}  // namespace qorsdk
