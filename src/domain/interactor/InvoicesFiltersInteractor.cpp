/*
 * Manages the stored invoice filters of a signed-in user. One-field updates and reads make the
 * repository's task and wrap it with `signedIn`. Adding, resetting, applying and removing each
 * have a coroutine ending in `Steps` that takes the write lock, reads, decides and writes; the
 * public method wraps that coroutine, so the sign-in check comes before the lock and a refused
 * call never waits for it. New and reset filters begin as the default parameters from the use
 * case, with id or default flag adjusted before storing.
 */
#include "domain/interactor/InvoicesFiltersInteractor.h"

#include <utility>

#include "domain/interactor/SignedInCall.h"

namespace qorsdk {

namespace {

// Works on its own copy and keeps the order: items flagged true, false, true leave the first and
// the third. With nothing selected the result is empty.
std::vector<SelectedItem> selectedOnly(std::vector<SelectedItem> items) {
    std::erase_if(items, [](const SelectedItem& item) { return !item.isSelected; });
    return items;
}

/// `All` hands over no item, `Part` every one of its items.
std::vector<SelectedItem> itemsOf(const InvoiceFilterSelectedItemsState& state) {
    // Unlike `selectedOnly`, this does not look at `isSelected`. A `Part` without items gives the
    // same empty list as `All`, so the repository cannot tell the two apart.
    if (const auto* part = state.getIf<InvoiceFilterSelectedItemsState::Part>()) return part->items;
    return {};
}

}  // namespace

InvoicesFiltersInteractor::InvoicesFiltersInteractor(
    std::shared_ptr<InvoicesFilterRepository> invoicesFilterRepository,
    std::shared_ptr<GetInvoiceDefaultFiltersUseCase> getInvoiceDefaultFiltersUseCase,
    std::shared_ptr<const FailureMapper> failureMapper, std::shared_ptr<UserRepository> userRepository,
    std::shared_ptr<RefreshInvoicesFilterDataUseCase> refreshInvoicesFilterDataUseCase,
    std::shared_ptr<AsyncMutex> filterWriteLock)
    : repository_(std::move(invoicesFilterRepository)),
      getInvoiceDefaultFiltersUseCase_(std::move(getInvoiceDefaultFiltersUseCase)),
      failureMapper_(std::move(failureMapper)), userRepository_(std::move(userRepository)),
      refreshInvoicesFilterDataUseCase_(std::move(refreshInvoicesFilterDataUseCase)),
      filterWriteLock_(std::move(filterWriteLock)) {}

template <class T>
Task<T> InvoicesFiltersInteractor::signedIn(Task<T> body) {
    return signedInCall(std::move(body), userRepository_.get(), failureMapper_.get());
}

// Operations that read and then write, each under the filter write lock ------------------------

Task<void> InvoicesFiltersInteractor::addNewFilterSteps() {
    // The guard lives in the coroutine's frame, so the lock stays held across every await below
    // and is let go when the coroutine ends, by a failure as well.
    const AsyncMutex::Guard guard = co_await filterWriteLock_->lock();
    InvoiceFilterParams fresh = co_await getInvoiceDefaultFiltersUseCase_->invoke(Unit{});
    const std::optional<InvoicesFilter> current = co_await repository_->getDefaultFilter();
    // The new filter becomes the default only if there is none yet: the first one added gets true,
    // and one added beside an existing default gets false. The reading must stay under the lock
    // with the write.
    fresh.isDefault = !current.has_value();
    co_await repository_->addFilter(std::move(fresh));
}

Task<void> InvoicesFiltersInteractor::resetFilterSteps(std::int32_t filterId) {
    const AsyncMutex::Guard guard = co_await filterWriteLock_->lock();
    InvoiceFilterParams fresh = co_await getInvoiceDefaultFiltersUseCase_->invoke(Unit{});
    // Storing under the given id makes this a reset and not an addition.
    fresh.id = filterId;
    // Carries over the flag the filter has now, so that resetting the default filter does not cost
    // it that role and resetting another does not give it one.
    fresh.isDefault = co_await repository_->isDefaultFilter(filterId);
    co_await repository_->addFilter(std::move(fresh));
}

Task<void> InvoicesFiltersInteractor::applyFilterSteps(std::int32_t filterId) {
    const AsyncMutex::Guard guard = co_await filterWriteLock_->lock();
    // A filter that is already the default needs no write, so applying it twice changes nothing
    // the second time.
    if (co_await repository_->isDefaultFilter(filterId)) co_return;
    co_await repository_->setDefaultFilter(filterId);
}

Task<void> InvoicesFiltersInteractor::removeFilterSteps(std::int32_t filterId) {
    const AsyncMutex::Guard guard = co_await filterWriteLock_->lock();
    co_await repository_->removeFilter(filterId);
    // Read after the removal, so the removed filter is not counted; `first` takes one value from
    // the stream and stops there. With two filters stored one remains and the method returns; with
    // one stored the list is empty and a fresh filter is added, so the user is not left without
    // any.
    const std::vector<InvoicesFilter> remaining = co_await repository_->subscribe().first();
    if (!remaining.empty()) co_return;
    InvoiceFilterParams fresh = co_await getInvoiceDefaultFiltersUseCase_->invoke(Unit{});
    co_await repository_->addFilter(std::move(fresh));
}

Task<void> InvoicesFiltersInteractor::addNewFilter() { return signedIn(addNewFilterSteps()); }

Task<void> InvoicesFiltersInteractor::applyFilter(std::int32_t filterId) {
    return signedIn(applyFilterSteps(filterId));
}

Task<void> InvoicesFiltersInteractor::removeFilter(std::int32_t filterId) {
    return signedIn(removeFilterSteps(filterId));
}

Task<void> InvoicesFiltersInteractor::resetFilter(std::int32_t filterId) {
    return signedIn(resetFilterSteps(filterId));
}

// Reads, the refresh and the one-field updates ---------------------------------------------------

Task<std::optional<InvoicesFilter>> InvoicesFiltersInteractor::getFilter(std::int32_t filterId) {
    return signedIn(repository_->getFilter(filterId));
}

Task<void> InvoicesFiltersInteractor::refreshInvoicesFiltersData() {
    // Unlike the four operations above, this does not take the filter write lock itself.
    return signedIn(refreshInvoicesFilterDataUseCase_->invoke(Unit{}));
}

Flow<std::vector<InvoicesFilter>> InvoicesFiltersInteractor::subscribe() { return repository_->subscribe(); }

Task<void> InvoicesFiltersInteractor::updateAssignedTo(std::int32_t filterId, std::vector<SelectedItem> assignedTo) {
    // Callers may pass the full list of choices with their flags; the unselected ones are dropped
    // before the repository sees them.
    return signedIn(repository_->updateAssignedTo(filterId, selectedOnly(std::move(assignedTo))));
}

Task<void> InvoicesFiltersInteractor::updateCategories(std::int32_t filterId,
                                                       InvoiceFilterSelectedItemsState categories) {
    // Categories, districts, providers and trades arrive as a state and go through `itemsOf`, so
    // choosing `All` is stored by sending an empty list.
    return signedIn(repository_->updateCategories(filterId, itemsOf(categories)));
}

Task<void> InvoicesFiltersInteractor::updateDistricts(std::int32_t filterId, InvoiceFilterSelectedItemsState districts) {
    return signedIn(repository_->updateDistricts(filterId, itemsOf(districts)));
}

Task<void> InvoicesFiltersInteractor::updateMaxAmount(std::int32_t filterId, std::string maxAmount) {
    // The amount travels as text and is neither parsed nor compared with the minimum here.
    return signedIn(repository_->updateMaxAmount(filterId, std::move(maxAmount)));
}

Task<void> InvoicesFiltersInteractor::updateMinAmount(std::int32_t filterId, std::string minAmount) {
    return signedIn(repository_->updateMinAmount(filterId, std::move(minAmount)));
}

Task<void> InvoicesFiltersInteractor::updateMonthsAgo(std::int32_t filterId, std::int32_t monthsAgo) {
    return signedIn(repository_->updateMonthsAgo(filterId, monthsAgo));
}

Task<void> InvoicesFiltersInteractor::updateName(std::int32_t filterId, std::string name) {
    return signedIn(repository_->updateName(filterId, std::move(name)));
}

Task<void> InvoicesFiltersInteractor::updateProviders(std::int32_t filterId, InvoiceFilterSelectedItemsState providers) {
    return signedIn(repository_->updateProviders(filterId, itemsOf(providers)));
}

Task<void> InvoicesFiltersInteractor::updateSortBy(std::int32_t filterId, std::string sortByName) {
    return signedIn(repository_->updateSortBy(filterId, std::move(sortByName)));
}

Task<void> InvoicesFiltersInteractor::updateStatuses(std::int32_t filterId, std::vector<SelectedItem> statuses) {
    // Clearing every status sends an empty list, the same as for `updateAssignedTo`.
    return signedIn(repository_->updateStatuses(filterId, selectedOnly(std::move(statuses))));
}

Task<void> InvoicesFiltersInteractor::updateTrades(std::int32_t filterId, InvoiceFilterSelectedItemsState trades) {
    return signedIn(repository_->updateTrades(filterId, itemsOf(trades)));
}

}  // namespace qorsdk
