// The details of one work order: the work order, then its side data fetched concurrently in
// one child scope, then the public record.
#include "core/ChildScope.h"
#include "data/repositories/workorder/WorkOrderRepositoryImpl.h"

namespace qorsdk {

namespace {

// Assets are read as one page of this size from index 0: a work order with more reports only
// the first ones.
constexpr std::int32_t kAssetsPageSize = 1000;

}  // namespace

Task<SdkWorkOrder> WorkOrderRepositoryImpl::getWorkOrderById(std::int32_t workOrderId, bool weatherTypeEnabled) {
    const WorkOrderCompositeData composite = co_await withChildScope([this, workOrderId, weatherTypeEnabled](ChildScope& scope) {
        return fetchDetails(scope, workOrderId, weatherTypeEnabled);
    });
    co_return workOrderMapper_->map(composite);
}

Task<std::vector<Feedback>> WorkOrderRepositoryImpl::fetchFeedbacks(std::vector<std::int32_t> workOrderIds) {
    const std::vector<FeedbackData> feedbacks = co_await remoteDataSource_->getFeedbacksByWorkOrderIds(std::move(workOrderIds));
    std::vector<Feedback> out;
    out.reserve(feedbacks.size());
    for (const FeedbackData& f : feedbacks) out.push_back(feedbackMapper_->map(f));
    co_return out;
}

Task<WorkOrderCompositeData> WorkOrderRepositoryImpl::fetchDetails(ChildScope& scope, std::int32_t workOrderId,
                                                                   bool weatherTypeEnabled) {
    WorkOrderData workOrder = co_await remoteDataSource_->getWorkOrderById(workOrderId);

    // Started in this order and awaited in the same order; the first failure cancels the rest.
    // The categories and priorities are those of the work order's subscriber; a filled cache
    // is returned whoever it belongs to.
    std::vector<std::int32_t> workOrderIds{workOrderId};
    std::vector<std::int32_t> ownIds{workOrder.id};
    auto assets = scope.async(getAssetsByWorkOrderId(workOrderId, kAssetsPageSize, 0));
    auto location = scope.async(locationsRepository_->getLocationById(workOrder.locationId));
    auto categories = scope.async(categoriesRepository_->getCategories(workOrder.subscriberId));
    auto provider = scope.async(providersRepository_->getProviderFullDataById(workOrder.providerId));
    auto priorities = scope.async(getPriorities(workOrder.subscriberId));
    auto lastNote = scope.async(getLastNote(workOrderIds));
    auto activities = scope.async(getWorkOrderActivities(workOrderId));
    auto currency = scope.async(remoteDataSource_->getCurrencyAlphabeticCode(workOrder.nte.currencyId));
    auto validation = scope.async(getValidationStatuses(workOrderIds));
    auto feedbacks = scope.async(fetchFeedbacks(ownIds));

    WorkOrderCompositeData composite;
    composite.assets = co_await assets.await();
    composite.location = co_await location.await();
    composite.categories = co_await categories.await();
    composite.workOrderProvider = co_await provider.await();
    composite.priorities = co_await priorities.await();
    composite.lastNote = co_await lastNote.await();
    composite.workOrderActivities = co_await activities.await();
    composite.currencyAlphabeticCode = co_await currency.await();
    composite.validationStatuses = co_await validation.await();
    composite.feedbacks = co_await feedbacks.await();

    // The weather types never overlap the ten requests above.
    if (weatherTypeEnabled) {
        auto weatherTypes = scope.async(getWeatherTypes());
        const LinkedMap<std::int32_t, std::string> fetched = co_await weatherTypes.await();
        for (const auto& [id, name] : fetched) composite.weatherTypes.put(id, name);
    }
    composite.workOrderData = std::move(workOrder);
    co_return composite;
}

}  // namespace qorsdk
