/*
 * Sends invoice decisions and GL code changes to the repository on behalf of a signed-in user. The
 * public methods are plain functions, not coroutines: each one packs its arguments and makes the
 * repository's task right at the call, then wraps that task with `signedIn`. The work itself
 * starts when the caller awaits the returned task and the sign-in check has passed. Approval,
 * return, hold, rejection and the GL code update share one record builder, while bulk approval
 * fills a record of its own.
 */
#include "domain/interactor/InvoiceUpdateInteractor.h"

#include <utility>

#include "domain/interactor/SignedInCall.h"

namespace qorsdk {

namespace {

/// The record of approval, return and hold: no flag, no addresses, no reason.
InvoiceUpdateParams invoiceActionParams(std::int32_t invoiceId, std::string glCode,
                                        std::optional<std::vector<InvoiceAdditionalGlCode>> additionalGlCodes,
                                        std::string comment, std::string categoryName) {
    // Fields not named here keep the defaults of the record. Designated initializers must follow
    // the order in which the fields are declared, so a new one has to be put in at its declared
    // place.
    return InvoiceUpdateParams{.invoiceId = invoiceId,
                               .categoryName = std::move(categoryName),
                               .glCode = std::move(glCode),
                               .additionalGlCodes = std::move(additionalGlCodes),
                               .comment = std::move(comment)};
}

}  // namespace

InvoiceUpdateInteractor::InvoiceUpdateInteractor(std::shared_ptr<InvoiceUpdateRepository> invoiceUpdateRepository,
                                                 std::shared_ptr<const FailureMapper> failureMapper,
                                                 std::shared_ptr<UserRepository> userRepository)
    : repository_(std::move(invoiceUpdateRepository)), failureMapper_(std::move(failureMapper)),
      userRepository_(std::move(userRepository)) {}

// `T` is deduced from the task handed in: void for the updates, the list of reasons for the
// rejection lookup.
template <class T>
Task<T> InvoiceUpdateInteractor::signedIn(Task<T> call) {
    // Raw pointers go into the call, so the returned task takes no share in the user repository or
    // the mapper; the members of this object are what keeps both alive while it runs.
    return signedInCall(std::move(call), userRepository_.get(), failureMapper_.get());
}

Task<void> InvoiceUpdateInteractor::approveInvoice(std::int32_t invoiceId, std::string glCode,
                                                   std::optional<std::vector<InvoiceAdditionalGlCode>> additionalGlCodes,
                                                   std::string comment, std::string categoryName) {
    // The strings and the code list are moved into the record before the sign-in check runs, so a
    // refused call has used up its arguments too.
    return signedIn(repository_->approveInvoice(invoiceActionParams(
        invoiceId, std::move(glCode), std::move(additionalGlCodes), std::move(comment), std::move(categoryName))));
}

Task<void> InvoiceUpdateInteractor::returnInvoice(std::int32_t invoiceId, std::string glCode,
                                                  std::optional<std::vector<InvoiceAdditionalGlCode>> additionalGlCodes,
                                                  std::string comment, std::string categoryName) {
    return signedIn(repository_->returnInvoice(invoiceActionParams(
        invoiceId, std::move(glCode), std::move(additionalGlCodes), std::move(comment), std::move(categoryName))));
}

Task<void> InvoiceUpdateInteractor::onHoldInvoice(std::int32_t invoiceId, std::string glCode,
                                                  std::optional<std::vector<InvoiceAdditionalGlCode>> additionalGlCodes,
                                                  std::string comment, std::string categoryName) {
    return signedIn(repository_->onHoldInvoice(invoiceActionParams(
        invoiceId, std::move(glCode), std::move(additionalGlCodes), std::move(comment), std::move(categoryName))));
}

Task<void> InvoiceUpdateInteractor::rejectInvoice(std::int32_t invoiceId, bool isNotifyProvider,
                                                  std::vector<std::string> additionalEmails, std::string glCode,
                                                  std::optional<std::vector<InvoiceAdditionalGlCode>> additionalGlCodes,
                                                  std::string comment, std::string categoryName,
                                                  std::optional<std::int32_t> rejectionReasonId) {
    // Starts from the shared record and then fills in the three fields that only a rejection
    // carries.
    InvoiceUpdateParams params = invoiceActionParams(invoiceId, std::move(glCode), std::move(additionalGlCodes),
                                                     std::move(comment), std::move(categoryName));
    params.isNotifyProvider = isNotifyProvider;
    params.additionalEmails = std::move(additionalEmails);
    // An absent reason stays absent: nullopt is handed on and no default reason is chosen here.
    params.rejectionReasonId = rejectionReasonId;
    return signedIn(repository_->rejectInvoice(std::move(params)));
}

Task<void> InvoiceUpdateInteractor::updateGlCode(std::int32_t invoiceId, std::string categoryName, std::string glCode,
                                                 std::optional<std::vector<InvoiceAdditionalGlCode>> additionalGlCodes) {
    // This method takes the category name before the GL code, the other way round from the
    // builder. Both are strings, so swapping them would still compile and would store each in the
    // other's field.
    return signedIn(repository_->updateGlCode(
        invoiceActionParams(invoiceId, std::move(glCode), std::move(additionalGlCodes), "", std::move(categoryName))));
}

Task<void> InvoiceUpdateInteractor::bulkApproveInvoices(std::vector<std::int32_t> invoiceIds, std::string glCode,
                                                        std::string comment, std::string categoryName) {
    // The whole list goes out in one repository call, with one GL code, comment and category for
    // all its invoices. The ids are handed on as given: an empty list or a repeated id is not
    // filtered here. This record's field is called `category`, not `categoryName`.
    return signedIn(repository_->bulkApproveInvoices(InvoiceUpdateBulkParams{.invoiceIds = std::move(invoiceIds),
                                                                             .glCode = std::move(glCode),
                                                                             .comment = std::move(comment),
                                                                             .category = std::move(categoryName)}));
}

Task<std::vector<InvoiceRejectionReason>> InvoiceUpdateInteractor::getInvoiceRejectionReasonList(
    std::int32_t subscriberId) {
    // The reasons are looked up for the subscriber the caller names; the signed-in user's own id
    // is not read or compared.
    return signedIn(repository_->getInvoiceRejectionReasonList(subscriberId));
}

}  // namespace qorsdk
