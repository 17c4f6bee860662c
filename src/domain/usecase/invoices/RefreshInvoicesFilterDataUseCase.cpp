/*
 * Hands three independent chains to one scope and then waits for each of them. Within a chain the
 * order is fixed: the source repository is reloaded, its ids are read back, and the filter
 * repository gets them last. The chains pass nothing to each other and meet only in the filter
 * repository.
 */
#include "domain/usecase/invoices/RefreshInvoicesFilterDataUseCase.h"

#include <utility>
#include <vector>

#include "core/ChildScope.h"

namespace qorsdk {

RefreshInvoicesFilterDataUseCase::RefreshInvoicesFilterDataUseCase(
    std::shared_ptr<UserRepository> userRepository, std::shared_ptr<InvoicesFilterRepository> invoicesFilterRepository,
    std::shared_ptr<SubscribersRepository> subscribersRepository,
    std::shared_ptr<CategoriesRepository> categoriesRepository, std::shared_ptr<ProvidersRepository> providersRepository)
    : userRepository_(std::move(userRepository)), invoicesFilterRepository_(std::move(invoicesFilterRepository)),
      subscribersRepository_(std::move(subscribersRepository)), categoriesRepository_(std::move(categoriesRepository)),
      providersRepository_(std::move(providersRepository)) {}

Task<void> RefreshInvoicesFilterDataUseCase::execute(Unit) {
    // The lambda is no coroutine: it just returns the task of refreshAll, whose frame keeps its
    // own this pointer and scope reference, so the task does not depend on the lambda's capture.
    co_await withChildScope([this](ChildScope& scope) { return refreshAll(scope); });
}

Task<Unit> RefreshInvoicesFilterDataUseCase::refreshAll(ChildScope& scope) {
    // Each chain's task is made before it is handed to the scope.
    Task<Unit> tradesChain = refreshTrades();
    Task<Unit> categoriesChain = refreshCategories();
    Task<Unit> providersChain = refreshProviders();
    auto trades = scope.async(std::move(tradesChain));
    auto categories = scope.async(std::move(categoriesChain));
    auto providers = scope.async(std::move(providersChain));
    // All three chains are already with the scope here, so the order of these awaits does not make
    // them run one after another.
    co_await trades.await();
    co_await categories.await();
    co_await providers.await();
    co_return Unit{};
}

Task<Unit> RefreshInvoicesFilterDataUseCase::refreshTrades() {
    // Must complete before the ids are read, or the filters would be pruned against the old list.
    co_await subscribersRepository_->reloadTrades();
    std::vector<std::int32_t> ids = co_await subscribersRepository_->getTradeIds();
    co_await invoicesFilterRepository_->refreshTrades(std::move(ids));
    co_return Unit{};
}

Task<Unit> RefreshInvoicesFilterDataUseCase::refreshCategories() {
    // This chain alone needs the subscriber id, and a failure to get it ends the chain before
    // anything is loaded.
    const std::int32_t subscriberId = co_await userRepository_->getSubscriberId();
    co_await categoriesRepository_->loadCategories(subscriberId);
    std::vector<std::int32_t> ids = co_await categoriesRepository_->getCategoryIds();
    co_await invoicesFilterRepository_->refreshCategories(std::move(ids));
    co_return Unit{};
}

Task<Unit> RefreshInvoicesFilterDataUseCase::refreshProviders() {
    co_await providersRepository_->refreshProviders();
    std::vector<std::int32_t> ids = co_await providersRepository_->getProviderIds();
    // Pruning comes last, so a failure in either step above leaves the filters' providers as they
    // were.
    co_await invoicesFilterRepository_->refreshProviders(std::move(ids));
    co_return Unit{};
}

}  // namespace qorsdk
