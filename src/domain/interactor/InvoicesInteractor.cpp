/*
 * Loads the invoice list page by page and single invoices by id, with signedIn around both. A page
 * load runs in a fixed order: take the load turn, refresh the filter data if the cache is empty,
 * settle the default filter, work out the offset, fetch. The filter lock is taken only while the
 * turn is already held, so the order is turn first, filter lock second.
 */
#include "domain/interactor/InvoicesInteractor.h"

#include <optional>
#include <string>
#include <type_traits>
#include <utility>

#include "qorsdk/api/exceptions/InvoicesException.h"
#include "qorsdk/api/exceptions/UserFeatureException.h"
#include "qorsdk/core/Throwable.h"
#include "qorsdk/core/Unit.h"

namespace qorsdk {

InvoicesInteractor::InvoicesInteractor(std::shared_ptr<InvoicesRepository> invoicesRepository,
                                       std::shared_ptr<InvoicesFilterRepository> invoicesFilterRepository,
                                       std::shared_ptr<GetInvoiceDefaultFiltersUseCase> getInvoiceDefaultFiltersUseCase,
                                       std::shared_ptr<UserRepository> userRepository,
                                       std::shared_ptr<const FailureMapper> failureMapper,
                                       std::shared_ptr<RefreshInvoicesFilterDataUseCase> refreshInvoicesFilterDataUseCase,
                                       std::shared_ptr<AsyncMutex> filterWriteLock)
    : invoicesRepository_(std::move(invoicesRepository)),
      invoicesFilterRepository_(std::move(invoicesFilterRepository)),
      getInvoiceDefaultFiltersUseCase_(std::move(getInvoiceDefaultFiltersUseCase)),
      userRepository_(std::move(userRepository)),
      failureMapper_(std::move(failureMapper)),
      refreshInvoicesFilterDataUseCase_(std::move(refreshInvoicesFilterDataUseCase)),
      filterWriteLock_(std::move(filterWriteLock)) {}

template <class T>
Task<T> InvoicesInteractor::signedIn(Task<T> body) {
    std::exception_ptr failure;
    try {
        if (!userRepository_->isAuthorized())
            std::rethrow_exception(UserFeatureException::AuthorizedUserOnlyException::shared());
        // Leaves the coroutine on success, so the code after the handler runs only with a failure
        // set.
        co_return co_await std::move(body);
    } catch (...) {
        failure = std::current_exception();
    }
    // The mapper hands a cancellation back unchanged, so it keeps cancelling.
    std::rethrow_exception(failureMapper_->map(failure));
}

Task<InvoiceDetails> InvoicesInteractor::getInvoiceDetails(std::int32_t invoiceId) {
    return signedIn(invoicesRepository_->getInvoiceDetails(invoiceId));
}

Task<InvoicesState> InvoicesInteractor::getInvoices(InvoiceLoadCommand command) {
    // The loadPage task stays unstarted until the sign-in check has passed, so a refused call
    // never queues for the load turn.
    return signedIn(loadPage(command));
}

Task<InvoicesState> InvoicesInteractor::loadPage(InvoiceLoadCommand command) {
    // The named guard keeps the turn to the end of this coroutine, on a throw too; a discarded
    // temporary would give it up at once.
    const AsyncMutex::Guard turn = co_await invoicesRepository_->awaitLoadTurn();
    const Unit none;
    if (invoicesRepository_->isInvoicesCacheEmpty()) co_await refreshInvoicesFilterDataUseCase_->invoke(none);
    InvoicesFilter filter = co_await getDefaultFilter();
    // With 20 invoices held, NEXT gives offset 20 and startOver false; INIT gives 0 and true.
    // Counting under the turn keeps another page load from changing the number before the fetch.
    const std::int32_t offset = co_await getOffset(command);
    const bool startOver = command == InvoiceLoadCommand::INIT;
    co_return co_await invoicesRepository_->getInvoices(std::move(filter), kPageSize, offset, startOver);
}

Task<InvoicesFilter> InvoicesInteractor::getDefaultFilter() {
    // This first look takes no lock, so a load that finds a default filter does not wait here for
    // filter writers.
    std::optional<InvoicesFilter> current = co_await invoicesFilterRepository_->getDefaultFilter();
    if (current) co_return std::move(*current);
    {
        // Composed and stored under the saved filters' lock, as the filter operations write, and
        // only when no filter operation stored a default one while this load waited for it.
        const AsyncMutex::Guard guard = co_await filterWriteLock_->lock();
        const std::optional<InvoicesFilter> stored = co_await invoicesFilterRepository_->getDefaultFilter();
        if (!stored) {
            const Unit none;
            InvoiceFilterParams fresh = co_await getInvoiceDefaultFiltersUseCase_->invoke(none);
            co_await invoicesFilterRepository_->addFilter(std::move(fresh));
        }
    }
    // Read back because addFilter is given InvoiceFilterParams while the caller needs an
    // InvoicesFilter; this also picks up a filter that another operation stored during the wait.
    current = co_await invoicesFilterRepository_->getDefaultFilter();
    if (!current) throw IllegalArgumentException(std::string("Required value was null."));
    co_return std::move(*current);
}

Task<std::int32_t> InvoicesInteractor::getOffset(InvoiceLoadCommand command) {
    if (command == InvoiceLoadCommand::INIT) co_return 0;
    const std::int32_t loaded = co_await invoicesRepository_->getLoadedCount();
    // With 0 held, NEXT would repeat the first page's offset without starting over, so it is
    // refused.
    if (loaded == 0) std::rethrow_exception(InvoicesException::LoadListException::CantLoadNextPageException::shared());
    co_return loaded;
}

}  // namespace qorsdk
