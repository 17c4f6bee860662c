/*
 * Declares the table-backed source of invoice filters, which offers single reads, a live list,
 * updates of one field and clean-ups over all filters. The field updates address a filter by id,
 * while the clean-ups touch every row. The query object, the mapper and the lock are its only
 * state, so the filters themselves live in the table.
 */
#pragma once
#include "data/core/local/mapper/InvoiceFilterLocalMapper.h"
#include "data/datasources/local/invoices/InvoiceFiltersLocalDataSource.h"
#include "db/invoice/InvoiceFilterQueries.h"
#include "qorsdk/core/AsyncMutex.h"

namespace qorsdk {

/// The lock of this source serialises the amount updates and the clean-ups, so that an amount
/// written while a clean-up rewrites the rows is not lost.
class InvoiceFiltersLocalDataSourceImpl final : public InvoiceFiltersLocalDataSource {
public:
    InvoiceFiltersLocalDataSourceImpl(InvoiceFilterQueries& queries, InvoiceFilterLocalMapper mapper);

    Task<void> clear() override;
    Task<std::optional<InvoiceFilterData>> getDefaultFilter() override;
    Task<std::optional<InvoiceFilterData>> getFilter(std::int32_t id) override;
    Task<std::int32_t> getFiltersCount() override;
    // Gives 0 when there are no filters, so a result of 0 does not prove that a filter with that
    // id exists.
    Task<std::int32_t> getMaxFilterId() override;
    Task<void> insertFilter(InvoiceFilterData filter) override;
    Task<bool> isDefaultFilter(std::int32_t id) override;
    Task<void> remove(std::int32_t id) override;
    // Here and in the three methods that follow, the argument lists the values to keep, not those
    // to remove: whatever is missing from it is dropped from the filters.
    Task<void> removeOldIdsOfCategories(std::vector<std::int32_t> ids) override;
    Task<void> removeOldIdsOfDistricts(std::set<std::string> districts) override;
    Task<void> removeOldIdsOfProviders(std::vector<std::int32_t> ids) override;
    Task<void> removeOldIdsOfTrades(std::vector<std::int32_t> ids) override;
    Task<void> setDefaultFilter(std::int32_t id) override;
    Flow<std::vector<InvoiceFilterData>> subscribe() override;
    Task<void> updateAssignedTo(std::int32_t id, std::vector<std::string> assignedTo) override;
    Task<void> updateCategories(std::int32_t id, std::vector<std::int32_t> categories) override;
    Task<void> updateDistricts(std::int32_t id, std::vector<std::string> districts) override;
    Task<void> updateMaxAmount(std::int32_t id, std::string maxAmount) override;
    Task<void> updateMinAmount(std::int32_t id, std::string minAmount) override;
    Task<void> updateMonthsAgo(std::int32_t id, std::int32_t monthsAgo) override;
    Task<void> updateName(std::int32_t id, std::string name) override;
    Task<void> updateProviders(std::int32_t id, std::vector<std::int32_t> providers) override;
    Task<void> updateSortBy(std::int32_t id, std::string sortBy) override;
    Task<void> updateStatuses(std::int32_t id, std::vector<std::string> statuses) override;
    Task<void> updateTrades(std::int32_t id, std::vector<std::int32_t> trades) override;

private:
    /// Rewrites every filter with `keep` applied to it, in one transaction.
    template <class Keep>
    void rewriteAll(Keep keep);

    // Not owned: it must outlive this source and any Task of it still running.
    InvoiceFilterQueries& queries_;
    InvoiceFilterLocalMapper mapper_;
    // Rewriting reads whole rows and writes them back, so a new method that does the same needs
    // this lock too.
    AsyncMutex lock_;
};

}  // namespace qorsdk
