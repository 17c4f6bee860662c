#pragma once
// The signed-in user's saved invoice filters: stored as plain values, handed out as the host's
// `InvoicesFilter` with every criterion a list of choices.
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "domain/model/invoices/InvoiceFilterParams.h"
#include "qorsdk/api/invoices/InvoicesFilter.h"
#include "qorsdk/api/invoices/SelectedItem.h"
#include "qorsdk/core/Flow.h"
#include "qorsdk/core/Task.h"

namespace qorsdk {

/// A missing filter is no failure: reads answer none, false or 0, and writes to an unknown id
/// change nothing. No argument is checked; failures of the local store reach the caller
/// unchanged.
class InvoicesFilterRepository {
public:
    virtual ~InvoicesFilterRepository() = default;

    /// Stores the filter under `params.id`, replacing a stored filter of that id whole.
    virtual Task<void> addFilter(InvoiceFilterParams params) = 0;
    /// The filter with the default mark (the lowest id when several carry it), or none.
    virtual Task<std::optional<InvoicesFilter>> getDefaultFilter() = 0;
    virtual Task<std::optional<InvoicesFilter>> getFilter(std::int32_t filterId) = 0;
    virtual Task<std::int32_t> getFiltersCount() = 0;
    /// The largest stored id; 0 when none is stored.
    virtual Task<std::int32_t> getMaxFilterId() = 0;
    virtual Task<bool> isDefaultFilter(std::int32_t filterId) = 0;

    // Prunings: every stored filter keeps only the entries of its list that the collection
    // holds, all filters in one transaction.
    virtual Task<void> refreshCategories(std::vector<std::int32_t> categoryIds) = 0;
    virtual Task<void> refreshDistricts(std::set<std::string> districts) = 0;
    virtual Task<void> refreshProviders(std::vector<std::int32_t> providerIds) = 0;
    virtual Task<void> refreshTrades(std::vector<std::int32_t> tradeIds) = 0;

    virtual Task<void> removeFilter(std::int32_t filterId) = 0;
    /// Moves the default mark to `filterId` in one transaction; an unknown id leaves none marked.
    virtual Task<void> setDefaultFilter(std::int32_t filterId) = 0;
    /// Every stored filter, the marked one first and the others in id order, when collected and
    /// after every write of the stored filters.
    virtual Flow<std::vector<InvoicesFilter>> subscribe() = 0;

    // One field of the filter `filterId`. Lists are stored in their order, whatever their items'
    // `isSelected`: `value`s for assignees, districts and statuses, `id`s for the others.
    virtual Task<void> updateAssignedTo(std::int32_t filterId, std::vector<SelectedItem> assignedTo) = 0;
    virtual Task<void> updateCategories(std::int32_t filterId, std::vector<SelectedItem> categories) = 0;
    virtual Task<void> updateDistricts(std::int32_t filterId, std::vector<SelectedItem> districts) = 0;
    virtual Task<void> updateMaxAmount(std::int32_t filterId, std::string maxAmount) = 0;
    virtual Task<void> updateMinAmount(std::int32_t filterId, std::string minAmount) = 0;
    virtual Task<void> updateMonthsAgo(std::int32_t filterId, std::int32_t monthsAgo) = 0;
    virtual Task<void> updateName(std::int32_t filterId, std::string name) = 0;
    virtual Task<void> updateProviders(std::int32_t filterId, std::vector<SelectedItem> providers) = 0;
    virtual Task<void> updateSortBy(std::int32_t filterId, std::string sortBy) = 0;
    virtual Task<void> updateStatuses(std::int32_t filterId, std::vector<SelectedItem> statuses) = 0;
    virtual Task<void> updateTrades(std::int32_t filterId, std::vector<SelectedItem> trades) = 0;
};

}  // namespace qorsdk
