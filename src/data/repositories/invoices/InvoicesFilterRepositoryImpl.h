/*
 * Declares the repository for saved invoice filters, together with the bundle of sources that its
 * mapping needs. Lookups return the public filter or nothing, subscribe delivers the whole list
 * with default filters first, and each update method changes one aspect of the filter named by its
 * id. MappingSources is public because helper functions outside the class name it in their
 * signatures.
 */
#pragma once
#include <memory>

#include "data/datasources/local/categories/CategoriesLocalDataSource.h"
#include "data/datasources/local/createworkorder/SubscribersLocalDataSource.h"
#include "data/datasources/local/invoices/InvoiceFiltersLocalDataSource.h"
#include "data/datasources/local/providers/ProvidersLocalDataSource.h"
#include "data/datasources/local/user/UserLocalDataSource.h"
#include "data/mapper/invoices/InvoicesFilterDataParamsMapper.h"
#include "data/mapper/invoices/InvoicesFilterMapper.h"
#include "domain/repository/InvoicesFilterRepository.h"

namespace qorsdk {

/// Keeps no state: every mapping reads the three reference maps and the profile afresh. Every
/// operation is one call of the local filter source.
class InvoicesFilterRepositoryImpl final : public InvoicesFilterRepository {
public:
    // The mappers are copied in, and ownership of the data sources is shared with the caller. The
    // pointers are used later without a null check, so each must be set.
    InvoicesFilterRepositoryImpl(std::shared_ptr<InvoiceFiltersLocalDataSource> invoiceFiltersLocalDataSource,
                                 InvoicesFilterMapper invoicesFilterMapper,
                                 InvoicesFilterDataParamsMapper invoicesFilterDataParamsMapper,
                                 std::shared_ptr<CategoriesLocalDataSource> categoriesLocalDataSource,
                                 std::shared_ptr<SubscribersLocalDataSource> subscribersLocalDataSource,
                                 std::shared_ptr<ProvidersLocalDataSource> providersLocalDataSource,
                                 std::shared_ptr<UserLocalDataSource> userLocalDataSource);

    Task<void> addFilter(InvoiceFilterParams params) override;
    // Empty when the filter source has no default filter; getFilter likewise gives an empty result
    // when it has none for the id.
    Task<std::optional<InvoicesFilter>> getDefaultFilter() override;
    Task<std::optional<InvoicesFilter>> getFilter(std::int32_t filterId) override;
    Task<std::int32_t> getFiltersCount() override;
    Task<std::int32_t> getMaxFilterId() override;
    Task<bool> isDefaultFilter(std::int32_t filterId) override;
    // The refresh methods take ids or names, not a filter id, so they are not tied to one filter.
    Task<void> refreshCategories(std::vector<std::int32_t> categoryIds) override;
    Task<void> refreshDistricts(std::set<std::string> districts) override;
    Task<void> refreshProviders(std::vector<std::int32_t> providerIds) override;
    Task<void> refreshTrades(std::vector<std::int32_t> tradeIds) override;
    Task<void> removeFilter(std::int32_t filterId) override;
    Task<void> setDefaultFilter(std::int32_t filterId) override;
    /// The stream holds the sources it reads, so it may outlive this repository.
    Flow<std::vector<InvoicesFilter>> subscribe() override;
    // Takes full items but stores only their text values, as do updateDistricts and
    // updateStatuses. updateCategories, updateProviders and updateTrades store only the ids, so
    // the other half of an item is lost on saving.
    Task<void> updateAssignedTo(std::int32_t filterId, std::vector<SelectedItem> assignedTo) override;
    Task<void> updateCategories(std::int32_t filterId, std::vector<SelectedItem> categories) override;
    Task<void> updateDistricts(std::int32_t filterId, std::vector<SelectedItem> districts) override;
    Task<void> updateMaxAmount(std::int32_t filterId, std::string maxAmount) override;
    Task<void> updateMinAmount(std::int32_t filterId, std::string minAmount) override;
    Task<void> updateMonthsAgo(std::int32_t filterId, std::int32_t monthsAgo) override;
    Task<void> updateName(std::int32_t filterId, std::string name) override;
    Task<void> updateProviders(std::int32_t filterId, std::vector<SelectedItem> providers) override;
    Task<void> updateSortBy(std::int32_t filterId, std::string sortBy) override;
    Task<void> updateStatuses(std::int32_t filterId, std::vector<SelectedItem> statuses) override;
    Task<void> updateTrades(std::int32_t filterId, std::vector<SelectedItem> trades) override;

    /// What the mapping of a stored filter reads; shared with the streams handed out.
    struct MappingSources {
        // Member order matters, since the constructor fills this struct by position.
        InvoicesFilterMapper mapper;
        std::shared_ptr<CategoriesLocalDataSource> categories;
        std::shared_ptr<SubscribersLocalDataSource> subscribers;
        std::shared_ptr<ProvidersLocalDataSource> providers;
        std::shared_ptr<UserLocalDataSource> user;
    };

private:
    std::shared_ptr<InvoiceFiltersLocalDataSource> local_;
    InvoicesFilterDataParamsMapper paramsMapper_;
    // Constant, so the set of sources cannot change while a stream or a running mapping shares it.
    // The data sources behind the pointers are not made constant by this.
    std::shared_ptr<const MappingSources> sources_;
};

}  // namespace qorsdk
