/*
 * Exposes the saved invoice filters to callback-based callers. The list is observed through a
 * QoFlow, while reads and edits are one-shot requests: a lambda with a copy of feature_ and the
 * arguments goes to wrapResult along with scope_ and the callback. Each edit names its filter by
 * filterId and changes one aspect through the matching feature method. The interactor holds no
 * filter data and checks no argument, so ids, ranges and texts reach the feature as given.
 */
#include "qorsdk/adapters/QorInvoiceFiltersInteractor.h"

#include "qorsdk/core/Wrappers.h"

namespace qorsdk {

// The feature's subscribe() runs at once in the caller's thread; neither scope_ nor a callback
// takes part, so an exception from it goes straight to the caller.
QoFlow<std::vector<InvoicesFilter>> QorInvoiceFiltersInteractor::subscribeInvoicesFilter() {
    return QoFlow<std::vector<InvoicesFilter>>(feature_->subscribe());
}

void QorInvoiceFiltersInteractor::getFilter(std::int32_t filterId, QoCallback<InvoicesFilter> callback) {
    wrapResult(scope_, std::move(callback), [feature = feature_, filterId] { return feature->getFilter(filterId); });
}

void QorInvoiceFiltersInteractor::refreshInvoicesFiltersData(QoCallback<Unit> callback) {
    wrapResult(scope_, std::move(callback), [feature = feature_] { return feature->refreshInvoicesFiltersData(); });
}

// The result is Unit, so the callback does not learn the id of the added filter.
void QorInvoiceFiltersInteractor::addNewFilter(QoCallback<Unit> callback) {
    wrapResult(scope_, std::move(callback), [feature = feature_] { return feature->addNewFilter(); });
}

// resetFilter, applyFilter and removeFilter have the same signature and differ only in the feature
// method they call, so a mix-up between them would still compile.
void QorInvoiceFiltersInteractor::resetFilter(std::int32_t filterId, QoCallback<Unit> callback) {
    wrapResult(scope_, std::move(callback), [feature = feature_, filterId] { return feature->resetFilter(filterId); });
}

void QorInvoiceFiltersInteractor::applyFilter(std::int32_t filterId, QoCallback<Unit> callback) {
    wrapResult(scope_, std::move(callback), [feature = feature_, filterId] { return feature->applyFilter(filterId); });
}

void QorInvoiceFiltersInteractor::removeFilter(std::int32_t filterId, QoCallback<Unit> callback) {
    wrapResult(scope_, std::move(callback), [feature = feature_, filterId] { return feature->removeFilter(filterId); });
}

// The name is moved into the lambda because the parameter ends when this method returns; a capture
// by reference would dangle if the lambda ran later.
void QorInvoiceFiltersInteractor::updateName(std::int32_t filterId, std::string name, QoCallback<Unit> callback) {
    wrapResult(scope_, std::move(callback), [feature = feature_, filterId, name = std::move(name)] {
        return feature->updateName(filterId, name);
    });
}

// dateRange goes on as a plain number; zero and negative values are not filtered out here.
void QorInvoiceFiltersInteractor::updateMonthsAgo(std::int32_t filterId, std::int32_t dateRange,
                                                  QoCallback<Unit> callback) {
    wrapResult(scope_, std::move(callback),
               [feature = feature_, filterId, dateRange] { return feature->updateMonthsAgo(filterId, dateRange); });
}

// The amount stays text: it is not parsed here, so an empty or non-numeric value reaches the
// feature unchanged. This method and updateMaxAmount each send one bound and do not compare the
// two.
void QorInvoiceFiltersInteractor::updateMinAmount(std::int32_t filterId, std::string minAmount,
                                                  QoCallback<Unit> callback) {
    wrapResult(scope_, std::move(callback), [feature = feature_, filterId, minAmount = std::move(minAmount)] {
        return feature->updateMinAmount(filterId, minAmount);
    });
}

void QorInvoiceFiltersInteractor::updateMaxAmount(std::int32_t filterId, std::string maxAmount,
                                                  QoCallback<Unit> callback) {
    wrapResult(scope_, std::move(callback), [feature = feature_, filterId, maxAmount = std::move(maxAmount)] {
        return feature->updateMaxAmount(filterId, maxAmount);
    });
}

void QorInvoiceFiltersInteractor::updateSortBy(std::int32_t filterId, std::string sortByName,
                                               QoCallback<Unit> callback) {
    wrapResult(scope_, std::move(callback), [feature = feature_, filterId, sortByName = std::move(sortByName)] {
        return feature->updateSortBy(filterId, sortByName);
    });
}

// The lambda is not mutable, so the captured list is const inside it and stays intact after being
// passed to the feature. An empty list is forwarded like any other.
void QorInvoiceFiltersInteractor::updateStatuses(std::int32_t filterId, std::vector<SelectedItem> statuses,
                                                 QoCallback<Unit> callback) {
    wrapResult(scope_, std::move(callback), [feature = feature_, filterId, statuses = std::move(statuses)] {
        return feature->updateStatuses(filterId, statuses);
    });
}

void QorInvoiceFiltersInteractor::updateAssignedTo(std::int32_t filterId, std::vector<SelectedItem> assignedTo,
                                                   QoCallback<Unit> callback) {
    wrapResult(scope_, std::move(callback), [feature = feature_, filterId, assignedTo = std::move(assignedTo)] {
        return feature->updateAssignedTo(filterId, assignedTo);
    });
}

// Districts, trades, providers and categories each arrive as an InvoiceFilterSelectedItemsState,
// not as the plain item vector used for statuses and assignees. As the four share one type, only
// the feature method named in the lambda decides which part of the filter is edited.
void QorInvoiceFiltersInteractor::updateDistricts(std::int32_t filterId, InvoiceFilterSelectedItemsState districts,
                                                  QoCallback<Unit> callback) {
    wrapResult(scope_, std::move(callback), [feature = feature_, filterId, districts = std::move(districts)] {
        return feature->updateDistricts(filterId, districts);
    });
}

void QorInvoiceFiltersInteractor::updateTrades(std::int32_t filterId, InvoiceFilterSelectedItemsState trades,
                                               QoCallback<Unit> callback) {
    wrapResult(scope_, std::move(callback), [feature = feature_, filterId, trades = std::move(trades)] {
        return feature->updateTrades(filterId, trades);
    });
}

void QorInvoiceFiltersInteractor::updateProviders(std::int32_t filterId, InvoiceFilterSelectedItemsState providers,
                                                  QoCallback<Unit> callback) {
    wrapResult(scope_, std::move(callback), [feature = feature_, filterId, providers = std::move(providers)] {
        return feature->updateProviders(filterId, providers);
    });
}

void QorInvoiceFiltersInteractor::updateCategories(std::int32_t filterId, InvoiceFilterSelectedItemsState categories,
                                                   QoCallback<Unit> callback) {
    wrapResult(scope_, std::move(callback), [feature = feature_, filterId, categories = std::move(categories)] {
        return feature->updateCategories(filterId, categories);
    });
}

}  // namespace qorsdk
