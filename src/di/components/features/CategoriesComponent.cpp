/*
 * Wires the categories interactor from the root container's repositories and failure mapper,
 * keeping nothing but the root between calls.
 */
#include "di/components/features/CategoriesComponent.h"

#include "di/components/root/RootContainer.h"
#include "domain/interactor/CategoriesInteractor.h"

namespace qorsdk {

CategoriesComponent::CategoriesComponent(std::shared_ptr<RootContainer> root) : root_(std::move(root)) {}

std::shared_ptr<QorCategories> CategoriesComponent::provideCategories() {
    return std::make_shared<CategoriesInteractor>(root_->categoriesRepository(), root_->userRepository(),
                                                  root_->failureMapper());
}

CategoriesProvider::CategoriesProvider(std::shared_ptr<RootContainer> root) : root_(std::move(root)) {}

// The new component gets its own shared pointer to the root, so it can outlive this provider.
std::shared_ptr<CategoriesComponent> CategoriesProvider::get() const { return std::make_shared<CategoriesComponent>(root_); }

}  // namespace qorsdk
