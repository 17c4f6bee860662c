/*
 * Builds the work-order creation lookups from the root container's subscribers repository, user
 * repository and failure mapper; the component stores none of them, nor the interactor.
 */
#include "di/components/features/SubscriberComponent.h"

#include "di/components/root/RootContainer.h"
#include "domain/interactor/CreateWorkOrderInteractor.h"

namespace qorsdk {

SubscriberComponent::SubscriberComponent(std::shared_ptr<RootContainer> root) : root_(std::move(root)) {}

std::shared_ptr<QorCreateWorkOrder> SubscriberComponent::provideSubscribers() {
    return std::make_shared<CreateWorkOrderInteractor>(root_->subscribersRepository(), root_->userRepository(),
                                                       root_->failureMapper());
}

}  // namespace qorsdk
