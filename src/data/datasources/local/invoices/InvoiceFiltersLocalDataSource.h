#pragma once
// The invoice filters saved on the device (one set for the device, not per user).
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "data/model/invoices/InvoiceFilterData.h"
#include "qorsdk/core/Flow.h"
#include "qorsdk/core/Task.h"

namespace qorsdk {

class InvoiceFiltersLocalDataSource {
public:
    virtual ~InvoiceFiltersLocalDataSource() = default;

    /// Deletes every saved filter.
    virtual Task<void> clear() = 0;
    /// The filter marked as default (the smallest id when several are), or none.
    virtual Task<std::optional<InvoiceFilterData>> getDefaultFilter() = 0;
    virtual Task<std::optional<InvoiceFilterData>> getFilter(std::int32_t id) = 0;
    virtual Task<std::int32_t> getFiltersCount() = 0;
    /// The largest saved id; 0 when no filter is saved.
    virtual Task<std::int32_t> getMaxFilterId() = 0;
    /// Saves `filter`, replacing a filter of the same id whole (its default mark included).
    virtual Task<void> insertFilter(InvoiceFilterData filter) = 0;
    /// Whether the filter `id` is marked as default; false when there is no such filter.
    virtual Task<bool> isDefaultFilter(std::int32_t id) = 0;
    virtual Task<void> remove(std::int32_t id) = 0;

    // Clean-ups of stale references: every filter keeps, in its order and with repeats, only
    // the values of the column that the given collection holds; all filters are rewritten in
    // one transaction, under the source's lock.
    virtual Task<void> removeOldIdsOfCategories(std::vector<std::int32_t> ids) = 0;
    virtual Task<void> removeOldIdsOfDistricts(std::set<std::string> districts) = 0;
    virtual Task<void> removeOldIdsOfProviders(std::vector<std::int32_t> ids) = 0;
    virtual Task<void> removeOldIdsOfTrades(std::vector<std::int32_t> ids) = 0;

    /// Moves the default mark to `id`, in one transaction; an unknown id leaves no filter marked.
    virtual Task<void> setDefaultFilter(std::int32_t id) = 0;
    /// Every saved filter, in ascending id, at once and after every change of the table.
    virtual Flow<std::vector<InvoiceFilterData>> subscribe() = 0;

    // Column updates of the filter `id`; an unknown id changes nothing. The amount texts are
    // stored as given, under the source's lock.
    virtual Task<void> updateAssignedTo(std::int32_t id, std::vector<std::string> assignedTo) = 0;
    virtual Task<void> updateCategories(std::int32_t id, std::vector<std::int32_t> categories) = 0;
    virtual Task<void> updateDistricts(std::int32_t id, std::vector<std::string> districts) = 0;
    virtual Task<void> updateMaxAmount(std::int32_t id, std::string maxAmount) = 0;
    virtual Task<void> updateMinAmount(std::int32_t id, std::string minAmount) = 0;
    virtual Task<void> updateMonthsAgo(std::int32_t id, std::int32_t monthsAgo) = 0;
    virtual Task<void> updateName(std::int32_t id, std::string name) = 0;
    virtual Task<void> updateProviders(std::int32_t id, std::vector<std::int32_t> providers) = 0;
    virtual Task<void> updateSortBy(std::int32_t id, std::string sortBy) = 0;
    virtual Task<void> updateStatuses(std::int32_t id, std::vector<std::string> statuses) = 0;
    virtual Task<void> updateTrades(std::int32_t id, std::vector<std::int32_t> trades) = 0;
};

}  // namespace qorsdk
