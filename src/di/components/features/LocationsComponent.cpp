/*
 * Builds the locations feature from objects the root container returns: the provider passes its
 * root to a new component, and the component passes that root's objects to a new interactor, so
 * neither class keeps what it makes.
 */
#include "di/components/features/LocationsComponent.h"

#include "di/components/root/RootContainer.h"
#include "domain/interactor/LocationsInteractor.h"

namespace qorsdk {

LocationsComponent::LocationsComponent(std::shared_ptr<RootContainer> root) : root_(std::move(root)) {}

std::shared_ptr<QorLocations> LocationsComponent::provideLocations() {
    return std::make_shared<LocationsInteractor>(root_->locationsRepository(), root_->userRepository(),
                                                 root_->failureMapper(), root_->userFeaturesUseCase());
}

LocationsProvider::LocationsProvider(std::shared_ptr<RootContainer> root) : root_(std::move(root)) {}

std::shared_ptr<LocationsComponent> LocationsProvider::get() const {
    return std::make_shared<LocationsComponent>(root_);
}

}  // namespace qorsdk
