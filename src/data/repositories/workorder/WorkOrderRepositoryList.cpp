// The filtered work-order list: the search, then the page's locations (through the global
// location cache), feedback, validation statuses and provider names fetched concurrently in
// one child scope, then one public entry per work order.
#include <unordered_set>

#include "core/ChildScope.h"
#include "data/repositories/workorder/WorkOrderRepositoryImpl.h"
#include "qorsdk/api/workorder/WorkOrderLocation.h"
#include "qorsdk/core/Throwable.h"

namespace qorsdk {

Task<std::vector<SdkWorkOrderShort>> WorkOrderRepositoryImpl::getFilteredWorkOrders(WorkOrdersFilters filters,
                                                                                    std::optional<std::string> orderBy) {
    // The body is made while this frame waits, so it may take the arguments from here; it fills
    // the composite in this frame too, so the page is never copied out of the scope (a scope
    // hands its body's value back as a copy).
    WorkOrderShortCompositeData composite;
    co_await withChildScope([this, filters = &filters, orderBy = &orderBy, out = &composite](ChildScope& scope) {
        return fetchList(scope, std::move(*filters), std::move(*orderBy), out);
    });
    std::vector<SdkWorkOrderShort> entries = workOrderMapper_->mapShortList(std::move(composite));
    // The data records gave up their texts; their room builds the next page's.
    remoteDataSource_->recycleWorkOrders(std::move(composite.workOrders));
    co_return entries;
}

Task<Unit> WorkOrderRepositoryImpl::fetchList(ChildScope& scope, WorkOrdersFilters filters,
                                              std::optional<std::string> orderBy, WorkOrderShortCompositeData* composite) {
    remote::WorkOrdersRemoteParams params = workOrdersParamsMapper_->map(filters);
    const auto page = workOrdersParamsMapper_->mapPagination(filters.pagination);
    std::vector<WorkOrderData> workOrders =
        co_await remoteDataSource_->getFilteredWorkOrders(page, std::move(params), std::move(orderBy));
    if (workOrders.empty()) {
        composite->workOrders = std::move(workOrders);  // given back with its room
        co_return Unit{};
    }

    std::vector<std::int32_t> ids;
    std::vector<std::int32_t> locationIds;
    ids.reserve(workOrders.size());
    locationIds.reserve(workOrders.size());
    for (const WorkOrderData& w : workOrders) {
        ids.push_back(w.id);
        locationIds.push_back(w.locationId);
    }
    auto locations = scope.async(fetchMissingLocations(std::move(locationIds)));
    auto feedbacks = scope.async(fetchFeedbacks(ids));
    auto validation = scope.async(getValidationStatuses(ids));
    auto providers = scope.async(fetchProviderNames());

    composite->workOrders = std::move(workOrders);
    composite->locations = co_await locations.await();
    composite->feedbacks = co_await feedbacks.await();
    composite->validationStatuses = co_await validation.await();
    composite->providers = co_await providers.await();
    co_return Unit{};
}

// The page's locations: those the cache lacks are fetched and cached first. The cache is read
// as one shared snapshot before and one after, never copied whole.
Task<GlobalCacheProvider::LocationMap> WorkOrderRepositoryImpl::fetchMissingLocations(std::vector<std::int32_t> locationIds) {
    std::shared_ptr<const GlobalCacheProvider::LocationMap> cached = globalCacheProvider_->shareWorkOrderLocationsState();
    // The ids the cache does not hold, each once, in the order they first appear.
    std::vector<std::int32_t> missing;
    std::unordered_set<std::int32_t> seen;
    for (const std::int32_t id : locationIds)
        if (!cached->contains(id) && seen.insert(id).second) missing.push_back(id);
    if (!missing.empty()) {
        const std::vector<WorkOrderLocationData> fetched =
            co_await remoteDataSource_->getLocationsForWorkOrders(std::move(missing));
        std::vector<WorkOrderLocation> fresh;
        fresh.reserve(fetched.size());
        for (const WorkOrderLocationData& data : fetched) fresh.push_back(workOrderLocationMapper_->map(data));
        globalCacheProvider_->setWorkOrderLocationsState(std::move(fresh));
        cached = globalCacheProvider_->shareWorkOrderLocationsState();
    }
    GlobalCacheProvider::LocationMap page;
    for (const std::int32_t id : locationIds) {
        if (page.contains(id)) continue;
        if (const auto it = cached->find(id); it != cached->end()) page.emplace(id, it->second);
    }
    co_return page;
}

Task<std::map<std::int32_t, std::string>> WorkOrderRepositoryImpl::fetchProviderNames() {
    const LinkedMap<std::int32_t, std::string> names = co_await providersRepository_->getProviders();
    co_return std::map<std::int32_t, std::string>(names.begin(), names.end());
}

}  // namespace qorsdk
