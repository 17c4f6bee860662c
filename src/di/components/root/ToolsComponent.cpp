/*
 * Wires the tools and token features from what the root container supplies, and keeps that
 * container alive through the shared_ptr it holds.
 */
#include "di/components/root/ToolsComponent.h"

#include "data/repositories/ToolsRepositoryImpl.h"
#include "di/components/root/RootContainer.h"
#include "domain/interactor/TokenInteractor.h"
#include "domain/interactor/ToolsInteractor.h"

namespace qorsdk {

ToolsComponent::ToolsComponent(std::shared_ptr<RootContainer> root) : root_(std::move(root)) {}

std::shared_ptr<QorTools> ToolsComponent::provideTools() {
    // This repository is made here from the container's URL settings and moved into the
    // interactor, while provideToken takes its repository from the container.
    auto toolsRepository = std::make_shared<ToolsRepositoryImpl>(root_->urlSettings());
    return std::make_shared<ToolsInteractor>(std::move(toolsRepository), root_->failureMapper(),
                                             root_->emptyValueValidator());
}

std::shared_ptr<QorToken> ToolsComponent::provideToken() {
    return std::make_shared<TokenInteractor>(root_->tokenRepository(), root_->failureMapper(), root_->deviceProvider());
}

}  // namespace qorsdk
