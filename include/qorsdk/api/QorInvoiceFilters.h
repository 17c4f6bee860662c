#pragma once
// The signed-in user's saved invoice filters: watch and read them, add a fresh one, reset one to
// fresh criteria, apply one (make it the default that the invoice list uses), remove one, edit
// one criterion at a time, and refresh the reference data behind the filters' choices.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "qorsdk/api/invoices/InvoiceFilterSelectedItemsState.h"
#include "qorsdk/api/invoices/InvoicesFilter.h"
#include "qorsdk/api/invoices/SelectedItem.h"
#include "qorsdk/core/Flow.h"
#include "qorsdk/core/Task.h"

namespace qorsdk {

/// Every operation but `subscribe` fails with UserFeatureException::AuthorizedUserOnlyException
/// when nobody is signed in, before anything is read or written, and raises every failure as an
/// `SdkException`. Arguments are stored unchecked; an id that no saved filter has is no failure.
class QorInvoiceFilters {
public:
    virtual ~QorInvoiceFilters() = default;

    /// Stores a fresh filter, marked as default only when no filter carries the mark.
    virtual Task<void> addNewFilter() = 0;
    /// Makes the filter the default; nothing is written when it already is. An unknown id
    /// leaves no filter marked.
    virtual Task<void> applyFilter(std::int32_t filterId) = 0;
    virtual Task<std::optional<InvoicesFilter>> getFilter(std::int32_t filterId) = 0;
    /// Reloads trades, categories and providers and drops the stale ones from every filter.
    virtual Task<void> refreshInvoicesFiltersData() = 0;
    /// Removes the filter; when none is left, stores a fresh default filter. Removing the default
    /// filter while others remain leaves none marked.
    virtual Task<void> removeFilter(std::int32_t filterId) = 0;
    /// Gives the filter a fresh name and fresh criteria; its id and default mark stay.
    virtual Task<void> resetFilter(std::int32_t filterId) = 0;
    /// Every saved filter, the default one first, when collected and after every change. No
    /// sign-in check: reading starts only when the stream is collected.
    virtual Flow<std::vector<InvoicesFilter>> subscribe() = 0;

    /// Keeps the selected items only.
    virtual Task<void> updateAssignedTo(std::int32_t filterId, std::vector<SelectedItem> assignedTo) = 0;
    /// `All` stores no category; `Part` stores every item, selected or not. Likewise districts,
    /// providers and trades.
    virtual Task<void> updateCategories(std::int32_t filterId, InvoiceFilterSelectedItemsState categories) = 0;
    virtual Task<void> updateDistricts(std::int32_t filterId, InvoiceFilterSelectedItemsState districts) = 0;
    /// Amount texts are stored as given (the list request reads them).
    virtual Task<void> updateMaxAmount(std::int32_t filterId, std::string maxAmount) = 0;
    virtual Task<void> updateMinAmount(std::int32_t filterId, std::string minAmount) = 0;
    virtual Task<void> updateMonthsAgo(std::int32_t filterId, std::int32_t monthsAgo) = 0;
    virtual Task<void> updateName(std::int32_t filterId, std::string name) = 0;
    virtual Task<void> updateProviders(std::int32_t filterId, InvoiceFilterSelectedItemsState providers) = 0;
    virtual Task<void> updateSortBy(std::int32_t filterId, std::string sortByName) = 0;
    /// Keeps the selected items only.
    virtual Task<void> updateStatuses(std::int32_t filterId, std::vector<SelectedItem> statuses) = 0;
    virtual Task<void> updateTrades(std::int32_t filterId, InvoiceFilterSelectedItemsState trades) = 0;
};

}  // namespace qorsdk
