/*
 * Declares the work-order side of the host's interface as a thin layer over shared collaborators.
 * Repositories supply the data, the user repository decides whether a call may go ahead, and the
 * failure mapper shapes what is raised. The operations return tasks and take their arguments by
 * value, since the work may go on after the call has returned. The guarded template is declared
 * here but defined in the source file, so only code there can instantiate it. The fields are set
 * by the constructor and not reassigned by the operations.
 */
#pragma once
#include <memory>
#include <type_traits>

#include "data/mapper/servicerequestinfo/ProviderMapper.h"
#include "domain/repository/CategoriesRepository.h"
#include "domain/repository/ProvidersRepository.h"
#include "domain/repository/UserRepository.h"
#include "domain/repository/WorkOrderRepository.h"
#include "domain/usecase/account/UserFeaturesUseCase.h"
#include "exceptions/FailureMapper.h"
#include "qorsdk/api/QorWorkOrder.h"

namespace qorsdk {

/// The work-order operations, each a guarded pass-through: the sign-in check, at most one
/// extra read (the stored subscriber id for the priorities, the weather-type switch for a work
/// order's details) and one repository call, all in one block whose failures go through the
/// general failure mapper and are raised. Nothing is cached or defaulted here.
class WorkOrderInteractor final : public QorWorkOrder {
public:
    /// `failureMapper` is the general mapper.
    WorkOrderInteractor(std::shared_ptr<WorkOrderRepository> workOrderRepository,
                        std::shared_ptr<ProvidersRepository> providersRepository,
                        std::shared_ptr<CategoriesRepository> categoriesRepository,
                        std::shared_ptr<UserFeaturesUseCase> userFeaturesUseCase,
                        std::shared_ptr<UserRepository> userRepository,
                        std::shared_ptr<const FailureMapper> failureMapper,
                        std::shared_ptr<const servicerequestinfo::ProviderMapper> providerMapper);

    // Page size comes before page number. Both are std::int32_t, so the order has to be watched at
    // the call.
    Task<std::vector<SdkWorkOrderAsset>> getAssetsByWorkOrderId(std::int32_t workOrderId, std::int32_t pageSize,
                                                                std::int32_t pageNumber) override;
    Task<LinkedMap<std::int32_t, std::string>> getCategories() override;
    Task<std::pair<std::int32_t, std::string>> getCategoryById(std::int32_t id) override;
    // An empty orderBy is handed to the repository as empty; no default order is chosen at this
    // level.
    Task<std::vector<SdkWorkOrderShort>> getFilteredWorkOrders(WorkOrdersFilters filters,
                                                               std::optional<std::string> orderBy) override;
    // Depends on two reads: if the subscriber id cannot be had, the priorities are not asked for.
    Task<std::vector<SdkPriority>> getPriorities() override;
    Task<SdkPriority> getPriorityById(std::int32_t id) override;
    Task<std::pair<std::int32_t, std::string>> getProviderById(std::int32_t id) override;
    Task<LinkedMap<std::int32_t, std::string>> getProviders() override;
    // Entries come back converted by providerMapper_, unlike the id and name pairs of
    // getProviders.
    Task<std::vector<servicerequestinfo::Provider>> getProvidersByTrade(std::int32_t locationId, std::string trade,
                                                                        std::optional<std::int32_t> assetId) override;
    Task<SdkTrade> getTradeById(std::int32_t id) override;
    Task<std::vector<SdkTrade>> getTrades() override;
    Task<std::pair<std::int32_t, std::string>> getWeatherTypeById(std::int32_t id) override;
    Task<LinkedMap<std::int32_t, std::string>> getWeatherTypes() override;
    Task<std::vector<SdkWorkOrderActivity>> getWorkOrderActivities(std::int32_t workOrderId) override;
    // Fails when the weather-type switch cannot be read, even if the work order itself could be.
    Task<SdkWorkOrder> getWorkOrderById(std::int32_t workOrderId) override;
    // Gives a single note for the whole list of ids, or an empty optional.
    Task<std::optional<SdkNote>> getWorkOrderLastNote(std::vector<std::int32_t> workOrderIds) override;
    Task<std::vector<SdkNoteRecipient>> getWorkOrderNoteRecipients(std::int32_t workOrderId,
                                                                   SdkNoteVisibility noteVisibility) override;
    // An empty isPinned reaches the repository as such, distinct from both true and false.
    Task<std::vector<SdkNote>> getWorkOrderNotes(std::int32_t workOrderId, std::optional<bool> isPinned) override;
    // The trade may be left empty here, whereas getWorkOrderStatusListByTrade requires one.
    Task<std::vector<SdkWorkOrderStatus>> getWorkOrderStatusList(std::int32_t workOrderId,
                                                                 std::optional<std::int32_t> tradeId) override;
    Task<std::vector<SdkWorkOrderStatus>> getWorkOrderStatusListByTrade(std::int32_t tradeId) override;
    Task<std::vector<SdkWorkOrderStatus>> getWorkOrderStatuses() override;
    Task<void> pinWorkOrderNote(std::int32_t workOrderId, std::int32_t noteId) override;
    // The only note change that answers with a value; pinning, unpinning and updating just succeed
    // or raise.
    Task<std::int32_t> postWorkOrderNote(PostNoteParams params) override;
    Task<void> unPinWorkOrderNote(std::int32_t workOrderId, std::int32_t noteId) override;
    Task<void> updateWorkOrderNote(UpdateNoteParams params) override;

    /// The collaborators, for the composition root's checks.
    const std::shared_ptr<WorkOrderRepository>& workOrderRepository() const noexcept { return workOrderRepository_; }
    const std::shared_ptr<ProvidersRepository>& providersRepository() const noexcept { return providersRepository_; }
    const std::shared_ptr<CategoriesRepository>& categoriesRepository() const noexcept { return categoriesRepository_; }
    const std::shared_ptr<UserRepository>& userRepository() const noexcept { return userRepository_; }
    const std::shared_ptr<const FailureMapper>& failureMapper() const noexcept { return failureMapper_; }
    // Like the accessors above, returns a reference to the field itself, valid only while the
    // interactor lives; copy the pointer to keep the mapper longer.
    const std::shared_ptr<const servicerequestinfo::ProviderMapper>& providerMapper() const noexcept {
        return providerMapper_;
    }

private:
    // Throws AuthorizedUserOnlyException when no user is signed in, so it belongs inside a try
    // block that maps failures.
    void requireSignedIn() const;
    /// The sign-in check, then the task that `call` makes, in one block whose failures are
    /// mapped and raised. `call` runs only once the check has passed.
    template <class Call>
    std::invoke_result_t<Call&> guarded(Call call);

    // Serves trades, priorities, weather types, statuses, assets, activities and notes besides the
    // work orders themselves.
    std::shared_ptr<WorkOrderRepository> workOrderRepository_;
    // Answers both the plain id and name lookups and the search by location and trade.
    std::shared_ptr<ProvidersRepository> providersRepository_;
    std::shared_ptr<CategoriesRepository> categoriesRepository_;
    // Read only by getWorkOrderById.
    std::shared_ptr<UserFeaturesUseCase> userFeaturesUseCase_;
    // Gives the sign-in flag for the operations' check and the subscriber id for the two priority
    // calls.
    std::shared_ptr<UserRepository> userRepository_;
    std::shared_ptr<const FailureMapper> failureMapper_;
    // Used only by getProvidersByTrade; the other provider calls return the repository's answer
    // unconverted.
    std::shared_ptr<const servicerequestinfo::ProviderMapper> providerMapper_;
};

}  // namespace qorsdk
