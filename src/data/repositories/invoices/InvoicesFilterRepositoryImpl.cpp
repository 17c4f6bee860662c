/*
 * Serves saved invoice filters from the local filter source and converts between its stored rows
 * and the public InvoicesFilter. Reads go through mapIfStored or mapAll, and both end in
 * mapInvoicesFilter, which gathers the reference maps and profile flags the mapper needs. Writes
 * go the other way: selected items are reduced to plain ids or text and handed to the filter
 * source. The helpers are free functions that take shared ownership of the mapping sources, so
 * they never depend on the repository object itself.
 */
#include "data/repositories/invoices/InvoicesFilterRepositoryImpl.h"

#include <algorithm>
#include <utility>

namespace qorsdk {

using Sources = InvoicesFilterRepositoryImpl::MappingSources;

namespace {

/// The stored filter as the host sees it, mapped against the reference maps and the profile
/// read now, one after the other.
Task<InvoicesFilter> mapInvoicesFilter(std::shared_ptr<const Sources> sources, InvoiceFilterData data) {
    // Both parameters are taken by value because they must survive the four suspensions below
    // inside the coroutine's own frame; a reference could dangle once the caller moves on.
    InvoiceFilterReferences references;
    references.trades = co_await sources->subscribers->getTrades();
    references.categories = co_await sources->categories->getCategories();
    references.providers = co_await sources->providers->getProviders();
    // The profile is optional: without one, both flags keep whatever InvoiceFilterReferences
    // starts with, and the filter is still mapped.
    const std::optional<UserData> user = co_await sources->user->getUser();
    if (user) {
        references.isMliUser = user->isMliUser;
        references.isInvoicesTaxValidation = user->isInvoicesTaxValidation;
    }
    co_return sources->mapper.map(data, references);
}

Task<std::optional<InvoicesFilter>> mapIfStored(std::shared_ptr<const Sources> sources,
                                                std::optional<InvoiceFilterData> data) {
    // With nothing stored, the function ends before any reference map or the profile is read.
    if (!data) co_return std::nullopt;
    co_return co_await mapInvoicesFilter(std::move(sources), std::move(*data));
}

/// Every row mapped in the order received, then the marked filters first (a stable order).
Task<std::vector<InvoicesFilter>> mapAll(std::shared_ptr<const Sources> sources, std::vector<InvoiceFilterData> rows) {
    // The vector is owned by this coroutine, so its rows can be moved out one at a time. Rows are
    // awaited in sequence and each repeats the four reads of mapInvoicesFilter: a list of 5
    // filters costs 20 reads. The shared pointer is copied for each row, not moved, because the
    // next row needs it too.
    std::vector<InvoicesFilter> filters;
    filters.reserve(rows.size());
    for (InvoiceFilterData& row : rows) filters.push_back(co_await mapInvoicesFilter(sources, std::move(row)));
    // Only the isDefault flag decides the move; the order within each group is kept. Filters 4, 7
    // (default), 9 come out as 7, 4, 9. With no default the order does not change.
    std::stable_partition(filters.begin(), filters.end(), [](const InvoicesFilter& f) { return f.isDefault; });
    co_return filters;
}

// Used for the selections stored as text: assignees, districts and statuses. Only the value of
// each item is kept, in order and with duplicates, so an item with id 3 and value "Open" becomes
// "Open".
std::vector<std::string> valuesOf(const std::vector<SelectedItem>& items) {
    std::vector<std::string> values;
    values.reserve(items.size());
    for (const SelectedItem& item : items) values.push_back(item.value);
    return values;
}

// Counterpart of valuesOf for selections stored by number: categories, providers and trades. The
// same item with id 3 would become 3, and its text is dropped. Choosing the wrong one of the two
// helpers changes what is stored for the filter.
std::vector<std::int32_t> idsOf(const std::vector<SelectedItem>& items) {
    std::vector<std::int32_t> ids;
    ids.reserve(items.size());
    for (const SelectedItem& item : items) ids.push_back(item.id);
    return ids;
}

}  // namespace

// The mapper and the four reference sources are bundled into one shared constant object, so that a
// stream can hold them all with a single pointer. The braces fill MappingSources by position, so
// the arguments must follow its member order.
InvoicesFilterRepositoryImpl::InvoicesFilterRepositoryImpl(
    std::shared_ptr<InvoiceFiltersLocalDataSource> invoiceFiltersLocalDataSource, InvoicesFilterMapper invoicesFilterMapper,
    InvoicesFilterDataParamsMapper invoicesFilterDataParamsMapper,
    std::shared_ptr<CategoriesLocalDataSource> categoriesLocalDataSource,
    std::shared_ptr<SubscribersLocalDataSource> subscribersLocalDataSource,
    std::shared_ptr<ProvidersLocalDataSource> providersLocalDataSource,
    std::shared_ptr<UserLocalDataSource> userLocalDataSource)
    : local_(std::move(invoiceFiltersLocalDataSource)),
      paramsMapper_(invoicesFilterDataParamsMapper),
      sources_(std::make_shared<const Sources>(Sources{invoicesFilterMapper, std::move(categoriesLocalDataSource),
                                                       std::move(subscribersLocalDataSource),
                                                       std::move(providersLocalDataSource),
                                                       std::move(userLocalDataSource)})) {}

// The parameters are mapped during this call, before the task is returned, so an exception from
// the mapper would reach the caller directly and not through the task.
Task<void> InvoicesFilterRepositoryImpl::addFilter(InvoiceFilterParams params) {
    return local_->insertFilter(paramsMapper_.map(std::move(params)));
}

// sources_ is read only after the stored row has arrived, so the repository must stay alive while
// this task runs, unlike the stream from subscribe.
Task<std::optional<InvoicesFilter>> InvoicesFilterRepositoryImpl::getDefaultFilter() {
    std::optional<InvoiceFilterData> stored = co_await local_->getDefaultFilter();
    co_return co_await mapIfStored(sources_, std::move(stored));
}

Task<std::optional<InvoicesFilter>> InvoicesFilterRepositoryImpl::getFilter(std::int32_t filterId) {
    std::optional<InvoiceFilterData> stored = co_await local_->getFilter(filterId);
    co_return co_await mapIfStored(sources_, std::move(stored));
}

Task<std::int32_t> InvoicesFilterRepositoryImpl::getFiltersCount() { return local_->getFiltersCount(); }

Task<std::int32_t> InvoicesFilterRepositoryImpl::getMaxFilterId() { return local_->getMaxFilterId(); }

Task<bool> InvoicesFilterRepositoryImpl::isDefaultFilter(std::int32_t filterId) {
    return local_->isDefaultFilter(filterId);
}

// Nothing is loaded here: the ids are handed to the filter source, which is asked to remove old
// ids. The other refresh methods work the same way, districts being identified by text and not by
// number.
Task<void> InvoicesFilterRepositoryImpl::refreshCategories(std::vector<std::int32_t> categoryIds) {
    return local_->removeOldIdsOfCategories(std::move(categoryIds));
}

Task<void> InvoicesFilterRepositoryImpl::refreshDistricts(std::set<std::string> districts) {
    return local_->removeOldIdsOfDistricts(std::move(districts));
}

Task<void> InvoicesFilterRepositoryImpl::refreshProviders(std::vector<std::int32_t> providerIds) {
    return local_->removeOldIdsOfProviders(std::move(providerIds));
}

Task<void> InvoicesFilterRepositoryImpl::refreshTrades(std::vector<std::int32_t> tradeIds) {
    return local_->removeOldIdsOfTrades(std::move(tradeIds));
}

Task<void> InvoicesFilterRepositoryImpl::removeFilter(std::int32_t filterId) { return local_->remove(filterId); }

Task<void> InvoicesFilterRepositoryImpl::setDefaultFilter(std::int32_t filterId) {
    return local_->setDefaultFilter(filterId);
}

// The lambda captures a local copy of the pointer instead of this, which is what keeps the stream
// independent of the repository. mapAll receives its own copy of the rows, because the reference
// passed to the lambda need not last as long as the mapping task, which suspends for every row.
Flow<std::vector<InvoicesFilter>> InvoicesFilterRepositoryImpl::subscribe() {
    const std::shared_ptr<const Sources> sources = sources_;
    return local_->subscribe().mapTask(
        [sources](const std::vector<InvoiceFilterData>& rows) { return mapAll(sources, rows); });
}

// The selection is reduced to text before the data source is called, so the returned task does not
// refer to the parameter. An empty selection is passed on as an empty list.
Task<void> InvoicesFilterRepositoryImpl::updateAssignedTo(std::int32_t filterId, std::vector<SelectedItem> assignedTo) {
    return local_->updateAssignedTo(filterId, valuesOf(assignedTo));
}

Task<void> InvoicesFilterRepositoryImpl::updateCategories(std::int32_t filterId, std::vector<SelectedItem> categories) {
    return local_->updateCategories(filterId, idsOf(categories));
}

Task<void> InvoicesFilterRepositoryImpl::updateDistricts(std::int32_t filterId, std::vector<SelectedItem> districts) {
    return local_->updateDistricts(filterId, valuesOf(districts));
}

// The amount stays text all the way through; it is neither parsed nor compared with the minimum
// here.
Task<void> InvoicesFilterRepositoryImpl::updateMaxAmount(std::int32_t filterId, std::string maxAmount) {
    return local_->updateMaxAmount(filterId, std::move(maxAmount));
}

Task<void> InvoicesFilterRepositoryImpl::updateMinAmount(std::int32_t filterId, std::string minAmount) {
    return local_->updateMinAmount(filterId, std::move(minAmount));
}

Task<void> InvoicesFilterRepositoryImpl::updateMonthsAgo(std::int32_t filterId, std::int32_t monthsAgo) {
    return local_->updateMonthsAgo(filterId, monthsAgo);
}

Task<void> InvoicesFilterRepositoryImpl::updateName(std::int32_t filterId, std::string name) {
    return local_->updateName(filterId, std::move(name));
}

Task<void> InvoicesFilterRepositoryImpl::updateProviders(std::int32_t filterId, std::vector<SelectedItem> providers) {
    return local_->updateProviders(filterId, idsOf(providers));
}

Task<void> InvoicesFilterRepositoryImpl::updateSortBy(std::int32_t filterId, std::string sortBy) {
    return local_->updateSortBy(filterId, std::move(sortBy));
}

Task<void> InvoicesFilterRepositoryImpl::updateStatuses(std::int32_t filterId, std::vector<SelectedItem> statuses) {
    return local_->updateStatuses(filterId, valuesOf(statuses));
}

Task<void> InvoicesFilterRepositoryImpl::updateTrades(std::int32_t filterId, std::vector<SelectedItem> trades) {
    return local_->updateTrades(filterId, idsOf(trades));
}

}  // namespace qorsdk
