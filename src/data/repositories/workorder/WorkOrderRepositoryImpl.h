/*
 * Answers work-order requests by awaiting a data source or another repository and mapping the
 * records to public types. Plain requests are one fetch and one mapping, while the reference lists
 * try the local data source first. The details and the filtered list open a child scope, where a
 * private fetch method runs requests side by side and gathers the answers in a composite that
 * workOrderMapper_ turns into the result. The coroutines reach the collaborators through this, so
 * the repository must stay alive until the tasks it returned have finished.
 */
#pragma once
// The work-order repository over the work-order data sources, the categories, providers and
// locations repositories, the asset search and the global location cache. It keeps nothing of
// its own: the weather types, trades and priorities are kept by the local data source.
#include <map>
#include <memory>

#include "data/datasources/local/workorder/WorkOrderLocalDataSource.h"
#include "data/datasources/remote/asset/AssetRemoteDataSource.h"
#include "data/datasources/remote/workorder/WorkOrderRemoteDataSource.h"
#include "data/mapper/notes/NotesMapper.h"
#include "data/mapper/workorder/PriorityMapper.h"
#include "data/mapper/workorder/TradeMapper.h"
#include "data/mapper/workorder/ValidationStatusMapper.h"
#include "data/mapper/workorder/WorkOrderActivityMapper.h"
#include "data/mapper/workorder/WorkOrderAssetMapper.h"
#include "data/mapper/workorder/WorkOrderLocationMapper.h"
#include "data/mapper/workorder/WorkOrderMapper.h"
#include "data/mapper/workorder/WorkOrderStatusMapper.h"
#include "data/mapper/workorder/WorkOrdersParamsMapper.h"
#include "data/model/workorder/WorkOrderCompositeData.h"
#include "data/model/workorder/WorkOrderShortCompositeData.h"
#include "domain/repository/CategoriesRepository.h"
#include "domain/repository/LocationsRepository.h"
#include "domain/repository/ProvidersRepository.h"
#include "domain/repository/WorkOrderRepository.h"
#include "qorsdk/api/workorder/FeedbackMapper.h"
#include "qorsdk/core/Unit.h"
#include "qorsdk/providers/GlobalCacheProvider.h"

namespace qorsdk {

// A forward declaration is enough, since the class names ChildScope only as a reference parameter;
// the sources that use its members include core/ChildScope.h themselves.
class ChildScope;

class WorkOrderRepositoryImpl final : public WorkOrderRepository {
public:
    WorkOrderRepositoryImpl(std::shared_ptr<WorkOrderLocalDataSource> localDataSource,
                            std::shared_ptr<WorkOrderRemoteDataSource> remoteDataSource,
                            std::shared_ptr<CategoriesRepository> categoriesRepository,
                            std::shared_ptr<ProvidersRepository> providersRepository,
                            std::shared_ptr<LocationsRepository> locationsRepository,
                            std::shared_ptr<AssetRemoteDataSource> assetRemoteDataSource,
                            std::shared_ptr<const TradeMapper> tradeMapper,
                            std::shared_ptr<const PriorityMapper> priorityMapper,
                            std::shared_ptr<const WorkOrderMapper> workOrderMapper,
                            std::shared_ptr<const NotesMapper> notesMapper,
                            std::shared_ptr<const ValidationStatusMapper> validationStatusMapper,
                            std::shared_ptr<const WorkOrderActivityMapper> workOrderActivityMapper,
                            std::shared_ptr<const WorkOrdersParamsMapper> workOrdersParamsMapper,
                            std::shared_ptr<const FeedbackMapper> feedbackMapper,
                            std::shared_ptr<const WorkOrderLocationMapper> workOrderLocationMapper,
                            std::shared_ptr<const WorkOrderAssetMapper> workOrderAssetMapper,
                            std::shared_ptr<const WorkOrderStatusMapper> workOrderStatusMapper,
                            std::shared_ptr<GlobalCacheProvider> globalCacheProvider);

