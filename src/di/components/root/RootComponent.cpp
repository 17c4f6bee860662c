/*
 * Turns the values of one root object into a container and passes that container to each feature
 * component. Every getter works the same way: it hands its own Lazy slot a creator, which builds
 * the component over root_. Notifications and site audits are also given the database, taken from
 * the same container. A component that stores the container pointer keeps the shared objects alive
 * even after this object is destroyed.
 */
#include "di/components/root/RootComponent.h"

#include "di/components/features/AuthComponent.h"
#include "di/components/features/CategoriesComponent.h"
#include "di/components/features/InvoicesComponent.h"
#include "di/components/features/LocationsComponent.h"
#include "di/components/features/NotificationsComponent.h"
#include "di/components/features/ProposalComponent.h"
#include "di/components/features/SiteAuditComponent.h"
#include "di/components/features/SubscriberComponent.h"
#include "di/components/features/UserComponent.h"
#include "di/components/features/WorkOrderComponent.h"
#include "di/components/root/MigrationComponent.h"
#include "di/components/root/ToolsComponent.h"

namespace qorsdk {

// The values are taken by value and moved on into the container, so a caller that moves them in
// copies no shared pointer.
RootComponent::RootComponent(RootContainer::Values values)
    : root_(std::make_shared<RootContainer>(std::move(values))) {}

// Defined here, where the included headers complete the component types that the class header only
// declares.
RootComponent::~RootComponent() = default;

std::shared_ptr<AuthComponent> RootComponent::authComponent() {
    // The creator captures this and not a copy of root_, so it is meant to run within the call,
    // while this object is certain to exist. The other getters do the same.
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

std::shared_ptr<WorkOrderComponent> RootComponent::workOrderComponent() {
    return workOrderComponent_.get([this] { return std::make_shared<WorkOrderComponent>(root_); });
}

std::shared_ptr<SubscriberComponent> RootComponent::subscriberComponent() {
    return subscriberComponent_.get([this] { return std::make_shared<SubscriberComponent>(root_); });
}

std::shared_ptr<CategoriesProvider> RootComponent::categoriesProvider() {
    // The slot keeps the provider itself, so repeated calls share one provider; only the
    // components it gives out are new.
    return categoriesProvider_.get([this] { return std::make_shared<CategoriesProvider>(root_); });
}

std::shared_ptr<ProposalComponent> RootComponent::proposalComponent() {
    return proposalComponent_.get([this] { return std::make_shared<ProposalComponent>(root_); });
}

// Locations.
std::shared_ptr<LocationsProvider> RootComponent::locationsProvider() {
    return locationsProvider_.get([this] { return std::make_shared<LocationsProvider>(root_); });
}

// Notifications.
std::shared_ptr<NotificationsComponent> RootComponent::notificationsComponent() {
    // The database is the very pointer the container holds, so this component works on the same
    // database as the shared local sources.
    return notificationsComponent_.get(
        [this] { return std::make_shared<NotificationsComponent>(root_, root_->database()); });
}

std::shared_ptr<InvoicesComponent> RootComponent::invoiceComponent() {
    return invoiceComponent_.get([this] { return std::make_shared<InvoicesComponent>(root_); });
}

// Site audits.
std::shared_ptr<SiteAuditComponent> RootComponent::siteAuditProvider() {
    // Unlike categoriesProvider and locationsProvider, this returns the component itself and no
    // provider in between.
    return siteAuditProvider_.get([this] { return std::make_shared<SiteAuditComponent>(root_, root_->database()); });
}

}  // namespace qorsdk
