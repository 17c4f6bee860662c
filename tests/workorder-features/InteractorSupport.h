#pragma once
// The work-order features' interactors over the recording stand-ins, with the real failure
// mapper, feature-switch check and provider mapper.
#include <exception>
#include <memory>

#include "LoopHelpers.h"
#include "RecordingRepositories.h"
#include "SomeFilters.h"
#include "data/mapper/servicerequestinfo/ProviderMapper.h"
#include "domain/interactor/CategoriesInteractor.h"
#include "domain/interactor/CreateWorkOrderInteractor.h"
#include "domain/interactor/ProposalInteractor.h"
#include "domain/interactor/WorkOrderInteractor.h"
#include "domain/usecase/account/GetDefaultPermissionsUseCase.h"
#include "domain/usecase/account/GetDefaultUserFeaturesUseCase.h"
#include "domain/usecase/account/GetDefaultUserSettingsUseCase.h"
#include "domain/usecase/account/UserRoleUseCase.h"
#include "exceptions/FailureMapperImpl.h"

namespace qorsdk::test {

// The default initialisers run in declaration order and use the members above them. Log,
// repositories, user, use case and interactors must keep this order, or a constructor would
// receive a pointer that is not yet initialised.
struct FeatureStandIns {
    std::shared_ptr<CallLog> log = std::make_shared<CallLog>();
    std::shared_ptr<RecordingWorkOrderRepository> workOrders = std::make_shared<RecordingWorkOrderRepository>(log);
    std::shared_ptr<RecordingProvidersRepository> providers = std::make_shared<RecordingProvidersRepository>(log);
    std::shared_ptr<RecordingCategoriesRepository> categories = std::make_shared<RecordingCategoriesRepository>(log);
    std::shared_ptr<RecordingSubscribersRepository> subscribers = std::make_shared<RecordingSubscribersRepository>(log);
    std::shared_ptr<RecordingProposalRepository> proposals = std::make_shared<RecordingProposalRepository>(log);
    std::shared_ptr<FakeUserRepository> user = std::make_shared<FakeUserRepository>(log);
    std::shared_ptr<const FailureMapper> failureMapper = std::make_shared<FailureMapperImpl>();

    // Uses the same fake user as the interactors, directly and through the role use case, so
    // signed-in state and settings come from one place.
    std::shared_ptr<UserFeaturesUseCase> userFeatures = std::make_shared<UserFeaturesUseCase>(
        user, std::make_shared<UserRoleUseCase>(user), std::make_shared<GetDefaultUserFeaturesUseCase>(),
        std::make_shared<GetDefaultUserSettingsUseCase>(), std::make_shared<GetDefaultPermissionsUseCase>());
    std::shared_ptr<WorkOrderInteractor> workOrder = std::make_shared<WorkOrderInteractor>(
        workOrders, providers, categories, userFeatures, user, failureMapper,
        std::make_shared<servicerequestinfo::ProviderMapper>());
    std::shared_ptr<CreateWorkOrderInteractor> createWorkOrder =
        std::make_shared<CreateWorkOrderInteractor>(subscribers, user, failureMapper);
    // Takes the same categories repository as the work-order interactor, so what a test sets there
    // is seen by both.
    std::shared_ptr<CategoriesInteractor> categoriesFeature =
        std::make_shared<CategoriesInteractor>(categories, user, failureMapper);
    std::shared_ptr<ProposalInteractor> proposal = std::make_shared<ProposalInteractor>(proposals, user, failureMapper);
};

// Drops a task's result so that tasks of different types can be handled as Task<void>; an
// exception still passes through co_await. The task is taken by value and so lives in the
// coroutine's frame until it has finished.
template <class T>
Task<void> awaitOnly(Task<T> task) {
    co_await std::move(task);
}

}  // namespace qorsdk::test
