#pragma once
// The host's facade of the saved invoice filters: watch them, read one, add, reset, apply or
// remove one, change one criterion at a time, and refresh the reference data behind the choices.
#include <cstdint>
#include <string>
#include <vector>

#include "qorsdk/adapters/QorFacade.h"
#include "qorsdk/api/QorInvoiceFilters.h"
#include "qorsdk/core/QoFlow.h"

namespace qorsdk {

/// Every failure the feature raises, AuthorizedUserOnlyException while nobody is signed in among
/// them, reaches the callback as a failed QoResult holding that very object. Operations without
/// a value answer with the unit object; `getFilter` of an unknown id answers a success holding
/// none. Arguments are handed on unchanged, in order.
class QorInvoiceFiltersInteractor final : public QorFacade<QorInvoiceFilters> {
public:
    using QorFacade::QorFacade;

    /// A new stream over a new feature stream at every call, returned at once; nothing is read
    /// until it is watched or collected. Each emission is every saved filter, the default first.
    QoFlow<std::vector<InvoicesFilter>> subscribeInvoicesFilter();

    void getFilter(std::int32_t filterId, QoCallback<InvoicesFilter> callback);
    void refreshInvoicesFiltersData(QoCallback<Unit> callback);
    void addNewFilter(QoCallback<Unit> callback);
    void resetFilter(std::int32_t filterId, QoCallback<Unit> callback);
    void applyFilter(std::int32_t filterId, QoCallback<Unit> callback);
    void removeFilter(std::int32_t filterId, QoCallback<Unit> callback);
    void updateName(std::int32_t filterId, std::string name, QoCallback<Unit> callback);
    /// `dateRange` is stored as the filter's `monthsAgo`.
    void updateMonthsAgo(std::int32_t filterId, std::int32_t dateRange, QoCallback<Unit> callback);
    void updateMinAmount(std::int32_t filterId, std::string minAmount, QoCallback<Unit> callback);
    void updateMaxAmount(std::int32_t filterId, std::string maxAmount, QoCallback<Unit> callback);
    void updateSortBy(std::int32_t filterId, std::string sortByName, QoCallback<Unit> callback);
    void updateStatuses(std::int32_t filterId, std::vector<SelectedItem> statuses, QoCallback<Unit> callback);
    void updateAssignedTo(std::int32_t filterId, std::vector<SelectedItem> assignedTo, QoCallback<Unit> callback);
    void updateDistricts(std::int32_t filterId, InvoiceFilterSelectedItemsState districts, QoCallback<Unit> callback);
    void updateTrades(std::int32_t filterId, InvoiceFilterSelectedItemsState trades, QoCallback<Unit> callback);
    void updateProviders(std::int32_t filterId, InvoiceFilterSelectedItemsState providers, QoCallback<Unit> callback);
    void updateCategories(std::int32_t filterId, InvoiceFilterSelectedItemsState categories,
                          QoCallback<Unit> callback);
};

}  // namespace qorsdk
