#include "di/components/root/RootComponent.h"

#include "di/components/features/AuthComponent.h"
#include "di/components/features/LocationsComponent.h"
#include "di/components/features/UserComponent.h"
#include "di/components/root/MigrationComponent.h"
#include "di/components/root/ToolsComponent.h"

namespace qorsdk {

RootComponent::RootComponent(RootContainer::Values values)
    : root_(std::make_shared<RootContainer>(std::move(values))) {}

RootComponent::~RootComponent() = default;

std::shared_ptr<AuthComponent> RootComponent::authComponent() {
    return authComponent_.get([this] { return std::make_shared<AuthComponent>(root_); });
}

std::shared_ptr<UserComponent> RootComponent::userComponent() {
    return userComponent_.get([this] { return std::make_shared<UserComponent>(root_); });
}

std::shared_ptr<ToolsComponent> RootComponent::toolsComponent() {
    return toolsComponent_.get([this] { return std::make_shared<ToolsComponent>(root_); });
}

std::shared_ptr<MigrationComponent> RootComponent::migrationComponent() {
    return migrationComponent_.get([this] { return std::make_shared<MigrationComponent>(root_); });
}

// Locations.
std::shared_ptr<LocationsProvider> RootComponent::locationsProvider() {
    return locationsProvider_.get([this] { return std::make_shared<LocationsProvider>(root_); });
}

}  // namespace qorsdk
