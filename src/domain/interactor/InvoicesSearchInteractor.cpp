/*
 * Searches invoices by number, with the validation placed inside the task that signedInCall
 * guards. The sign-in check thus comes first: a signed-out caller with an invalid number gets the
 * sign-in refusal, and a rejected number is mapped like any other failure.
 */
#include "domain/interactor/InvoicesSearchInteractor.h"

#include <exception>
#include <utility>

#include "domain/interactor/SignedInCall.h"
#include "qorsdk/api/exceptions/InvoicesException.h"

namespace qorsdk {

InvoicesSearchInteractor::InvoicesSearchInteractor(std::shared_ptr<InvoicesSearchRepository> invoicesSearchRepository,
                                                   std::shared_ptr<UserRepository> userRepository,
                                                   std::shared_ptr<const FailureMapper> failureMapper,
                                                   std::shared_ptr<const Validator> emptyValueValidator)
    : invoicesSearchRepository_(std::move(invoicesSearchRepository)), userRepository_(std::move(userRepository)),
      failureMapper_(std::move(failureMapper)), emptyValueValidator_(std::move(emptyValueValidator)) {}

Task<std::vector<Invoice>> InvoicesSearchInteractor::searchByNumber(std::string number) {
    return signedInCall(searchSteps(std::move(number)), userRepository_.get(), failureMapper_.get());
}

// A coroutine of its own, so the exception for a rejected number is raised when the task is
// awaited and not while searchByNumber is building it.
Task<std::vector<Invoice>> InvoicesSearchInteractor::searchSteps(std::string number) {
    if (!emptyValueValidator_->isValid(number))
        std::rethrow_exception(InvoicesException::SearchException::EmptySearchNumberException::shared());
    co_return co_await invoicesSearchRepository_->searchInvoicesByNumber(std::move(number));
}

}  // namespace qorsdk
