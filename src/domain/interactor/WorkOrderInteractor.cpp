/*
 * Turns the host's work-order calls into repository calls made behind the sign-in check. A method
 * that needs nothing but one repository task packs that call into a lambda and hands it to
 * guarded, which checks, runs and maps. A method that must await something else first, or convert
 * the answer, is a coroutine of its own with the same check, capture and map steps. The lambdas
 * hold their arguments by value because the task returned by guarded is still in use after the
 * method that made it has returned.
 */
#include "domain/interactor/WorkOrderInteractor.h"

#include <type_traits>
#include <utility>

#include "qorsdk/api/exceptions/UserFeatureException.h"

namespace qorsdk {

// Takes a share in each collaborator. They must not be null, because the methods dereference them
// without a test.
WorkOrderInteractor::WorkOrderInteractor(std::shared_ptr<WorkOrderRepository> workOrderRepository,
                                         std::shared_ptr<ProvidersRepository> providersRepository,
                                         std::shared_ptr<CategoriesRepository> categoriesRepository,
                                         std::shared_ptr<UserFeaturesUseCase> userFeaturesUseCase,
                                         std::shared_ptr<UserRepository> userRepository,
                                         std::shared_ptr<const FailureMapper> failureMapper,
                                         std::shared_ptr<const servicerequestinfo::ProviderMapper> providerMapper)
    : workOrderRepository_(std::move(workOrderRepository)), providersRepository_(std::move(providersRepository)),
      categoriesRepository_(std::move(categoriesRepository)), userFeaturesUseCase_(std::move(userFeaturesUseCase)),
      userRepository_(std::move(userRepository)), failureMapper_(std::move(failureMapper)),
      providerMapper_(std::move(providerMapper)) {}

// Reads the flag at each call and throws when it is false. Callers place it inside their try block
// so that the refusal also goes through the failure mapper.
void WorkOrderInteractor::requireSignedIn() const {
    if (!userRepository_->isAuthorized())
        std::rethrow_exception(UserFeatureException::AuthorizedUserOnlyException::shared());
}

// `call` is a parameter, so it lives in this frame until the task it made has ended.
template <class Call>
std::invoke_result_t<Call&> WorkOrderInteractor::guarded(Call call) {
    // Filled only by the handler below. A successful run leaves through co_return, so the rethrow
    // after the block is reached only with an exception to map.
    std::exception_ptr failure;
    try {
        requireSignedIn();
        // Chosen at compile time from what call returns: the Task<void> of pinNote takes the first
        // branch, the Task<std::vector<SdkTrade>> of getTrades the second.
        if constexpr (std::is_same_v<std::invoke_result_t<Call&>, Task<void>>) {
            co_await call();
            co_return;
        } else {
            // The call is evaluated inside the try, so an exception thrown while the task is being
            // made is mapped like one thrown while it runs.
            co_return co_await call();
        }
    } catch (...) {
        failure = std::current_exception();
    }
    std::rethrow_exception(failureMapper_->map(failure));
}

Task<std::vector<SdkWorkOrderAsset>> WorkOrderInteractor::getAssetsByWorkOrderId(std::int32_t workOrderId,
                                                                                 std::int32_t pageSize,
                                                                                 std::int32_t pageNumber) {
    // The task keeps this as a plain pointer, so the interactor must stay alive until the task has
    // ended. The paging values are passed on as given, with no range check here.
    return guarded([this, workOrderId, pageSize, pageNumber] {
        return workOrderRepository_->getAssetsByWorkOrderId(workOrderId, pageSize, pageNumber);
    });
}

Task<LinkedMap<std::int32_t, std::string>> WorkOrderInteractor::getCategories() {
    // The form without a subscriber id: what is held now, never a fetch.
    return guarded([this] { return categoriesRepository_->getCategories(); });
}

Task<std::pair<std::int32_t, std::string>> WorkOrderInteractor::getCategoryById(std::int32_t id) {
    return guarded([this, id] { return categoriesRepository_->getCategoryById(id); });
}

Task<std::vector<SdkWorkOrderShort>> WorkOrderInteractor::getFilteredWorkOrders(WorkOrdersFilters filters,
                                                                                std::optional<std::string> orderBy) {
    // Both arguments are moved into the lambda, which guarded keeps in its frame. The repository
    // receives them as const lvalues, so a reference it binds to them stays valid until its task
    // ends.
    return guarded([this, filters = std::move(filters), orderBy = std::move(orderBy)] {
        return workOrderRepository_->getFilteredWorkOrders(filters, orderBy);
    });
}

Task<std::vector<SdkPriority>> WorkOrderInteractor::getPriorities() {
    std::exception_ptr failure;
    try {
        requireSignedIn();
        // Awaited before the repository call because its value is an argument of that call. This
        // extra await is why the method does not use guarded, whose lambda only makes one task.
        const std::int32_t subscriberId = co_await userRepository_->getSubscriberId();
        co_return co_await workOrderRepository_->getPriorities(subscriberId);
    } catch (...) {
        failure = std::current_exception();
    }
    std::rethrow_exception(failureMapper_->map(failure));
}

Task<SdkPriority> WorkOrderInteractor::getPriorityById(std::int32_t id) {
    std::exception_ptr failure;
    try {
        requireSignedIn();
        const std::int32_t subscriberId = co_await userRepository_->getSubscriberId();
        // The subscriber id goes first, then the priority id. Both are std::int32_t, so the
        // compiler would accept them swapped.
        co_return co_await workOrderRepository_->getPriorityById(subscriberId, id);
    } catch (...) {
        failure = std::current_exception();
    }
    std::rethrow_exception(failureMapper_->map(failure));
}

Task<std::pair<std::int32_t, std::string>> WorkOrderInteractor::getProviderById(std::int32_t id) {
    return guarded([this, id] { return providersRepository_->getProviderById(id); });
}

Task<LinkedMap<std::int32_t, std::string>> WorkOrderInteractor::getProviders() {
    return guarded([this] { return providersRepository_->getProviders(); });
}

Task<std::vector<servicerequestinfo::Provider>> WorkOrderInteractor::getProvidersByTrade(
    std::int32_t locationId, std::string trade, std::optional<std::int32_t> assetId) {
    std::exception_ptr failure;
    try {
        requireSignedIn();
        // The repository answers in its data form and the conversion to the public type happens
        // here, inside the try, so an exception from the conversion goes through the failure
        // mapper as well.
        const std::vector<servicerequestinfo::ProviderData> found =
            co_await providersRepository_->getProvidersByTrade(locationId, std::move(trade), assetId);
        std::vector<servicerequestinfo::Provider> providers;
        // One provider is produced for each entry found, in the same order; an empty answer gives
        // an empty vector.
        providers.reserve(found.size());
        for (const servicerequestinfo::ProviderData& data : found) providers.push_back(providerMapper_->map(data));
        co_return providers;
    } catch (...) {
        failure = std::current_exception();
    }
    std::rethrow_exception(failureMapper_->map(failure));
}

Task<SdkTrade> WorkOrderInteractor::getTradeById(std::int32_t id) {
    return guarded([this, id] { return workOrderRepository_->getTradeById(id); });
}

Task<std::vector<SdkTrade>> WorkOrderInteractor::getTrades() {
    return guarded([this] { return workOrderRepository_->getTrades(); });
}

Task<std::pair<std::int32_t, std::string>> WorkOrderInteractor::getWeatherTypeById(std::int32_t id) {
    return guarded([this, id] { return workOrderRepository_->getWeatherTypeById(id); });
}

Task<LinkedMap<std::int32_t, std::string>> WorkOrderInteractor::getWeatherTypes() {
    return guarded([this] { return workOrderRepository_->getWeatherTypes(); });
}

Task<std::vector<SdkWorkOrderActivity>> WorkOrderInteractor::getWorkOrderActivities(std::int32_t workOrderId) {
    return guarded([this, workOrderId] { return workOrderRepository_->getWorkOrderActivities(workOrderId); });
}

Task<SdkWorkOrder> WorkOrderInteractor::getWorkOrderById(std::int32_t workOrderId) {
    std::exception_ptr failure;
    try {
        requireSignedIn();
        // Read afresh on every call; a failed check fails the call, it never counts as off.
        const bool weatherTypeEnabled = co_await userFeaturesUseCase_->invoke(FeatureParams::WEATHER_TYPE);
        // Reached only once the switch has been read. Its value is handed to the repository as an
        // argument and is not acted on here.
        co_return co_await workOrderRepository_->getWorkOrderById(workOrderId, weatherTypeEnabled);
    } catch (...) {
        failure = std::current_exception();
    }
    std::rethrow_exception(failureMapper_->map(failure));
}

Task<std::optional<SdkNote>> WorkOrderInteractor::getWorkOrderLastNote(std::vector<std::int32_t> workOrderIds) {
    // One task covers the whole list of ids. An empty list is passed on like any other, and so is
    // an empty answer.
    return guarded([this, workOrderIds = std::move(workOrderIds)] { return workOrderRepository_->getLastNote(workOrderIds); });
}

Task<std::vector<SdkNoteRecipient>> WorkOrderInteractor::getWorkOrderNoteRecipients(std::int32_t workOrderId,
                                                                                    SdkNoteVisibility noteVisibility) {
    return guarded([this, workOrderId, noteVisibility] {
        return workOrderRepository_->getNoteRecipients(workOrderId, noteVisibility);
    });
}

Task<std::vector<SdkNote>> WorkOrderInteractor::getWorkOrderNotes(std::int32_t workOrderId, std::optional<bool> isPinned) {
    return guarded([this, workOrderId, isPinned] { return workOrderRepository_->getNotes(workOrderId, isPinned); });
}

Task<std::vector<SdkWorkOrderStatus>> WorkOrderInteractor::getWorkOrderStatusList(std::int32_t workOrderId,
                                                                                  std::optional<std::int32_t> tradeId) {
    return guarded([this, workOrderId, tradeId] { return workOrderRepository_->getWorkOrderStatusList(workOrderId, tradeId); });
}

Task<std::vector<SdkWorkOrderStatus>> WorkOrderInteractor::getWorkOrderStatusListByTrade(std::int32_t tradeId) {
    // A separate repository call from the one above: the trade is required here and no work order
    // is involved.
    return guarded([this, tradeId] { return workOrderRepository_->getWorkOrderStatusListByTrade(tradeId); });
}

Task<std::vector<SdkWorkOrderStatus>> WorkOrderInteractor::getWorkOrderStatuses() {
    return guarded([this] { return workOrderRepository_->getWorkOrderStatuses(); });
}

Task<void> WorkOrderInteractor::pinWorkOrderNote(std::int32_t workOrderId, std::int32_t noteId) {
    // Success carries no value, so the caller learns of a refused pin only through the raised
    // exception.
    return guarded([this, workOrderId, noteId] { return workOrderRepository_->pinNote(workOrderId, noteId); });
}

Task<std::int32_t> WorkOrderInteractor::postWorkOrderNote(PostNoteParams params) {
    // The lambda is not mutable, so params is const inside it and the repository cannot move from
    // it; the number it answers is returned unchanged.
    return guarded([this, params = std::move(params)] { return workOrderRepository_->postWorkOrderNote(params); });
}

Task<void> WorkOrderInteractor::unPinWorkOrderNote(std::int32_t workOrderId, std::int32_t noteId) {
    // Same argument order as for pinning, work order and then note; as both are std::int32_t, a
    // swap would compile.
    return guarded([this, workOrderId, noteId] { return workOrderRepository_->unPinNote(workOrderId, noteId); });
}

Task<void> WorkOrderInteractor::updateWorkOrderNote(UpdateNoteParams params) {
    // The captured params stay in the frame of guarded until the update has ended.
    return guarded([this, params = std::move(params)] { return workOrderRepository_->updateWorkOrderNote(params); });
}

}  // namespace qorsdk
