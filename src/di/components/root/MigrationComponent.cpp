/*
 * Joins the migration interactor to the container's failure mapper, validator, repositories and
 * account-data use case. They are requested when provideMigration runs, not when the component is
 * built, and the container must not be null.
 */
#include "di/components/root/MigrationComponent.h"

#include "di/components/root/RootContainer.h"
#include "domain/interactor/MigrationInteractor.h"

namespace qorsdk {

MigrationComponent::MigrationComponent(std::shared_ptr<RootContainer> root) : root_(std::move(root)) {}

std::shared_ptr<QorMigration> MigrationComponent::provideMigration() {
    return std::make_shared<MigrationInteractor>(root_->failureMapper(), root_->emptyValueValidator(),
                                                 root_->tokenRepository(), root_->getAccountDataUseCase(),
                                                 root_->authRepository(), root_->userRepository());
}

}  // namespace qorsdk