    // Returns one page without the total, so a caller that wants every asset has to ask page by
    // page.
    Task<std::vector<SdkWorkOrderAsset>> getAssetsByWorkOrderId(std::int32_t workOrderId, std::int32_t pageSize,
                                                                std::int32_t pageNumber) override;
    // The search runs first, because its work orders supply the ids for the side requests. A page
    // without work orders skips those requests.
    Task<std::vector<SdkWorkOrderShort>> getFilteredWorkOrders(WorkOrdersFilters filters,
                                                               std::optional<std::string> orderBy) override;
    Task<std::optional<SdkNote>> getLastNote(std::vector<std::int32_t> workOrderIds) override;
    Task<std::vector<SdkNoteRecipient>> getNoteRecipients(std::int32_t workOrderId,
                                                          SdkNoteVisibility noteVisibility) override;
    Task<std::vector<SdkNote>> getNotes(std::int32_t workOrderId, std::optional<bool> isPinned) override;
    Task<std::vector<SdkPriority>> getPriorities(std::int32_t subscriberId) override;
    // Throws WorkOrderUnknownPriorityId when the list from getPriorities has no such id; the trade
    // and weather-type lookups by id fail in the same way with their own exceptions.
    Task<SdkPriority> getPriorityById(std::int32_t subscriberId, std::int32_t priorityId) override;
    Task<SdkTrade> getTradeById(std::int32_t id) override;
    Task<std::vector<SdkTrade>> getTrades() override;
    Task<std::vector<ValidationStatus>> getValidationStatuses(std::vector<std::int32_t> workOrderIds) override;
    Task<std::pair<std::int32_t, std::string>> getWeatherTypeById(std::int32_t id) override;
    Task<LinkedMap<std::int32_t, std::string>> getWeatherTypes() override;
    Task<std::vector<SdkWorkOrderActivity>> getWorkOrderActivities(std::int32_t workOrderId) override;
    // The work order is fetched before its side data because its location, subscriber, provider
    // and currency ids are arguments of those requests. With weatherTypeEnabled false, no weather
    // types are requested and the composite's map stays as it was constructed.
    Task<SdkWorkOrder> getWorkOrderById(std::int32_t workOrderId, bool weatherTypeEnabled) override;
    Task<std::vector<SdkWorkOrderStatus>> getWorkOrderStatusList(std::int32_t workOrderId,
                                                                 std::optional<std::int32_t> tradeId) override;
    Task<std::vector<SdkWorkOrderStatus>> getWorkOrderStatusListByTrade(std::int32_t tradeId) override;
    Task<std::vector<SdkWorkOrderStatus>> getWorkOrderStatuses() override;
    Task<void> pinNote(std::int32_t workOrderId, std::int32_t noteId) override;
    Task<std::int32_t> postWorkOrderNote(PostNoteParams params) override;
    Task<void> unPinNote(std::int32_t workOrderId, std::int32_t noteId) override;
    Task<void> updateWorkOrderNote(UpdateNoteParams params) override;

