#include "di/components/root/RootComponent.h"

#include "di/components/root/ToolsComponent.h"

namespace qorsdk {

RootComponent::RootComponent(RootContainer::Values values) : root_(std::make_shared<RootContainer>(std::move(values))) {}

RootComponent::~RootComponent() = default;

std::shared_ptr<ToolsComponent> RootComponent::toolsComponent() {
    return toolsComponent_.get([this] { return std::make_shared<ToolsComponent>(root_); });
}

}  // namespace qorsdk
