#pragma once
// Reloads the trades, categories and providers behind the saved invoice filters' choices and
// drops from every stored filter the ids that the fresh lists no longer hold.
#include <memory>

#include "domain/repository/CategoriesRepository.h"
#include "domain/repository/InvoicesFilterRepository.h"
#include "domain/repository/ProvidersRepository.h"
#include "domain/repository/SubscribersRepository.h"
#include "domain/repository/UserRepository.h"
#include "domain/usecase/UseCase.h"
#include "qorsdk/core/Unit.h"

namespace qorsdk {

class ChildScope;

/// Three chains run concurrently in one child scope, started in the order trades, categories,
/// providers; each reloads its list, reads the fresh ids and prunes the stored filters, step by
/// step. The first failure cancels the other chains and is raised unchanged; a chain pruned
/// before it stays pruned. Districts are not touched.
class RefreshInvoicesFilterDataUseCase final : public UseCase<Unit, void> {
public:
    RefreshInvoicesFilterDataUseCase(std::shared_ptr<UserRepository> userRepository,
                                     std::shared_ptr<InvoicesFilterRepository> invoicesFilterRepository,
                                     std::shared_ptr<SubscribersRepository> subscribersRepository,
                                     std::shared_ptr<CategoriesRepository> categoriesRepository,
                                     std::shared_ptr<ProvidersRepository> providersRepository);

    Task<void> execute(Unit) override;

private:
    Task<Unit> refreshAll(ChildScope& scope);
    Task<Unit> refreshTrades();
    Task<Unit> refreshCategories();
    Task<Unit> refreshProviders();

    std::shared_ptr<UserRepository> userRepository_;
    std::shared_ptr<InvoicesFilterRepository> invoicesFilterRepository_;
    std::shared_ptr<SubscribersRepository> subscribersRepository_;
    std::shared_ptr<CategoriesRepository> categoriesRepository_;
    std::shared_ptr<ProvidersRepository> providersRepository_;
};

}  // namespace qorsdk
