#pragma once
#include <memory>

#include "domain/repository/InvoicesFilterRepository.h"
#include "domain/repository/UserRepository.h"
#include "domain/usecase/invoices/GetInvoiceDefaultFiltersUseCase.h"
#include "domain/usecase/invoices/RefreshInvoicesFilterDataUseCase.h"
#include "exceptions/FailureMapper.h"
#include "qorsdk/api/QorInvoiceFilters.h"
#include "qorsdk/core/AsyncMutex.h"

namespace qorsdk {

/// Every suspending operation checks the sign-in first and raises every failure through the
/// failure mapper (a cancellation passes unchanged); `subscribe` does neither. The four
/// operations that read and then write (add, reset, apply, remove) hold `filterWriteLock`, one
/// lock per root object shared by every filters interactor and the invoice list, so that two of
/// them never compute from the same reading: two concurrent additions store two filters.
/// Keeps no state; must outlive the tasks it returns.
class InvoicesFiltersInteractor final : public QorInvoiceFilters {
public:
    InvoicesFiltersInteractor(std::shared_ptr<InvoicesFilterRepository> invoicesFilterRepository,
                              std::shared_ptr<GetInvoiceDefaultFiltersUseCase> getInvoiceDefaultFiltersUseCase,
                              std::shared_ptr<const FailureMapper> failureMapper,
                              std::shared_ptr<UserRepository> userRepository,
                              std::shared_ptr<RefreshInvoicesFilterDataUseCase> refreshInvoicesFilterDataUseCase,
                              std::shared_ptr<AsyncMutex> filterWriteLock);

    Task<void> addNewFilter() override;
    Task<void> applyFilter(std::int32_t filterId) override;
    Task<std::optional<InvoicesFilter>> getFilter(std::int32_t filterId) override;
    Task<void> refreshInvoicesFiltersData() override;
    Task<void> removeFilter(std::int32_t filterId) override;
    Task<void> resetFilter(std::int32_t filterId) override;
    Flow<std::vector<InvoicesFilter>> subscribe() override;
    Task<void> updateAssignedTo(std::int32_t filterId, std::vector<SelectedItem> assignedTo) override;
    Task<void> updateCategories(std::int32_t filterId, InvoiceFilterSelectedItemsState categories) override;
    Task<void> updateDistricts(std::int32_t filterId, InvoiceFilterSelectedItemsState districts) override;
    Task<void> updateMaxAmount(std::int32_t filterId, std::string maxAmount) override;
    Task<void> updateMinAmount(std::int32_t filterId, std::string minAmount) override;
    Task<void> updateMonthsAgo(std::int32_t filterId, std::int32_t monthsAgo) override;
    Task<void> updateName(std::int32_t filterId, std::string name) override;
    Task<void> updateProviders(std::int32_t filterId, InvoiceFilterSelectedItemsState providers) override;
    Task<void> updateSortBy(std::int32_t filterId, std::string sortByName) override;
    Task<void> updateStatuses(std::int32_t filterId, std::vector<SelectedItem> statuses) override;
    Task<void> updateTrades(std::int32_t filterId, InvoiceFilterSelectedItemsState trades) override;

    const std::shared_ptr<InvoicesFilterRepository>& invoicesFilterRepository() const noexcept { return repository_; }
    const std::shared_ptr<AsyncMutex>& filterWriteLock() const noexcept { return filterWriteLock_; }

private:
    /// Runs `body` (made but not started) once a user is known to be signed in, and raises what
    /// it fails with, the refusal included, as the failure mapper maps it.
    template <class T>
    Task<T> signedIn(Task<T> body);

    Task<void> addNewFilterSteps();
    Task<void> applyFilterSteps(std::int32_t filterId);
    Task<void> removeFilterSteps(std::int32_t filterId);
    Task<void> resetFilterSteps(std::int32_t filterId);

    std::shared_ptr<InvoicesFilterRepository> repository_;
    std::shared_ptr<GetInvoiceDefaultFiltersUseCase> getInvoiceDefaultFiltersUseCase_;
    std::shared_ptr<const FailureMapper> failureMapper_;
    std::shared_ptr<UserRepository> userRepository_;
    std::shared_ptr<RefreshInvoicesFilterDataUseCase> refreshInvoicesFilterDataUseCase_;
    std::shared_ptr<AsyncMutex> filterWriteLock_;
};

}  // namespace qorsdk
