/*
 * Joins base addresses read from urlSettings_ with fixed paths, and passes feature requests to the
 * delegates, returning their text untouched. The list methods for authorized and unauthorized
 * addresses call the single-address methods of the same object, so a path edited in one method or
 * delegate changes in the list as well. The object caches nothing: the settings are asked again on
 * each build, while strings and lists already handed out stay as they were. After construction the
 * methods can be called in any order, but the pointers are dereferenced without a check, so they
 * must be non-null by then.
 */
#include "data/core/providers/UrlProviderImpl.h"

#include "data/core/providers/UrlPaths.h"

namespace qorsdk {

// Takes each pointer by value and moves it into its member, which avoids a second reference count
// change. Nothing is called or checked here, so a null pointer goes unnoticed until a method that
// uses it runs. The delegates must be other objects than this one: this class implements their
// interfaces too, and a delegate that led back here would make a forwarding call recurse without
// end. The initializers follow the declaration order of the members, which is the order in which
// C++ runs them.
UrlProviderImpl::UrlProviderImpl(std::shared_ptr<UrlSettings> urlSettings,
                                 std::shared_ptr<InvoicesUrlProviderDelegate> invoices,
                                 std::shared_ptr<SubscribersUrlProviderDelegate> subscribers,
                                 std::shared_ptr<CategoriesUrlProviderDelegate> categories,
                                 std::shared_ptr<LocationUrlProviderDelegate> locations,
                                 std::shared_ptr<NotificationSettingsDelegate> notificationSettings,
                                 std::shared_ptr<ProvidersUrlProviderDelegate> providers,
                                 std::shared_ptr<SiteAuditProviderDelegate> siteAudit,
                                 std::shared_ptr<WorkOrderUrlProviderDelegate> workOrder,
                                 std::shared_ptr<ProposalProviderDelegate> proposal,
                                 std::shared_ptr<AssetProviderDelegate> asset)
    : urlSettings_(std::move(urlSettings)),
      invoices_(std::move(invoices)),
      subscribers_(std::move(subscribers)),
      categories_(std::move(categories)),
      locations_(std::move(locations)),
      notificationSettings_(std::move(notificationSettings)),
      providers_(std::move(providers)),
      siteAudit_(std::move(siteAudit)),
      workOrder_(std::move(workOrder)),
      proposal_(std::move(proposal)),
      asset_(std::move(asset)) {}

// Nine entries are built in this class and 33 come from the delegates. All ten delegates
// contribute at least one entry, so this method needs every constructor pointer to be non-null,
// even when the caller cares about a single address. The list is written by hand: a new address
// method does not join it until a push_back is added here. Each call builds a new vector, which
// the caller owns.
std::vector<std::string> UrlProviderImpl::provideAuthorizationUrls() const {
    std::vector<std::string> urls;
    // The number matches the 42 push_back calls below and saves reallocations. It is a capacity
    // and not a limit, so a further entry would still be stored, but this number and the count in
    // the interface comment should then change together.
    urls.reserve(42);
    // The first eight entries use qoAuthorizedUrl directly and need no delegate.
    urls.push_back(provideUserProfile());
    urls.push_back(provideUserPermissions());
    urls.push_back(provideFeatures());
    urls.push_back(provideDashboardSettings());
    urls.push_back(provideDashboardUserSettings());
    urls.push_back(provideRequestSetup());
    urls.push_back(provideRequestSetupConfirm());
    urls.push_back(provideNoteSetup());
    // From here on the entries come from the delegates, apart from provideSamlLogout further down.
    // They are grouped only loosely by feature; the site audit and work order addresses, for
    // example, appear in two separate runs. Sorting them by delegate would change the fixed order
    // the interface promises.
    urls.push_back(provideSubsidiaries());
    urls.push_back(provideLocations());
    urls.push_back(provideDistricts());
    urls.push_back(provideLocationById());
    urls.push_back(provideLocationByStoreId());
    urls.push_back(provideCategories());
    urls.push_back(provideInvoices());
    urls.push_back(provideProviders());
    urls.push_back(provideAuditInfo());
    urls.push_back(provideCheckItemsComments());
    urls.push_back(provideWorkOrders());
    urls.push_back(provideOData());
    urls.push_back(provideSubscribers());
    urls.push_back(provideProviderById());
    urls.push_back(provideEmailNotification());
    urls.push_back(providePushNotification());
    urls.push_back(providePushNotificationUnsubscribe());
    urls.push_back(provideGlCodes());
    // Proposals and, near the end, assets are in the list although UrlProvider has no methods for
    // them. A caller that holds just a UrlProvider sees these two addresses here and has no other
    // way to them through that type.
    urls.push_back(provideProposals());
    // The ninth and last entry built from urlSettings_ in this class.
    urls.push_back(provideSamlLogout());
    urls.push_back(provideCompletedAuditInfo());
    urls.push_back(provideCompletedAuditById());
    urls.push_back(provideFilteredAuditInfo());
    urls.push_back(provideOpenAudit());
    urls.push_back(provideOpenAuditById());
    urls.push_back(provideWeatherTypes());
    urls.push_back(provideTrades());
    urls.push_back(provideWorkOrdersV5());
    urls.push_back(provideWorkOrdersV3());
    urls.push_back(provideWorkOrdersV1());
    urls.push_back(provideValidationStatusesForMultipleWorkOrders());
    urls.push_back(provideCurrencies());
    // Taken from asset_, the one entry that needs this delegate.
    urls.push_back(provideAssets());
    urls.push_back(provideBulkLocationsV5());
    return urls;
}

std::string UrlProviderImpl::provideDashboardSettings() const {
    return appendPath(urlSettings_->qoAuthorizedUrl(), "/dashboardsettings/feedbacksetup");
}

std::string UrlProviderImpl::provideDashboardUserSettings() const {
    return appendPath(urlSettings_->qoAuthorizedUrl(), "/dashboardsettings/setupgeneral");
}

std::string UrlProviderImpl::provideFeatures() const {
    return appendPath(urlSettings_->qoAuthorizedUrl(), "/users/features");
}

// Uses qoAuthorizedUrl like its neighbours but is not an entry of provideAuthorizationUrls; of the
// invoice addresses, that list holds just provideInvoices.
std::string UrlProviderImpl::provideInvoicesCommonData() const {
    return appendPath(urlSettings_->qoAuthorizedUrl(), "/invoices/commondata");
}

std::string UrlProviderImpl::provideNoteSetup() const {
    return appendPath(urlSettings_->qoAuthorizedUrl(), "/dashboardsettings/notesetup");
}

// The path is written out here and again in provideRetrieveJwtToken, so a change to the JWT
// endpoint has to be made in both methods. Neither of the two appears in the lists this class
// returns.
std::string UrlProviderImpl::provideRefreshJwtToken() const {
    return appendPath(urlSettings_->qoAuthorizationUrl(), "/jwt/token");
}

// Calls the other method instead of repeating its path, so the two OAuth addresses cannot drift
// apart.
std::string UrlProviderImpl::provideRefreshToken() const { return provideRetrieveAccessToken(); }

std::string UrlProviderImpl::provideRequestSetup() const {
    return appendPath(urlSettings_->qoAuthorizedUrl(), "/dashboardsettings/requestsetup");
}

std::string UrlProviderImpl::provideRequestSetupConfirm() const {
    return appendPath(urlSettings_->qoAuthorizedUrl(), "/dashboardsettings/requestsetupconfirm");
}

// Based on qoAuthorizationUrl, the base shared with the JWT addresses. An edit here reaches
// provideRefreshToken and the last entry of provideUnAuthorizationUrls too.
std::string UrlProviderImpl::provideRetrieveAccessToken() const {
    return appendPath(urlSettings_->qoAuthorizationUrl(), "/oauth/token");
}

std::string UrlProviderImpl::provideRetrieveJwtToken() const {
    return appendPath(urlSettings_->qoAuthorizationUrl(), "/jwt/token");
}

std::string UrlProviderImpl::provideSamlLogout() const {
    return appendPath(urlSettings_->qoAuthorizedUrl(), "/saml/logout");
}

// The one address here that is based on qoUnAuthorizedUrl.
std::string UrlProviderImpl::provideSso() const {
    return appendPath(urlSettings_->qoUnAuthorizedUrl(), "/saml/idpConfig");
}

// Based on qoAuthorizedUrl, yet listed by provideUnAuthorizationUrls and not by
// provideAuthorizationUrls. The base address therefore does not tell which list an address belongs
// to.
std::string UrlProviderImpl::provideSsoClientRegistration() const {
    return appendPath(urlSettings_->qoAuthorizedUrl(), "/sso/clients/register");
}

// The three entries rest on three different bases, in this order: qoUnAuthorizedUrl,
// qoAuthorizedUrl and qoAuthorizationUrl. No delegate is involved, so urlSettings_ alone has to be
// non-null.
std::vector<std::string> UrlProviderImpl::provideUnAuthorizationUrls() const {
    std::vector<std::string> urls;
    urls.reserve(3);
    urls.push_back(provideSso());
    urls.push_back(provideSsoClientRegistration());
    urls.push_back(provideRetrieveAccessToken());
    return urls;
}

// Returns fixed fragments and reads no settings. Unlike the entries of the other two lists, they
// have no base address and no leading slash, so they are not complete addresses, and a plain
// equality test against a full address fails. The -1 is literal text in the place of an id;
// nothing here replaces it.
std::vector<std::string> UrlProviderImpl::provideUrlsForSpecialRefreshTokenWay() const {
    return {"siteaudit/comments/-1/attachments", "workorders/-1/attachments"};
}

std::string UrlProviderImpl::provideUserPermissions() const {
    return appendPath(urlSettings_->qoAuthorizedUrl(), "/applicationaccess");
}

std::string UrlProviderImpl::provideUserProfile() const {
    return appendPath(urlSettings_->qoAuthorizedUrl(), "/users/current/profile");
}

// Feature addresses: forwarded to the delegates.

std::string UrlProviderImpl::provideAdditionalApprovalCodes() const { return invoices_->provideAdditionalApprovalCodes(); }
// The forwards below return what the delegate returns, with nothing added or checked. Of the
// twelve invoice addresses, provideInvoices is the one that provideAuthorizationUrls includes.
std::string UrlProviderImpl::provideDefaultApprovalCode() const { return invoices_->provideDefaultApprovalCode(); }
std::string UrlProviderImpl::provideGetInvoices() const { return invoices_->provideGetInvoices(); }
std::string UrlProviderImpl::provideInvoiceAttachments() const { return invoices_->provideInvoiceAttachments(); }
std::string UrlProviderImpl::provideInvoiceCategories() const { return invoices_->provideInvoiceCategories(); }
std::string UrlProviderImpl::provideInvoiceDetails() const { return invoices_->provideInvoiceDetails(); }
std::string UrlProviderImpl::provideInvoiceEmails() const { return invoices_->provideInvoiceEmails(); }
std::string UrlProviderImpl::provideInvoicePredeterminedApprovalCodes() const { return invoices_->provideInvoicePredeterminedApprovalCodes(); }
std::string UrlProviderImpl::provideInvoiceServiceName() const { return invoices_->provideInvoiceServiceName(); }
std::string UrlProviderImpl::provideInvoiceUpdateGlCode() const { return invoices_->provideInvoiceUpdateGlCode(); }
std::string UrlProviderImpl::provideInvoices() const { return invoices_->provideInvoices(); }
std::string UrlProviderImpl::provideInvoicesStatus() const { return invoices_->provideInvoicesStatus(); }
std::string UrlProviderImpl::provideCurrentSubsidiaries() const { return subscribers_->provideCurrentSubsidiaries(); }
// With provideSubsidiaries, one of the two addresses of subscribers_ that enter the authorization
// list.
std::string UrlProviderImpl::provideGlCodes() const { return subscribers_->provideGlCodes(); }
std::string UrlProviderImpl::provideNoteAddresses() const { return subscribers_->provideNoteAddresses(); }
std::string UrlProviderImpl::provideSubsidiaries() const { return subscribers_->provideSubsidiaries(); }
std::string UrlProviderImpl::provideSubsidiariesTrades() const { return subscribers_->provideSubsidiariesTrades(); }
std::string UrlProviderImpl::provideCategories() const { return categories_->provideCategories(); }
// All four location addresses of locations_ are in the authorization list.
std::string UrlProviderImpl::provideDistricts() const { return locations_->provideDistricts(); }
std::string UrlProviderImpl::provideLocationById() const { return locations_->provideLocationById(); }
std::string UrlProviderImpl::provideLocationByStoreId() const { return locations_->provideLocationByStoreId(); }
std::string UrlProviderImpl::provideLocations() const { return locations_->provideLocations(); }
// Seven of the twelve site audit addresses are in the authorization list. The three template
// addresses, provideAuditInfoCurrentLocations and provideStatisticsItems are not.
std::string UrlProviderImpl::provideAuditCheckItemTemplates() const { return siteAudit_->provideAuditCheckItemTemplates(); }
std::string UrlProviderImpl::provideAuditCheckListTemplates() const { return siteAudit_->provideAuditCheckListTemplates(); }
std::string UrlProviderImpl::provideAuditInfo() const { return siteAudit_->provideAuditInfo(); }
std::string UrlProviderImpl::provideAuditInfoCurrentLocations() const { return siteAudit_->provideAuditInfoCurrentLocations(); }
std::string UrlProviderImpl::provideAuditInfoTemplates() const { return siteAudit_->provideAuditInfoTemplates(); }
std::string UrlProviderImpl::provideCheckItemsComments() const { return siteAudit_->provideCheckItemsComments(); }
std::string UrlProviderImpl::provideCompletedAuditById() const { return siteAudit_->provideCompletedAuditById(); }
std::string UrlProviderImpl::provideCompletedAuditInfo() const { return siteAudit_->provideCompletedAuditInfo(); }
std::string UrlProviderImpl::provideFilteredAuditInfo() const { return siteAudit_->provideFilteredAuditInfo(); }
std::string UrlProviderImpl::provideOpenAudit() const { return siteAudit_->provideOpenAudit(); }
std::string UrlProviderImpl::provideOpenAuditById() const { return siteAudit_->provideOpenAuditById(); }
std::string UrlProviderImpl::provideStatisticsItems() const { return siteAudit_->provideStatisticsItems(); }
std::string UrlProviderImpl::provideProviderById() const { return providers_->provideProviderById(); }
// The one address of providers_ that is left out of the authorization list.
std::string UrlProviderImpl::provideProviderByTrade() const { return providers_->provideProviderByTrade(); }
std::string UrlProviderImpl::provideProviders() const { return providers_->provideProviders(); }
// Comes from workOrder_ and not from locations_, despite the word in its name.
std::string UrlProviderImpl::provideBulkLocationsV5() const { return workOrder_->provideBulkLocationsV5(); }
std::string UrlProviderImpl::provideCurrencies() const { return workOrder_->provideCurrencies(); }
std::string UrlProviderImpl::provideFeedback() const { return workOrder_->provideFeedback(); }
std::string UrlProviderImpl::provideFilteredWorkOrdersV5() const { return workOrder_->provideFilteredWorkOrdersV5(); }
std::string UrlProviderImpl::provideOData() const { return workOrder_->provideOData(); }
std::string UrlProviderImpl::providePriorities() const { return workOrder_->providePriorities(); }
// Comes from workOrder_; subscribers_ has no method of this name.
std::string UrlProviderImpl::provideSubscribers() const { return workOrder_->provideSubscribers(); }
std::string UrlProviderImpl::provideTrades() const { return workOrder_->provideTrades(); }
std::string UrlProviderImpl::provideValidationStatusesForMultipleWorkOrders() const { return workOrder_->provideValidationStatusesForMultipleWorkOrders(); }
std::string UrlProviderImpl::provideWeatherTypes() const { return workOrder_->provideWeatherTypes(); }
std::string UrlProviderImpl::provideWorkOrder() const { return workOrder_->provideWorkOrder(); }
std::string UrlProviderImpl::provideWorkOrderServiceRequestInfo() const { return workOrder_->provideWorkOrderServiceRequestInfo(); }
std::string UrlProviderImpl::provideWorkOrders() const { return workOrder_->provideWorkOrders(); }
std::string UrlProviderImpl::provideWorkOrdersV1() const { return workOrder_->provideWorkOrdersV1(); }
std::string UrlProviderImpl::provideWorkOrdersV3() const { return workOrder_->provideWorkOrdersV3(); }
std::string UrlProviderImpl::provideWorkOrdersV5() const { return workOrder_->provideWorkOrdersV5(); }
std::string UrlProviderImpl::provideEmailNotification() const { return notificationSettings_->provideEmailNotification(); }
// The six methods that take a locationId pass it on unchanged, with no range check. They are not
// in the authorization list, which is built without a location; the three notification methods
// without a parameter are.
std::string UrlProviderImpl::provideEmailNotifications(std::int32_t locationId) const { return notificationSettings_->provideEmailNotifications(locationId); }
std::string UrlProviderImpl::provideEmailSubscription(std::int32_t locationId) const { return notificationSettings_->provideEmailSubscription(locationId); }
std::string UrlProviderImpl::providePushNotification() const { return notificationSettings_->providePushNotification(); }
std::string UrlProviderImpl::providePushNotificationUnsubscribe() const { return notificationSettings_->providePushNotificationUnsubscribe(); }
std::string UrlProviderImpl::providePushNotifications(std::int32_t locationId) const { return notificationSettings_->providePushNotifications(locationId); }
std::string UrlProviderImpl::providePushSubscription(std::int32_t locationId) const { return notificationSettings_->providePushSubscription(locationId); }
std::string UrlProviderImpl::provideUnsubscribeEmail(std::int32_t locationId) const { return notificationSettings_->provideUnsubscribeEmail(locationId); }
std::string UrlProviderImpl::provideUnsubscribePush(std::int32_t locationId) const { return notificationSettings_->provideUnsubscribePush(locationId); }
std::string UrlProviderImpl::provideProposals() const { return proposal_->provideProposals(); }
// Reachable through UrlProviderImpl or ProposalProviderDelegate, and not in the authorization
// list; the same holds for provideFilteredAssets with AssetProviderDelegate.
std::string UrlProviderImpl::provideProposalsByWorkOrderId() const { return proposal_->provideProposalsByWorkOrderId(); }
std::string UrlProviderImpl::provideAssets() const { return asset_->provideAssets(); }
std::string UrlProviderImpl::provideFilteredAssets() const { return asset_->provideFilteredAssets(); }

}  // namespace qorsdk
