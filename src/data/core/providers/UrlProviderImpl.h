/*
 * Joins ten delegate interfaces and the account and token addresses in one object. Eight of the
 * interfaces arrive through UrlProvider, while the proposal and asset ones are added here, so code
 * that needs those two must hold this class or the delegate interface itself. A call either reads
 * a base address from urlSettings_ or goes on to the member that implements the same interface.
 * The object shares ownership of its settings and delegates and keeps no other state. Construction
 * comes first and has to supply all eleven pointers, since the methods use them unchecked.
 */
#pragma once
#include <memory>

#include "data/core/providers/AssetProviderDelegate.h"
#include "data/core/providers/ProposalProviderDelegate.h"
#include "data/core/providers/UrlProvider.h"

namespace qorsdk {

/// Builds its own addresses from UrlSettings and answers every feature address by forwarding
/// to the delegate object it was given, so both paths give the same text.
class UrlProviderImpl final : public UrlProvider, public ProposalProviderDelegate, public AssetProviderDelegate {
public:
    // The eleven parameters have different types, so swapped arguments normally fail to compile.
    // The exception is an object that implements several of the interfaces, as this class does.
    // Order matters when adding a delegate: the parameter, the initializer and the member should
    // keep the same sequence.
    UrlProviderImpl(std::shared_ptr<UrlSettings> urlSettings,
                    std::shared_ptr<InvoicesUrlProviderDelegate> invoices,
                    std::shared_ptr<SubscribersUrlProviderDelegate> subscribers,
                    std::shared_ptr<CategoriesUrlProviderDelegate> categories,
                    std::shared_ptr<LocationUrlProviderDelegate> locations,
                    std::shared_ptr<NotificationSettingsDelegate> notificationSettings,
                    std::shared_ptr<ProvidersUrlProviderDelegate> providers,
                    std::shared_ptr<SiteAuditProviderDelegate> siteAudit,
                    std::shared_ptr<WorkOrderUrlProviderDelegate> workOrder,
                    std::shared_ptr<ProposalProviderDelegate> proposal,
                    std::shared_ptr<AssetProviderDelegate> asset);

    // UrlProvider
    std::vector<std::string> provideAuthorizationUrls() const override;
    // The overrides of this group depend on urlSettings_ alone; provideAuthorizationUrls is the
    // exception, since it also calls the delegates.
    std::string provideDashboardSettings() const override;
    std::string provideDashboardUserSettings() const override;
    std::string provideFeatures() const override;
    std::string provideInvoicesCommonData() const override;
    std::string provideNoteSetup() const override;
    std::string provideRefreshJwtToken() const override;
    // Gives the same text as provideRetrieveAccessToken by calling it.
    std::string provideRefreshToken() const override;
    std::string provideRequestSetup() const override;
    std::string provideRequestSetupConfirm() const override;
    std::string provideRetrieveAccessToken() const override;
    std::string provideRetrieveJwtToken() const override;
    std::string provideSamlLogout() const override;
    std::string provideSso() const override;
    std::string provideSsoClientRegistration() const override;
    std::vector<std::string> provideUnAuthorizationUrls() const override;
    // Depends on no member: the fragments are constants.
    std::vector<std::string> provideUrlsForSpecialRefreshTokenWay() const override;
    std::string provideUserPermissions() const override;
    std::string provideUserProfile() const override;

    // InvoicesUrlProviderDelegate
    std::string provideAdditionalApprovalCodes() const override;
    // The override keyword in these groups ties each method to its delegate interface: a method
    // renamed or given another signature there stops this class from compiling instead of silently
    // leaving the forward unused.
    std::string provideDefaultApprovalCode() const override;
    std::string provideGetInvoices() const override;
    std::string provideInvoiceAttachments() const override;
    std::string provideInvoiceCategories() const override;
    std::string provideInvoiceDetails() const override;
    std::string provideInvoiceEmails() const override;
    std::string provideInvoicePredeterminedApprovalCodes() const override;
    std::string provideInvoiceServiceName() const override;
    std::string provideInvoiceUpdateGlCode() const override;
    std::string provideInvoices() const override;
    std::string provideInvoicesStatus() const override;

    // SubscribersUrlProviderDelegate
    std::string provideCurrentSubsidiaries() const override;
    std::string provideGlCodes() const override;
    // Belongs to the subscriber interface, while provideNoteSetup is built by this class from
    // urlSettings_.
    std::string provideNoteAddresses() const override;
    std::string provideSubsidiaries() const override;
    std::string provideSubsidiariesTrades() const override;

