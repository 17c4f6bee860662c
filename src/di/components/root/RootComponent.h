#pragma once
// The object graph of one root object: the root container and the components that hand out
// the feature objects. Each component is made at its first request, under a lock of its own,
// and kept; each of its provide operations builds a new feature object over the root
// container's shared objects. Building a root component makes nothing else: no object of the
// container, no file, no request.
//
// A feature adds its component here: one getter and one member, in the feature groups below.
#include <memory>

#include "di/Scopes.h"
#include "di/components/root/RootContainer.h"

namespace qorsdk {

class AuthComponent;
class CategoriesProvider;
class InvoicesComponent;
class LocationsProvider;
class MigrationComponent;
class NotificationsComponent;
class ProposalComponent;
class SiteAuditComponent;
class SubscriberComponent;
class ToolsComponent;
class UserComponent;
class WorkOrderComponent;

class RootComponent {
public:
    explicit RootComponent(RootContainer::Values values);
    ~RootComponent();
    RootComponent(const RootComponent&) = delete;
    RootComponent& operator=(const RootComponent&) = delete;

    const std::shared_ptr<RootContainer>& rootContainer() const noexcept { return root_; }

    // Signing in, the signed-in user, tools and token, session take-over.
    std::shared_ptr<AuthComponent> authComponent();
    std::shared_ptr<UserComponent> userComponent();
    std::shared_ptr<ToolsComponent> toolsComponent();
    std::shared_ptr<MigrationComponent> migrationComponent();

    // Work orders, the lookups of creation, the categories and the proposals.
    std::shared_ptr<WorkOrderComponent> workOrderComponent();
    std::shared_ptr<SubscriberComponent> subscriberComponent();
    /// Gives a new categories component at every request.
    std::shared_ptr<CategoriesProvider> categoriesProvider();
    std::shared_ptr<ProposalComponent> proposalComponent();

    // Locations: one provider, which makes a new locations component at every request.
    std::shared_ptr<LocationsProvider> locationsProvider();

    // Notifications per location and the push unsubscription.
    std::shared_ptr<NotificationsComponent> notificationsComponent();

    // Invoices: the list, the saved filters, the status actions, the look-ups and the search.
    std::shared_ptr<InvoicesComponent> invoiceComponent();

    // Site audits: the one component of this root, over the root container and the database.
    std::shared_ptr<SiteAuditComponent> siteAuditProvider();

private:
    std::shared_ptr<RootContainer> root_;

    Lazy<AuthComponent> authComponent_;
    Lazy<UserComponent> userComponent_;
    Lazy<ToolsComponent> toolsComponent_;
    Lazy<MigrationComponent> migrationComponent_;
    Lazy<WorkOrderComponent> workOrderComponent_;
    Lazy<SubscriberComponent> subscriberComponent_;
    Lazy<CategoriesProvider> categoriesProvider_;
    Lazy<ProposalComponent> proposalComponent_;

    // Locations.
    Lazy<LocationsProvider> locationsProvider_;

    // Notifications.
    Lazy<NotificationsComponent> notificationsComponent_;

    // Invoices.
    Lazy<InvoicesComponent> invoiceComponent_;

    // Site audits.
    Lazy<SiteAuditComponent> siteAuditProvider_;
};

}  // namespace qorsdk
