/*
 * Assembles the work-order interactor in two layers. A short-lived data module first makes the
 * repository and the mappers private to it, taking the shared sources and mappers from the root
 * container. The component then joins that repository with further shared objects and hands the
 * result out. The module ends with the call, and whatever the interactor keeps of it lives on
 * through shared pointers.
 */
#include "di/components/features/WorkOrderComponent.h"

#include "data/mapper/servicerequestinfo/ProviderMapper.h"
#include "data/repositories/workorder/WorkOrderRepositoryImpl.h"
#include "di/components/root/RootContainer.h"
#include "domain/interactor/WorkOrderInteractor.h"

namespace qorsdk {

namespace {

// The work-order repository and the mappers only it uses: one set per feature object.
struct WorkOrderDataModule {
    // The container is used only while this constructor runs; the module keeps no reference to it.
    // The four private mappers are made first because the repository's initialiser reads the
    // members, not the constructor's arguments.
    explicit WorkOrderDataModule(RootContainer& root)
        : workOrdersParamsMapper(std::make_shared<const WorkOrdersParamsMapper>()),
          feedbackMapper(std::make_shared<const FeedbackMapper>()),
          workOrderLocationMapper(std::make_shared<const WorkOrderLocationMapper>()),
          workOrderAssetMapper(std::make_shared<const WorkOrderAssetMapper>()),
          workOrderRepository(std::make_shared<WorkOrderRepositoryImpl>(
              root.workOrderLocalDataSource(), root.workOrderRemoteDataSource(), root.categoriesRepository(),
              root.providersRepository(), root.locationsRepository(), root.assetRemoteDataSource(), root.tradeMapper(),
              root.priorityMapper(), root.workOrderMapper(), root.notesMapper(), root.validationStatusMapper(),
              root.workOrderActivityMapper(), workOrdersParamsMapper, feedbackMapper, workOrderLocationMapper,
              workOrderAssetMapper, root.workOrderStatusMapper(), root.globalCacheProvider())) {}

    /// A new mapper at every request.
    std::shared_ptr<const servicerequestinfo::ProviderMapper> providerMapper() const {
        return std::make_shared<const servicerequestinfo::ProviderMapper>();
    }

    // Declaration order matters from here to workOrderRepository: C++ initialises members in the
    // order they are declared, whatever the initialiser list says. With the repository declared
    // above a mapper, it would be given a pointer that is not yet constructed.
    std::shared_ptr<const WorkOrdersParamsMapper> workOrdersParamsMapper;
    std::shared_ptr<const FeedbackMapper> feedbackMapper;
    std::shared_ptr<const WorkOrderLocationMapper> workOrderLocationMapper;
    std::shared_ptr<const WorkOrderAssetMapper> workOrderAssetMapper;
    std::shared_ptr<WorkOrderRepository> workOrderRepository;
};

}  // namespace

WorkOrderComponent::WorkOrderComponent(std::shared_ptr<RootContainer> root) : root_(std::move(root)) {}

std::shared_ptr<QorWorkOrder> WorkOrderComponent::provideWorkOrder() {
    // root_ is dereferenced without a check, so the component must have been built with a non-null
    // container.
    WorkOrderDataModule data(*root_);
    return std::make_shared<WorkOrderInteractor>(data.workOrderRepository, root_->providersRepository(),
                                                 root_->categoriesRepository(), root_->userFeaturesUseCase(),
                                                 root_->userRepository(), root_->failureMapper(), data.providerMapper());
}

}  // namespace qorsdk