    /// The collaborators, for the composition root's checks.
    const std::shared_ptr<WorkOrderLocalDataSource>& localDataSource() const noexcept { return localDataSource_; }
    // These accessors return a reference to the member, valid only as long as the repository; copy
    // the pointer to hold the collaborator longer.
    const std::shared_ptr<WorkOrderRemoteDataSource>& remoteDataSource() const noexcept { return remoteDataSource_; }
    const std::shared_ptr<CategoriesRepository>& categoriesRepository() const noexcept { return categoriesRepository_; }
    const std::shared_ptr<ProvidersRepository>& providersRepository() const noexcept { return providersRepository_; }
    const std::shared_ptr<LocationsRepository>& locationsRepository() const noexcept { return locationsRepository_; }
    const std::shared_ptr<AssetRemoteDataSource>& assetRemoteDataSource() const noexcept {
        return assetRemoteDataSource_;
    }
    const std::shared_ptr<const WorkOrdersParamsMapper>& workOrdersParamsMapper() const noexcept {
        return workOrdersParamsMapper_;
    }
    const std::shared_ptr<const FeedbackMapper>& feedbackMapper() const noexcept { return feedbackMapper_; }
    const std::shared_ptr<const WorkOrderLocationMapper>& workOrderLocationMapper() const noexcept {
        return workOrderLocationMapper_;
    }
    const std::shared_ptr<const WorkOrderAssetMapper>& workOrderAssetMapper() const noexcept {
        return workOrderAssetMapper_;
    }
    const std::shared_ptr<GlobalCacheProvider>& globalCacheProvider() const noexcept { return globalCacheProvider_; }

private:
    // The scope bodies take the scope by reference: it lives in the frame of withChildScope,
    // which outlives them.
    Task<WorkOrderCompositeData> fetchDetails(ChildScope& scope, std::int32_t workOrderId, bool weatherTypeEnabled);
    // Shared by the details and the filtered list; gives one mapped entry for each record the
    // service returns, in that order, so an id without feedback has no entry.
    Task<std::vector<Feedback>> fetchFeedbacks(std::vector<std::int32_t> workOrderIds);
    // Writes its result through composite, which must outlive the task; it lives in the frame of
    // getFilteredWorkOrders, which waits for the scope. Unit is returned only because the scope
    // body has to yield a value.
    Task<Unit> fetchList(ChildScope& scope, WorkOrdersFilters filters, std::optional<std::string> orderBy,
                         WorkOrderShortCompositeData* composite);
    // Takes ids with repeats and returns a map with each found location once. For ids 7, 7, 9 with
    // 7 cached, only 9 is requested and the result holds 7 and 9. An id that is still not in the
    // cache after the fetch is left out, so a reader of the map must allow for a gap.
    Task<GlobalCacheProvider::LocationMap> fetchMissingLocations(std::vector<std::int32_t> locationIds);
    // Copies the providers repository's list into a map ordered by id, which drops the order the
    // list came in.
    Task<std::map<std::int32_t, std::string>> fetchProviderNames();
    Task<std::vector<SdkWorkOrderStatus>> mapStatuses(Task<std::vector<WorkOrderStatusData>> statuses);

    std::shared_ptr<WorkOrderLocalDataSource> localDataSource_;
    std::shared_ptr<WorkOrderRemoteDataSource> remoteDataSource_;
    std::shared_ptr<CategoriesRepository> categoriesRepository_;
    // Gives the full provider record for the details and the id-to-name list for the filtered
    // list.
    std::shared_ptr<ProvidersRepository> providersRepository_;
    // Used for the single location of the details; the filtered list gets its locations from
    // remoteDataSource_ and the global cache instead.
    std::shared_ptr<LocationsRepository> locationsRepository_;
    std::shared_ptr<AssetRemoteDataSource> assetRemoteDataSource_;
    std::shared_ptr<const TradeMapper> tradeMapper_;
    std::shared_ptr<const PriorityMapper> priorityMapper_;
    // Builds both public forms: map reads the details composite, while mapShortList is given the
    // list composite as an rvalue.
    std::shared_ptr<const WorkOrderMapper> workOrderMapper_;
    std::shared_ptr<const NotesMapper> notesMapper_;
    std::shared_ptr<const ValidationStatusMapper> validationStatusMapper_;
    std::shared_ptr<const WorkOrderActivityMapper> workOrderActivityMapper_;
    // Turns the filters into request parameters, and their pagination separately into the page
    // argument of the search.
    std::shared_ptr<const WorkOrdersParamsMapper> workOrdersParamsMapper_;
    std::shared_ptr<const FeedbackMapper> feedbackMapper_;
    std::shared_ptr<const WorkOrderLocationMapper> workOrderLocationMapper_;
    std::shared_ptr<const WorkOrderAssetMapper> workOrderAssetMapper_;
    std::shared_ptr<const WorkOrderStatusMapper> workOrderStatusMapper_;
    // Read through shared snapshots: one taken before a store does not stand for the state after
    // it, so fetchMissingLocations takes a second.
    std::shared_ptr<GlobalCacheProvider> globalCacheProvider_;
};

}  // namespace qorsdk
