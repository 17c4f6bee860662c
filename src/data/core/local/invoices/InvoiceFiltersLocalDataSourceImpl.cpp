/*
 * Keeps the saved invoice filters in their table: reads and observes them as data records, changes
 * single fields of one filter, and strips list values that no longer apply. Whole filters are read
 * through the mapper, while insertFilter builds its row directly. The clean-ups share rewriteAll,
 * which passes each row through onlyKept and writes it back. They and the two amount updates take
 * lock_ first; the other writes go straight to the queries.
 */
#include "data/core/local/invoices/InvoiceFiltersLocalDataSourceImpl.h"

#include <unordered_set>

namespace qorsdk {

namespace {

/// The values of `values` that `kept` holds, in their order and with their repeats.
template <class T, class Set>
std::vector<T> onlyKept(const std::vector<T>& values, const Set& kept) {
    std::vector<T> out;
    for (const T& v : values)
        if (kept.contains(v)) out.push_back(v);
    return out;
}

}  // namespace

InvoiceFiltersLocalDataSourceImpl::InvoiceFiltersLocalDataSourceImpl(InvoiceFilterQueries& queries,
                                                                     InvoiceFilterLocalMapper mapper)
    : queries_(queries), mapper_(mapper) {}

Task<void> InvoiceFiltersLocalDataSourceImpl::clear() {
    queries_.deleteAll();
    co_return;
}

Task<std::optional<InvoiceFilterData>> InvoiceFiltersLocalDataSourceImpl::getDefaultFilter() {
    const auto row = queries_.getDefault().executeAsOneOrNull();
    // No default filter is an ordinary result, passed on as an empty optional and not as an error.
    if (!row) co_return std::nullopt;
    co_return mapper_.mapLocalToData(*row);
}

Task<std::optional<InvoiceFilterData>> InvoiceFiltersLocalDataSourceImpl::getFilter(std::int32_t id) {
    const auto row = queries_.getFilterById(id).executeAsOneOrNull();
    if (!row) co_return std::nullopt;
    co_return mapper_.mapLocalToData(*row);
}

Task<std::int32_t> InvoiceFiltersLocalDataSourceImpl::getFiltersCount() {
    // A query without a row counts as 0.
    co_return static_cast<std::int32_t>(queries_.getFiltersCount().executeAsOneOrNull().value_or(0));
}

Task<std::int32_t> InvoiceFiltersLocalDataSourceImpl::getMaxFilterId() {
    const auto max = queries_.getMaxFilterId().executeAsOneOrNull();
    // Two empty cases end in 0: no result row at all, and a row whose MAX is null, which is what
    // SQL gives for the maximum of an empty table.
    co_return static_cast<std::int32_t>(max ? max->MAX.value_or(0) : 0);
}

Task<void> InvoiceFiltersLocalDataSourceImpl::insertFilter(InvoiceFilterData f) {
    // The values go by position and must follow the field order of InvoiceFilterLocal. Trades,
    // providers and categories are all integer lists, so swapping two of them would still compile
    // and store them in the wrong columns.
    queries_.insertFilters({f.id, f.isDefault, f.name, f.monthsAgo, f.minAmount, f.maxAmount, f.sortBy, f.statuses,
                            f.assignedTo, f.districts, f.trades, f.providers, f.categories});
    co_return;
}

Task<bool> InvoiceFiltersLocalDataSourceImpl::isDefaultFilter(std::int32_t id) {
    const auto row = queries_.getFilterById(id).executeAsOneOrNull();
    // An unknown id answers false, the same as a filter that is not the default.
    co_return row && row->isDefault;
}

Task<void> InvoiceFiltersLocalDataSourceImpl::remove(std::int32_t id) {
    queries_.delete_(id);
    co_return;
}

// Takes no lock itself: the callers hold lock_ for the whole call. The template body can stay in
// this file because the methods that use it are defined here.
template <class Keep>
void InvoiceFiltersLocalDataSourceImpl::rewriteAll(Keep keep) {
    queries_.transaction([&] {
        // Each row is a copy, so keep may change it freely; nothing reaches the table until the
        // insert.
        for (InvoiceFilterLocal row : queries_.getFilters().executeAsList()) {
            keep(row);
            // The row goes back under its old id, so this relies on insertFilters replacing the
            // stored row of that id. Rows that lost nothing are written back too.
            queries_.insertFilters(row);
        }
    });
}

Task<void> InvoiceFiltersLocalDataSourceImpl::removeOldIdsOfCategories(std::vector<std::int32_t> ids) {
    // The guard lives to the end of the body, so the lock covers the reading as well as the
    // writing back.
    const auto guard = co_await lock_.lock();
    const std::unordered_set<std::int32_t> kept(ids.begin(), ids.end());
    // With 4 and 7 kept, a stored list of 4, 9, 4, 7 becomes 4, 4, 7. An empty argument empties
    // the list in every filter.
    rewriteAll([&](InvoiceFilterLocal& row) { row.categories = onlyKept(row.categories, kept); });
}

Task<void> InvoiceFiltersLocalDataSourceImpl::removeOldIdsOfDistricts(std::set<std::string> districts) {
    const auto guard = co_await lock_.lock();
    // The argument is already a set, so it serves for the lookups without a second container.
    rewriteAll([&](InvoiceFilterLocal& row) { row.districts = onlyKept(row.districts, districts); });
}

Task<void> InvoiceFiltersLocalDataSourceImpl::removeOldIdsOfProviders(std::vector<std::int32_t> ids) {
    const auto guard = co_await lock_.lock();
    const std::unordered_set<std::int32_t> kept(ids.begin(), ids.end());
    rewriteAll([&](InvoiceFilterLocal& row) { row.providers = onlyKept(row.providers, kept); });
}

Task<void> InvoiceFiltersLocalDataSourceImpl::removeOldIdsOfTrades(std::vector<std::int32_t> ids) {
    const auto guard = co_await lock_.lock();
    const std::unordered_set<std::int32_t> kept(ids.begin(), ids.end());
    rewriteAll([&](InvoiceFilterLocal& row) { row.trades = onlyKept(row.trades, kept); });
}

Task<void> InvoiceFiltersLocalDataSourceImpl::setDefaultFilter(std::int32_t id) {
    queries_.transaction([&] {
        // Clearing comes first because it is given no id and could not spare the new default; the
        // transaction keeps the step between them from being committed alone.
        queries_.removeOldDefault();
        queries_.setDefault(id);
    });
    co_return;
}

Flow<std::vector<InvoiceFilterData>> InvoiceFiltersLocalDataSourceImpl::subscribe() {
    // The mapper is copied into the flow, so mapping does not reach back into this object.
    return queries_.getFilters().asFlow().map([mapper = mapper_](const std::vector<InvoiceFilterLocal>& rows) {
        std::vector<InvoiceFilterData> filters;
        filters.reserve(rows.size());
        for (const InvoiceFilterLocal& row : rows) filters.push_back(mapper.mapLocalToData(row));
        return filters;
    });
}

Task<void> InvoiceFiltersLocalDataSourceImpl::updateAssignedTo(std::int32_t id, std::vector<std::string> assignedTo) {
    // The list is handed over whole, so the caller passes the complete new selection and not just
    // the additions.
    queries_.setAssignedTo(assignedTo, id);
    co_return;
}

Task<void> InvoiceFiltersLocalDataSourceImpl::updateCategories(std::int32_t id, std::vector<std::int32_t> categories) {
    queries_.setCategories(categories, id);
    co_return;
}

Task<void> InvoiceFiltersLocalDataSourceImpl::updateDistricts(std::int32_t id, std::vector<std::string> districts) {
    queries_.setDistricts(districts, id);
    co_return;
}

Task<void> InvoiceFiltersLocalDataSourceImpl::updateMaxAmount(std::int32_t id, std::string maxAmount) {
    // Waits for a running clean-up, whose rows were read earlier and would otherwise put the old
    // amount back.
    const auto guard = co_await lock_.lock();
    queries_.setMaxAmount(maxAmount, id);
}

Task<void> InvoiceFiltersLocalDataSourceImpl::updateMinAmount(std::int32_t id, std::string minAmount) {
    const auto guard = co_await lock_.lock();
    queries_.setMinAmount(minAmount, id);
}

Task<void> InvoiceFiltersLocalDataSourceImpl::updateMonthsAgo(std::int32_t id, std::int32_t monthsAgo) {
    // The value comes before the id, and both are 32-bit integers here, so exchanging them would
    // compile and address the wrong filter.
    queries_.setMonthsAgo(monthsAgo, id);
    co_return;
}

Task<void> InvoiceFiltersLocalDataSourceImpl::updateName(std::int32_t id, std::string name) {
    queries_.setName(name, id);
    co_return;
}

Task<void> InvoiceFiltersLocalDataSourceImpl::updateProviders(std::int32_t id, std::vector<std::int32_t> providers) {
    queries_.setProviders(providers, id);
    co_return;
}

Task<void> InvoiceFiltersLocalDataSourceImpl::updateSortBy(std::int32_t id, std::string sortBy) {
    queries_.setSortBy(sortBy, id);
    co_return;
}

Task<void> InvoiceFiltersLocalDataSourceImpl::updateStatuses(std::int32_t id, std::vector<std::string> statuses) {
    queries_.setStatuses(statuses, id);
    co_return;
}

Task<void> InvoiceFiltersLocalDataSourceImpl::updateTrades(std::int32_t id, std::vector<std::int32_t> trades) {
    queries_.setTrades(trades, id);
    co_return;
}

}  // namespace qorsdk