    // CategoriesUrlProviderDelegate
    std::string provideCategories() const override;

    // LocationUrlProviderDelegate
    std::string provideDistricts() const override;
    std::string provideLocationById() const override;
    std::string provideLocationByStoreId() const override;
    std::string provideLocations() const override;

    // SiteAuditProviderDelegate
    std::string provideAuditCheckItemTemplates() const override;
    // A site audit address added to the interface has to be overridden here and forwarded in the
    // source file, or this final class stays abstract and cannot be created.
    std::string provideAuditCheckListTemplates() const override;
    std::string provideAuditInfo() const override;
    std::string provideAuditInfoCurrentLocations() const override;
    std::string provideAuditInfoTemplates() const override;
    std::string provideCheckItemsComments() const override;
    std::string provideCompletedAuditById() const override;
    std::string provideCompletedAuditInfo() const override;
    std::string provideFilteredAuditInfo() const override;
    std::string provideOpenAudit() const override;
    std::string provideOpenAuditById() const override;
    std::string provideStatisticsItems() const override;

    // ProvidersUrlProviderDelegate
    std::string provideProviderById() const override;
    std::string provideProviderByTrade() const override;
    std::string provideProviders() const override;

    // WorkOrderUrlProviderDelegate
    std::string provideBulkLocationsV5() const override;
    // Served by the work order delegate, like the trades, weather types and subscribers below.
    std::string provideCurrencies() const override;
    std::string provideFeedback() const override;
    std::string provideFilteredWorkOrdersV5() const override;
    std::string provideOData() const override;
    std::string providePriorities() const override;
    std::string provideSubscribers() const override;
    std::string provideTrades() const override;
    std::string provideValidationStatusesForMultipleWorkOrders() const override;
    std::string provideWeatherTypes() const override;
    std::string provideWorkOrder() const override;
    std::string provideWorkOrderServiceRequestInfo() const override;
    std::string provideWorkOrders() const override;
    std::string provideWorkOrdersV1() const override;
    std::string provideWorkOrdersV3() const override;
    std::string provideWorkOrdersV5() const override;

    // NotificationSettingsDelegate
    std::string provideEmailNotification() const override;
    // The locationId overloads differ from their neighbours by name as well as by parameter:
    // provideEmailNotification takes none, provideEmailNotifications takes one.
    std::string provideEmailNotifications(std::int32_t locationId) const override;
    std::string provideEmailSubscription(std::int32_t locationId) const override;
    std::string providePushNotification() const override;
    std::string providePushNotificationUnsubscribe() const override;
    std::string providePushNotifications(std::int32_t locationId) const override;
    std::string providePushSubscription(std::int32_t locationId) const override;
    std::string provideUnsubscribeEmail(std::int32_t locationId) const override;
    std::string provideUnsubscribePush(std::int32_t locationId) const override;

    // ProposalProviderDelegate
    std::string provideProposals() const override;
    // Not part of UrlProvider, so a UrlProvider pointer cannot reach it.
    std::string provideProposalsByWorkOrderId() const override;

    // AssetProviderDelegate
    std::string provideAssets() const override;
    std::string provideFilteredAssets() const override;

private:
    // Asked for a base address on each build. A delegate may hold its own settings pointer, as
    // WorkOrderProviderDelegateImpl does; both must refer to the same settings for the base
    // addresses to agree.
    std::shared_ptr<UrlSettings> urlSettings_;
    // The delegates are held by interface, so another implementation can be supplied without a
    // change to this class. Shared ownership keeps them alive at least as long as this object.
    std::shared_ptr<InvoicesUrlProviderDelegate> invoices_;
    std::shared_ptr<SubscribersUrlProviderDelegate> subscribers_;
    std::shared_ptr<CategoriesUrlProviderDelegate> categories_;
    std::shared_ptr<LocationUrlProviderDelegate> locations_;
    std::shared_ptr<NotificationSettingsDelegate> notificationSettings_;
    std::shared_ptr<ProvidersUrlProviderDelegate> providers_;
    std::shared_ptr<SiteAuditProviderDelegate> siteAudit_;
    std::shared_ptr<WorkOrderUrlProviderDelegate> workOrder_;
    // This and asset_ serve the two interfaces that UrlProvider does not include, and both are
    // also read by provideAuthorizationUrls.
    std::shared_ptr<ProposalProviderDelegate> proposal_;
    std::shared_ptr<AssetProviderDelegate> asset_;
};

}  // namespace qorsdk
