/*
 * Checks how request addresses are built: a base read from the settings followed by a fixed path,
 * with nothing inserted or normalised between them. A table pairs endpoints with their base and
 * path, and two tests run through it, once with the bases stored and once without. Endpoints owned
 * by a delegate are called on the delegate and through the umbrella provider, and both must agree.
 * Further tests cover the address lists, a base changed between calls, location ids and a base put
 * straight into the store. The last two tests check the helpers that encode path segments and
 * append query parameters.
 */
#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "MemorySettingsStore.h"
#include "data/core/providers/UrlPaths.h"
#include "data/core/providers/UrlProviderImpl.h"
#include "data/core/settings/UrlSettingsImpl.h"

// Everything of this file lives in a namespace of its own: the build compiles several
// test files as one unit.
namespace url_provider_test {

using namespace qorsdk;

namespace {

// Each base has a host and a path of its own, so an address built on the wrong base cannot match,
// and a builder that dropped the base's path would fail too. None ends in a slash, because the
// paths in the table bring their own leading slash.
constexpr const char* kUnAuthorized = "https://sso.example.com/un";
constexpr const char* kAuthorization = "https://auth.example.com/identity";
constexpr const char* kAuthorized = "https://api.example.com/api";
// Stored by setAllBases although no expected address uses it: if a provider read this setting by
// mistake, its result would start with this host and fail the comparison.
constexpr const char* kJwt = "https://jwt.example.com/never-used";
// The table spells this id out inside its expected paths, as in /locations/123/push, so the number
// and those texts have to change together.
constexpr std::int32_t kLocationId = 123;

// The ten delegates and the umbrella provider over one store, wired as the root container
// wires them.
struct Providers {
    // Members are initialised in the order they are declared, and the later initialisers use
    // members above them: store, settings, delegates and finally the umbrella provider. Moving a
    // member above one it uses would pass on an object not yet constructed. The store stays
    // reachable so that a test can write to it without going through UrlSettingsImpl.
    std::shared_ptr<test::MemorySettingsStore> store = std::make_shared<test::MemorySettingsStore>();
    std::shared_ptr<UrlSettingsImpl> urlSettings = std::make_shared<UrlSettingsImpl>(store);
    std::shared_ptr<InvoicesUrlProviderDelegateImpl> invoices = std::make_shared<InvoicesUrlProviderDelegateImpl>(urlSettings);
    std::shared_ptr<SubscribersUrlProviderDelegateImpl> subscribers = std::make_shared<SubscribersUrlProviderDelegateImpl>(urlSettings);
    std::shared_ptr<CategoriesUrlProviderDelegateImpl> categories = std::make_shared<CategoriesUrlProviderDelegateImpl>(urlSettings);
    std::shared_ptr<LocationUrlProviderDelegateImpl> locations = std::make_shared<LocationUrlProviderDelegateImpl>(urlSettings);
    std::shared_ptr<NotificationSettingsDelegateImpl> notificationSettings = std::make_shared<NotificationSettingsDelegateImpl>(urlSettings);
    std::shared_ptr<ProvidersUrlProviderDelegateImpl> providers = std::make_shared<ProvidersUrlProviderDelegateImpl>(urlSettings);
    std::shared_ptr<SiteAuditProviderDelegateImpl> siteAudit = std::make_shared<SiteAuditProviderDelegateImpl>(urlSettings);
    std::shared_ptr<WorkOrderProviderDelegateImpl> workOrder = std::make_shared<WorkOrderProviderDelegateImpl>(urlSettings);
    std::shared_ptr<ProposalProviderDelegateImpl> proposal = std::make_shared<ProposalProviderDelegateImpl>(urlSettings);
    std::shared_ptr<AssetProviderDelegateImpl> asset = std::make_shared<AssetProviderDelegateImpl>(urlSettings);
    // Gets the same delegate objects that the tests call directly, so a difference between the two
    // routes comes from the forwarding and not from a different setup.
    UrlProviderImpl urlProvider{urlSettings, invoices, subscribers, categories, locations, notificationSettings,
                                providers, siteAudit, workOrder, proposal, asset};

    // Left to each test to call, because the providers must also work while no base is stored. The
    // setters validate their input, so a bad constant above would throw here, before an address is
    // compared.
    void setAllBases() {
        urlSettings->setQoUnAuthorizedUrl(kUnAuthorized);
        urlSettings->setQoAuthorizationUrl(kAuthorization);
        urlSettings->setQoAuthorizedUrl(kAuthorized);
        urlSettings->setJwtAuthorizationUrl(kJwt);
    }
};

// There is no value for the jwt base, since no address in the table is built on it. A new value
// also needs a case in baseText, which would otherwise return an empty base and make the expected
// address the bare path.
enum class Base { Authorized, Authorization, UnAuthorized };

// One row of the table: which address is expected and how to ask for it. The functions take their
// target as an argument and capture nothing, so one table can serve the fresh Providers of each
// test.
struct Endpoint {
    const char* name;
    Base base;
    // Starts with a slash and is compared character for character, so a trailing slash, as in
    // /v3/workorders/, and the letter case, as in /v5/WorkOrders against /workorders, are part of
    // the expectation.
    const char* path;  // location ids are 123
    std::function<std::string(const UrlProviderImpl&)> viaUrlProvider;
    // A nullptr in a row gives an empty std::function. Calling that would throw
    // std::bad_function_call, so the loops test it before use.
    std::function<std::string(const Providers&)> viaDelegate;  // empty for the umbrella's own addresses
};

// Rows are grouped by the delegate that owns the address, and the umbrella's own addresses come
// last. Several rows share a path: provideInvoices, provideInvoiceDetails and provideInvoiceEmails
// are separate methods that give /invoices, so each needs its own row. A new row is picked up by
// both table tests without further changes.
const std::vector<Endpoint>& endpoints() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid and later calls do not construct the rows again.
    static const std::vector<Endpoint> table = {
        {"provideAdditionalApprovalCodes", Base::Authorized, "/invoices",
         [](const UrlProviderImpl& u) { return u.provideAdditionalApprovalCodes(); },
         [](const Providers& p) { return p.invoices->provideAdditionalApprovalCodes(); }},
        {"provideDefaultApprovalCode", Base::Authorized, "/invoices",
         [](const UrlProviderImpl& u) { return u.provideDefaultApprovalCode(); },
         [](const Providers& p) { return p.invoices->provideDefaultApprovalCode(); }},
        {"provideGetInvoices", Base::Authorized, "/invoices/GetInvoices",
         [](const UrlProviderImpl& u) { return u.provideGetInvoices(); },
         [](const Providers& p) { return p.invoices->provideGetInvoices(); }},
        {"provideInvoiceAttachments", Base::Authorized, "/invoices/Attachments",
         [](const UrlProviderImpl& u) { return u.provideInvoiceAttachments(); },
         [](const Providers& p) { return p.invoices->provideInvoiceAttachments(); }},
        {"provideInvoiceCategories", Base::Authorized, "/invoices/GetCommonCategories",
         [](const UrlProviderImpl& u) { return u.provideInvoiceCategories(); },
         [](const Providers& p) { return p.invoices->provideInvoiceCategories(); }},
        {"provideInvoiceDetails", Base::Authorized, "/invoices",
         [](const UrlProviderImpl& u) { return u.provideInvoiceDetails(); },
         [](const Providers& p) { return p.invoices->provideInvoiceDetails(); }},
        {"provideInvoiceEmails", Base::Authorized, "/invoices",
         [](const UrlProviderImpl& u) { return u.provideInvoiceEmails(); },
         [](const Providers& p) { return p.invoices->provideInvoiceEmails(); }},
        {"provideInvoicePredeterminedApprovalCodes", Base::Authorized, "/invoices/Trades",
         [](const UrlProviderImpl& u) { return u.provideInvoicePredeterminedApprovalCodes(); },
         [](const Providers& p) { return p.invoices->provideInvoicePredeterminedApprovalCodes(); }},
        {"provideInvoiceServiceName", Base::Authorized, "/invoices/ping",
         [](const UrlProviderImpl& u) { return u.provideInvoiceServiceName(); },
         [](const Providers& p) { return p.invoices->provideInvoiceServiceName(); }},
        {"provideInvoiceUpdateGlCode", Base::Authorized, "/invoices",
         [](const UrlProviderImpl& u) { return u.provideInvoiceUpdateGlCode(); },
         [](const Providers& p) { return p.invoices->provideInvoiceUpdateGlCode(); }},
        {"provideInvoices", Base::Authorized, "/invoices",
         [](const UrlProviderImpl& u) { return u.provideInvoices(); },
         [](const Providers& p) { return p.invoices->provideInvoices(); }},
        {"provideInvoicesStatus", Base::Authorized, "/invoices",
         [](const UrlProviderImpl& u) { return u.provideInvoicesStatus(); },
         [](const Providers& p) { return p.invoices->provideInvoicesStatus(); }},
        {"provideCurrentSubsidiaries", Base::Authorized, "/subscribers/current/subsidiaries",
         [](const UrlProviderImpl& u) { return u.provideCurrentSubsidiaries(); },
         [](const Providers& p) { return p.subscribers->provideCurrentSubsidiaries(); }},
        {"provideGlCodes", Base::Authorized, "/v3/GlCodes",
         [](const UrlProviderImpl& u) { return u.provideGlCodes(); },
         [](const Providers& p) { return p.subscribers->provideGlCodes(); }},
        {"provideNoteAddresses", Base::Authorized, "/subscribers/current/servicerequest/addresses",
         [](const UrlProviderImpl& u) { return u.provideNoteAddresses(); },
         [](const Providers& p) { return p.subscribers->provideNoteAddresses(); }},
        {"provideSubsidiaries", Base::Authorized, "/subscribers",
         [](const UrlProviderImpl& u) { return u.provideSubsidiaries(); },
         [](const Providers& p) { return p.subscribers->provideSubsidiaries(); }},
        {"provideSubsidiariesTrades", Base::Authorized, "/subscribers/trades",
         [](const UrlProviderImpl& u) { return u.provideSubsidiariesTrades(); },
         [](const Providers& p) { return p.subscribers->provideSubsidiariesTrades(); }},
        {"provideCategories", Base::Authorized, "/categories",
         [](const UrlProviderImpl& u) { return u.provideCategories(); },
         [](const Providers& p) { return p.categories->provideCategories(); }},
        {"provideDistricts", Base::Authorized, "/v3/GetLocationDistricts",
         [](const UrlProviderImpl& u) { return u.provideDistricts(); },
         [](const Providers& p) { return p.locations->provideDistricts(); }},
        {"provideLocationById", Base::Authorized, "/locations",
         [](const UrlProviderImpl& u) { return u.provideLocationById(); },
         [](const Providers& p) { return p.locations->provideLocationById(); }},
        {"provideLocationByStoreId", Base::Authorized, "/locations",
         [](const UrlProviderImpl& u) { return u.provideLocationByStoreId(); },
         [](const Providers& p) { return p.locations->provideLocationByStoreId(); }},
        {"provideLocations", Base::Authorized, "/GetLocationsMobile",
         [](const UrlProviderImpl& u) { return u.provideLocations(); },
         [](const Providers& p) { return p.locations->provideLocations(); }},
        {"provideAuditCheckItemTemplates", Base::Authorized, "/subscribers/current/locations/auditinfo/checklistitem/templates",
         [](const UrlProviderImpl& u) { return u.provideAuditCheckItemTemplates(); },
         [](const Providers& p) { return p.siteAudit->provideAuditCheckItemTemplates(); }},
        {"provideAuditCheckListTemplates", Base::Authorized, "/subscribers/current/locations/auditinfo/checklist/templates",
         [](const UrlProviderImpl& u) { return u.provideAuditCheckListTemplates(); },
         [](const Providers& p) { return p.siteAudit->provideAuditCheckListTemplates(); }},
        {"provideAuditInfo", Base::Authorized, "/subscribers/current/locations/auditinfo",
         [](const UrlProviderImpl& u) { return u.provideAuditInfo(); },
         [](const Providers& p) { return p.siteAudit->provideAuditInfo(); }},
        {"provideAuditInfoCurrentLocations", Base::Authorized, "/subscribers/current/locations/",
         [](const UrlProviderImpl& u) { return u.provideAuditInfoCurrentLocations(); },
         [](const Providers& p) { return p.siteAudit->provideAuditInfoCurrentLocations(); }},
        {"provideAuditInfoTemplates", Base::Authorized, "/subscribers/current/locations",
         [](const UrlProviderImpl& u) { return u.provideAuditInfoTemplates(); },
         [](const Providers& p) { return p.siteAudit->provideAuditInfoTemplates(); }},
        {"provideCheckItemsComments", Base::Authorized, "/siteaudit/comments/",
         [](const UrlProviderImpl& u) { return u.provideCheckItemsComments(); },
         [](const Providers& p) { return p.siteAudit->provideCheckItemsComments(); }},
        {"provideCompletedAuditById", Base::Authorized, "/v3/subscribers/current/siteaudit/completed",
         [](const UrlProviderImpl& u) { return u.provideCompletedAuditById(); },
         [](const Providers& p) { return p.siteAudit->provideCompletedAuditById(); }},
        {"provideCompletedAuditInfo", Base::Authorized, "/v3/subscribers/current/siteaudit/audits/completed",
         [](const UrlProviderImpl& u) { return u.provideCompletedAuditInfo(); },
         [](const Providers& p) { return p.siteAudit->provideCompletedAuditInfo(); }},
        {"provideFilteredAuditInfo", Base::Authorized, "/v3/subscribers/current/siteaudit/audits/filtered",
         [](const UrlProviderImpl& u) { return u.provideFilteredAuditInfo(); },
         [](const Providers& p) { return p.siteAudit->provideFilteredAuditInfo(); }},
        {"provideOpenAudit", Base::Authorized, "/v3/subscribers/current/siteaudit/open",
         [](const UrlProviderImpl& u) { return u.provideOpenAudit(); },
         [](const Providers& p) { return p.siteAudit->provideOpenAudit(); }},
        {"provideOpenAuditById", Base::Authorized, "/v3/subscribers/current/siteaudit",
         [](const UrlProviderImpl& u) { return u.provideOpenAuditById(); },
         [](const Providers& p) { return p.siteAudit->provideOpenAuditById(); }},
        {"provideStatisticsItems", Base::Authorized, "/subscribers/current/siteaudit/checkListItems",
         [](const UrlProviderImpl& u) { return u.provideStatisticsItems(); },
         [](const Providers& p) { return p.siteAudit->provideStatisticsItems(); }},
        {"provideProviderById", Base::Authorized, "/v3/odata/detailedProviders/Service.Get",
         [](const UrlProviderImpl& u) { return u.provideProviderById(); },
         [](const Providers& p) { return p.providers->provideProviderById(); }},
        {"provideProviderByTrade", Base::Authorized, "/subscribers/current/servicerequest/providers",
         [](const UrlProviderImpl& u) { return u.provideProviderByTrade(); },
         [](const Providers& p) { return p.providers->provideProviderByTrade(); }},
        {"provideProviders", Base::Authorized, "/odata/providerassignment/Service.GetAssigned()",
         [](const UrlProviderImpl& u) { return u.provideProviders(); },
         [](const Providers& p) { return p.providers->provideProviders(); }},
        {"provideBulkLocationsV5", Base::Authorized, "/v5/Locations/filter",
         [](const UrlProviderImpl& u) { return u.provideBulkLocationsV5(); },
         [](const Providers& p) { return p.workOrder->provideBulkLocationsV5(); }},
        {"provideCurrencies", Base::Authorized, "/v3/currencies/currencyalphabeticcode",
         [](const UrlProviderImpl& u) { return u.provideCurrencies(); },
         [](const Providers& p) { return p.workOrder->provideCurrencies(); }},
        {"provideFeedback", Base::Authorized, "/v3/workorders/feedback/list",
         [](const UrlProviderImpl& u) { return u.provideFeedback(); },
         [](const Providers& p) { return p.workOrder->provideFeedback(); }},
        {"provideFilteredWorkOrdersV5", Base::Authorized, "/v5/WorkOrders/filterBy",
         [](const UrlProviderImpl& u) { return u.provideFilteredWorkOrdersV5(); },
         [](const Providers& p) { return p.workOrder->provideFilteredWorkOrdersV5(); }},
        {"provideOData", Base::Authorized, "/odata",
         [](const UrlProviderImpl& u) { return u.provideOData(); },
         [](const Providers& p) { return p.workOrder->provideOData(); }},
        {"providePriorities", Base::Authorized, "/v5/WorkOrders/priorities",
         [](const UrlProviderImpl& u) { return u.providePriorities(); },
         [](const Providers& p) { return p.workOrder->providePriorities(); }},
        {"provideSubscribers", Base::Authorized, "/subscribers",
         [](const UrlProviderImpl& u) { return u.provideSubscribers(); },
         [](const Providers& p) { return p.workOrder->provideSubscribers(); }},
        {"provideTrades", Base::Authorized, "/trades",
         [](const UrlProviderImpl& u) { return u.provideTrades(); },
         [](const Providers& p) { return p.workOrder->provideTrades(); }},
        {"provideValidationStatusesForMultipleWorkOrders", Base::Authorized, "/v3/assets/GetValidationStatusesForMultipleWorkOrders",
         [](const UrlProviderImpl& u) { return u.provideValidationStatusesForMultipleWorkOrders(); },
         [](const Providers& p) { return p.workOrder->provideValidationStatusesForMultipleWorkOrders(); }},
        {"provideWeatherTypes", Base::Authorized, "/weather/eventTypes",
         [](const UrlProviderImpl& u) { return u.provideWeatherTypes(); },
         [](const Providers& p) { return p.workOrder->provideWeatherTypes(); }},
        {"provideWorkOrder", Base::Authorized, "/odata/workorders",
         [](const UrlProviderImpl& u) { return u.provideWorkOrder(); },
         [](const Providers& p) { return p.workOrder->provideWorkOrder(); }},
        {"provideWorkOrderServiceRequestInfo", Base::Authorized, "/subscribers/current/servicerequest/info",
         [](const UrlProviderImpl& u) { return u.provideWorkOrderServiceRequestInfo(); },
         [](const Providers& p) { return p.workOrder->provideWorkOrderServiceRequestInfo(); }},
        {"provideWorkOrders", Base::Authorized, "/workorders",
         [](const UrlProviderImpl& u) { return u.provideWorkOrders(); },
         [](const Providers& p) { return p.workOrder->provideWorkOrders(); }},
        {"provideWorkOrdersV1", Base::Authorized, "/v1/WorkOrders",
         [](const UrlProviderImpl& u) { return u.provideWorkOrdersV1(); },
         [](const Providers& p) { return p.workOrder->provideWorkOrdersV1(); }},
        {"provideWorkOrdersV3", Base::Authorized, "/v3/workorders/",
         [](const UrlProviderImpl& u) { return u.provideWorkOrdersV3(); },
         [](const Providers& p) { return p.workOrder->provideWorkOrdersV3(); }},
        {"provideWorkOrdersV5", Base::Authorized, "/v5/WorkOrders",
         [](const UrlProviderImpl& u) { return u.provideWorkOrdersV5(); },
         [](const Providers& p) { return p.workOrder->provideWorkOrdersV5(); }},
        {"provideEmailNotification", Base::Authorized, "/users/current/locations",
         [](const UrlProviderImpl& u) { return u.provideEmailNotification(); },
         [](const Providers& p) { return p.notificationSettings->provideEmailNotification(); }},
        {"provideEmailNotifications", Base::Authorized, "/users/current/locations/123/email",
         [](const UrlProviderImpl& u) { return u.provideEmailNotifications(kLocationId); },
         [](const Providers& p) { return p.notificationSettings->provideEmailNotifications(kLocationId); }},
        {"provideEmailSubscription", Base::Authorized, "/users/current/locations/123/subscribe",
         [](const UrlProviderImpl& u) { return u.provideEmailSubscription(kLocationId); },
         [](const Providers& p) { return p.notificationSettings->provideEmailSubscription(kLocationId); }},
        {"providePushNotification", Base::Authorized, "/locations",
         [](const UrlProviderImpl& u) { return u.providePushNotification(); },
         [](const Providers& p) { return p.notificationSettings->providePushNotification(); }},
        {"providePushNotificationUnsubscribe", Base::Authorized, "/unsubscribe",
         [](const UrlProviderImpl& u) { return u.providePushNotificationUnsubscribe(); },
         [](const Providers& p) { return p.notificationSettings->providePushNotificationUnsubscribe(); }},
        {"providePushNotifications", Base::Authorized, "/locations/123/push",
         [](const UrlProviderImpl& u) { return u.providePushNotifications(kLocationId); },
         [](const Providers& p) { return p.notificationSettings->providePushNotifications(kLocationId); }},
        {"providePushSubscription", Base::Authorized, "/locations/123/subscribe",
         [](const UrlProviderImpl& u) { return u.providePushSubscription(kLocationId); },
         [](const Providers& p) { return p.notificationSettings->providePushSubscription(kLocationId); }},
        {"provideUnsubscribeEmail", Base::Authorized, "/users/current/locations/123/unsubscribe",
         [](const UrlProviderImpl& u) { return u.provideUnsubscribeEmail(kLocationId); },
         [](const Providers& p) { return p.notificationSettings->provideUnsubscribeEmail(kLocationId); }},
        {"provideUnsubscribePush", Base::Authorized, "/locations/123/unsubscribe",
         [](const UrlProviderImpl& u) { return u.provideUnsubscribePush(kLocationId); },
         [](const Providers& p) { return p.notificationSettings->provideUnsubscribePush(kLocationId); }},
        {"provideProposals", Base::Authorized, "/v3/proposals/",
         [](const UrlProviderImpl& u) { return u.provideProposals(); },
         [](const Providers& p) { return p.proposal->provideProposals(); }},
        {"provideProposalsByWorkOrderId", Base::Authorized, "/v3/proposals/GetProposalsAssociatedWithWorkOrderAsync",
         [](const UrlProviderImpl& u) { return u.provideProposalsByWorkOrderId(); },
         [](const Providers& p) { return p.proposal->provideProposalsByWorkOrderId(); }},
        {"provideAssets", Base::Authorized, "/assets",
         [](const UrlProviderImpl& u) { return u.provideAssets(); },
         [](const Providers& p) { return p.asset->provideAssets(); }},
        {"provideFilteredAssets", Base::Authorized, "/assets/getfilteredassetsV1",
         [](const UrlProviderImpl& u) { return u.provideFilteredAssets(); },
         [](const Providers& p) { return p.asset->provideFilteredAssets(); }},
        {"provideDashboardSettings", Base::Authorized, "/dashboardsettings/feedbacksetup",
         [](const UrlProviderImpl& u) { return u.provideDashboardSettings(); },
         nullptr},
        {"provideDashboardUserSettings", Base::Authorized, "/dashboardsettings/setupgeneral",
         [](const UrlProviderImpl& u) { return u.provideDashboardUserSettings(); },
         nullptr},
        {"provideFeatures", Base::Authorized, "/users/features",
         [](const UrlProviderImpl& u) { return u.provideFeatures(); },
         nullptr},
        {"provideInvoicesCommonData", Base::Authorized, "/invoices/commondata",
         [](const UrlProviderImpl& u) { return u.provideInvoicesCommonData(); },
         nullptr},
        {"provideNoteSetup", Base::Authorized, "/dashboardsettings/notesetup",
         [](const UrlProviderImpl& u) { return u.provideNoteSetup(); },
         nullptr},
        {"provideRefreshJwtToken", Base::Authorization, "/jwt/token",
         [](const UrlProviderImpl& u) { return u.provideRefreshJwtToken(); },
         nullptr},
        {"provideRequestSetup", Base::Authorized, "/dashboardsettings/requestsetup",
         [](const UrlProviderImpl& u) { return u.provideRequestSetup(); },
         nullptr},
        {"provideRequestSetupConfirm", Base::Authorized, "/dashboardsettings/requestsetupconfirm",
         [](const UrlProviderImpl& u) { return u.provideRequestSetupConfirm(); },
         nullptr},
        {"provideRetrieveAccessToken", Base::Authorization, "/oauth/token",
         [](const UrlProviderImpl& u) { return u.provideRetrieveAccessToken(); },
         nullptr},
        {"provideRetrieveJwtToken", Base::Authorization, "/jwt/token",
         [](const UrlProviderImpl& u) { return u.provideRetrieveJwtToken(); },
         nullptr},
        {"provideSamlLogout", Base::Authorized, "/saml/logout",
         [](const UrlProviderImpl& u) { return u.provideSamlLogout(); },
         nullptr},
        {"provideSso", Base::UnAuthorized, "/saml/idpConfig",
         [](const UrlProviderImpl& u) { return u.provideSso(); },
         nullptr},
        {"provideSsoClientRegistration", Base::Authorized, "/sso/clients/register",
         [](const UrlProviderImpl& u) { return u.provideSsoClientRegistration(); },
         nullptr},
        {"provideUserPermissions", Base::Authorized, "/applicationaccess",
         [](const UrlProviderImpl& u) { return u.provideUserPermissions(); },
         nullptr},
        {"provideUserProfile", Base::Authorized, "/users/current/profile",
         [](const UrlProviderImpl& u) { return u.provideUserProfile(); },
         nullptr},
    };
    return table;
}

// Turns a row's base into the text that setAllBases stores for it, so expected and actual
// addresses start from the same constants.
std::string baseText(Base base) {
    switch (base) {
        case Base::Authorized: return kAuthorized;
        case Base::Authorization: return kAuthorization;
        case Base::UnAuthorized: return kUnAuthorized;
    }
    // Reached only for a value outside the enumerators; without it, control would run off the end
    // of a function that has to return a string.
    return {};
}

// Paths of the authorization list, in order; every entry is on qoAuthorizedUrl.
const std::vector<std::string> kAuthorizationPaths = {
        "/users/current/profile",  // 1 provideUserProfile
        "/applicationaccess",  // 2 provideUserPermissions
        "/users/features",  // 3 provideFeatures
        "/dashboardsettings/feedbacksetup",  // 4 provideDashboardSettings
        "/dashboardsettings/setupgeneral",  // 5 provideDashboardUserSettings
        "/dashboardsettings/requestsetup",  // 6 provideRequestSetup
        "/dashboardsettings/requestsetupconfirm",  // 7 provideRequestSetupConfirm
        "/dashboardsettings/notesetup",  // 8 provideNoteSetup
        "/subscribers",  // 9 provideSubsidiaries
        "/GetLocationsMobile",  // 10 provideLocations
        "/v3/GetLocationDistricts",  // 11 provideDistricts
        "/locations",  // 12 provideLocationById
        "/locations",  // 13 provideLocationByStoreId
        "/categories",  // 14 provideCategories
        "/invoices",  // 15 provideInvoices
        "/odata/providerassignment/Service.GetAssigned()",  // 16 provideProviders
        "/subscribers/current/locations/auditinfo",  // 17 provideAuditInfo
        "/siteaudit/comments/",  // 18 provideCheckItemsComments
        "/workorders",  // 19 provideWorkOrders
        "/odata",  // 20 provideOData
        "/subscribers",  // 21 provideSubscribers
        "/v3/odata/detailedProviders/Service.Get",  // 22 provideProviderById
        "/users/current/locations",  // 23 provideEmailNotification
        "/locations",  // 24 providePushNotification
        "/unsubscribe",  // 25 providePushNotificationUnsubscribe
        "/v3/GlCodes",  // 26 provideGlCodes
        "/v3/proposals/",  // 27 provideProposals
        "/saml/logout",  // 28 provideSamlLogout
        "/v3/subscribers/current/siteaudit/audits/completed",  // 29 provideCompletedAuditInfo
        "/v3/subscribers/current/siteaudit/completed",  // 30 provideCompletedAuditById
        "/v3/subscribers/current/siteaudit/audits/filtered",  // 31 provideFilteredAuditInfo
        "/v3/subscribers/current/siteaudit/open",  // 32 provideOpenAudit
        "/v3/subscribers/current/siteaudit",  // 33 provideOpenAuditById
        "/weather/eventTypes",  // 34 provideWeatherTypes
        "/trades",  // 35 provideTrades
        "/v5/WorkOrders",  // 36 provideWorkOrdersV5
        "/v3/workorders/",  // 37 provideWorkOrdersV3
        "/v1/WorkOrders",  // 38 provideWorkOrdersV1
        "/v3/assets/GetValidationStatusesForMultipleWorkOrders",  // 39 provideValidationStatusesForMultipleWorkOrders
        "/v3/currencies/currencyalphabeticcode",  // 40 provideCurrencies
        "/assets",  // 41 provideAssets
        "/v5/Locations/filter",  // 42 provideBulkLocationsV5
};

// Joins by plain concatenation, like the providers, so the paths must bring their own leading
// slash: a base ending in /api and the path /trades give a text ending in /api/trades. Order and
// repeated paths are kept, which the list test relies on when it compares whole vectors.
std::vector<std::string> prefixed(const std::string& base, const std::vector<std::string>& paths) {
    std::vector<std::string> out;
    for (const auto& path : paths) out.push_back(base + path);
    return out;
}

}  // namespace

// Runs each row against stored bases. For provideSso the base is kUnAuthorized and the path
// /saml/idpConfig, so the expected text ends in /un/saml/idpConfig.
TEST(UrlProvider, EveryEndpointIsItsBaseFollowedByItsPath) {
    Providers p;
    p.setAllBases();
    for (const auto& endpoint : endpoints()) {
        SCOPED_TRACE(endpoint.name);
        const std::string expected = baseText(endpoint.base) + endpoint.path;
        EXPECT_EQ(endpoint.viaUrlProvider(p.urlProvider), expected);
        // Rows for the umbrella's own addresses have no delegate to ask. For the others one
        // expected text serves both routes, so forwarding to the wrong delegate method shows up
        // unless the two methods share a path.
        if (endpoint.viaDelegate) {
            EXPECT_EQ(endpoint.viaDelegate(p), expected);
        }
    }
}

// A base that was never stored reads as empty text, and the providers neither throw nor substitute
// anything. With empty bases the rows no longer show which base a method uses; the test above
// covers that.
TEST(UrlProvider, WithoutStoredBasesEveryEndpointIsItsBarePath) {
    Providers p;
    for (const auto& endpoint : endpoints()) {
        SCOPED_TRACE(endpoint.name);
        EXPECT_EQ(endpoint.viaUrlProvider(p.urlProvider), endpoint.path);
        if (endpoint.viaDelegate) {
            EXPECT_EQ(endpoint.viaDelegate(p), endpoint.path);
        }
    }
    EXPECT_EQ(p.urlProvider.provideRetrieveAccessToken(), "/oauth/token");
    // provideRefreshToken has no row in the table, so the loop does not reach it.
    EXPECT_EQ(p.urlProvider.provideRefreshToken(), "/oauth/token");
    EXPECT_EQ(p.urlProvider.provideInvoices(), "/invoices");
    EXPECT_EQ(p.urlProvider.provideAuthorizationUrls(), kAuthorizationPaths);
}

// Pins length, order and repeats of the list. Adding, dropping or moving an entry means changing
// kAuthorizationPaths, and adding or dropping one also means changing the count here and perhaps
// the positions checked below.
TEST(UrlProvider, AuthorizationListHasItsFortyTwoEntriesInOrderWithDuplicates) {
    Providers p;
    p.setAllBases();
    const auto urls = p.urlProvider.provideAuthorizationUrls();
    // ASSERT and not EXPECT: a shorter list must end the test here, because operator[] on a vector
    // does not check its index and urls[23] below could read past the end.
    ASSERT_EQ(urls.size(), 42u);
    EXPECT_EQ(urls, prefixed(kAuthorized, kAuthorizationPaths));
    // Entries 12, 13 and 24 are the same address, and so are 9 and 21; all of them stay.
    EXPECT_EQ(urls[11], std::string(kAuthorized) + "/locations");
    // Indexes count from zero while the numbered list counts from one, so entries 12, 13 and 24
    // are urls[11], urls[12] and urls[23].
    EXPECT_EQ(urls[12], urls[11]);
    EXPECT_EQ(urls[23], urls[11]);
    EXPECT_EQ(urls[8], std::string(kAuthorized) + "/subscribers");
    EXPECT_EQ(urls[20], urls[8]);
    // No token or SSO address is on it.
    for (const auto& excluded :
         {p.urlProvider.provideRetrieveAccessToken(), p.urlProvider.provideRetrieveJwtToken(),
          p.urlProvider.provideSso(), p.urlProvider.provideSsoClientRegistration()}) {
        // Whole addresses are compared, so only an exact entry counts as a hit. A zero count for
        // provideRetrieveAccessToken covers provideRefreshToken too, which gives the same text.
        // The streamed address tells which one was found if the check fails.
        EXPECT_EQ(std::count(urls.begin(), urls.end(), excluded), 0) << excluded;
    }
}

TEST(UrlProvider, OtherListsAndTokenAddresses) {
    Providers p;
    p.setAllBases();
    // One address from each of the three bases in use, and the order matters to the comparison.
    // The client registration sits on the authorized base, even though it is in this list and not
    // in the longer one.
    const std::vector<std::string> unauthorized = {std::string(kUnAuthorized) + "/saml/idpConfig",
                                                   std::string(kAuthorized) + "/sso/clients/register",
                                                   std::string(kAuthorization) + "/oauth/token"};
    EXPECT_EQ(p.urlProvider.provideUnAuthorizationUrls(), unauthorized);
    // These entries differ in form from the other lists: they have no base and no leading slash,
    // and the -1 is literal text. They stay the same whichever bases are stored, and a full
    // address can never equal one of them.
    const std::vector<std::string> special = {"siteaudit/comments/-1/attachments", "workorders/-1/attachments"};
    EXPECT_EQ(p.urlProvider.provideUrlsForSpecialRefreshTokenWay(), special);
    // Fetching and refreshing share one address per kind of token: /oauth/token for the access
    // token and /jwt/token for the jwt token, both on the authorization base. Changing just one
    // method of a pair breaks this.
    EXPECT_EQ(p.urlProvider.provideRefreshToken(), p.urlProvider.provideRetrieveAccessToken());
    EXPECT_EQ(p.urlProvider.provideRefreshJwtToken(), p.urlProvider.provideRetrieveJwtToken());

    // jwtAuthorizationUrl feeds no address.
    const auto before = p.urlProvider.provideAuthorizationUrls();
    // Taken before the setting changes, so the comparisons below detect a difference caused by the
    // new value. By its name this address is the likeliest to depend on the jwt setting, yet it is
    // built on the authorization base.
    const auto jwtBefore = p.urlProvider.provideRetrieveJwtToken();
    p.urlSettings->setJwtAuthorizationUrl("https://elsewhere.example.com");
    EXPECT_EQ(p.urlProvider.provideAuthorizationUrls(), before);
    EXPECT_EQ(p.urlProvider.provideRetrieveJwtToken(), jwtBefore);
    EXPECT_EQ(p.urlProvider.provideUrlsForSpecialRefreshTokenWay(), special);
}

// The base is read from the settings when an address is asked for, not when a provider is
// constructed. A provider that cached the base at its first call would pass the table test and
// fail here.
TEST(UrlProvider, AddressesFollowTheBaseAtEachCall) {
    Providers p;
    p.setAllBases();
    EXPECT_EQ(p.workOrder->provideWorkOrdersV5(), std::string(kAuthorized) + "/v5/WorkOrders");
    // The delegate has already answered once, so the new value reaches it only if it asks the
    // settings again. This base has a port and no path, so the endpoint's path follows the port
    // directly.
    p.urlSettings->setQoAuthorizedUrl("https://other.example.com:8443");
    EXPECT_EQ(p.workOrder->provideWorkOrdersV5(), "https://other.example.com:8443/v5/WorkOrders");
    EXPECT_EQ(p.urlProvider.provideWorkOrdersV5(), p.workOrder->provideWorkOrdersV5());
    // front() is entry 1 of the authorization list, the user profile, so the list has to follow a
    // changed base as well.
    EXPECT_EQ(p.urlProvider.provideAuthorizationUrls().front(), "https://other.example.com:8443/users/current/profile");
}

// Joining does not trim: a base ending in a slash and a path starting with one give two slashes in
// a row. Whoever stores the base therefore decides how the join looks, and a base without a
// trailing slash gives a single one.
TEST(UrlProvider, TrailingSlashOfTheBaseIsKept) {
    Providers p;
    p.urlSettings->setQoAuthorizedUrl("https://api.example.com/api/");
    EXPECT_EQ(p.urlProvider.provideUserProfile(), "https://api.example.com/api//users/current/profile");
    EXPECT_EQ(p.categories->provideCategories(), "https://api.example.com/api//categories");
}

// Ids go into the path as plain decimal text, with a leading minus for negative ones. Zero and
// negative ids are accepted like the others; nothing is refused.
TEST(UrlProvider, LocationIdsAreWrittenInDecimal) {
    Providers p;
    p.setAllBases();
    const std::string base = kAuthorized;
    struct IdCase {
        std::int32_t id;
        const char* text;
    };
    // The smallest value is the awkward one: its positive counterpart 2147483648 does not fit in
    // int32_t, so a conversion that negates first and adds the sign later would overflow. The
    // negative ids also catch a detour through an unsigned type, where -7 would come out as
    // 4294967289.
    const std::vector<IdCase> ids = {{0, "0"}, {-7, "-7"}, {std::numeric_limits<std::int32_t>::max(), "2147483647"},
                                     {std::numeric_limits<std::int32_t>::min(), "-2147483648"}};
    for (const auto& [id, text] : ids) {
        SCOPED_TRACE(text);
        const std::string t = text;
        // The three email methods build on /users/current/locations and the three push methods on
        // /locations. Mixing the groups up gives an address that is well formed but different, as
        // with the two unsubscribe methods, whose endings are alike.
        EXPECT_EQ(p.notificationSettings->provideEmailNotifications(id), base + "/users/current/locations/" + t + "/email");
        EXPECT_EQ(p.notificationSettings->provideEmailSubscription(id), base + "/users/current/locations/" + t + "/subscribe");
        EXPECT_EQ(p.notificationSettings->provideUnsubscribeEmail(id), base + "/users/current/locations/" + t + "/unsubscribe");
        EXPECT_EQ(p.notificationSettings->providePushNotifications(id), base + "/locations/" + t + "/push");
        EXPECT_EQ(p.notificationSettings->providePushSubscription(id), base + "/locations/" + t + "/subscribe");
        EXPECT_EQ(p.notificationSettings->provideUnsubscribePush(id), base + "/locations/" + t + "/unsubscribe");
        // The umbrella has to hand the id on unchanged, shown with one of the methods that take an
        // id.
        EXPECT_EQ(p.urlProvider.providePushNotifications(id), p.notificationSettings->providePushNotifications(id));
    }
}

TEST(UrlProvider, UnvalidatedStoredBaseIsUsedUnchanged) {
    // A base written into the store by other means than UrlSettings (an older file, a host
    // store) is not rejected here; the address is the plain concatenation.
    Providers p;
    // Goes around setQoAuthorizedUrl, which would refuse this text. The key must be the one
    // UrlSettingsImpl reads, or the base would stay empty. Since the join is purely textual, the
    // path lands behind the query: the base ends in ?x=1 and the result in ?x=1/users/features.
    p.store->putString("qoAuthorizedUrl", "not a url?x=1");
    EXPECT_EQ(p.urlProvider.provideFeatures(), "not a url?x=1/users/features");
    p.store->putString("qoAuthorizedUrl", "https://127.0.0.1.example.com");
    EXPECT_EQ(p.urlProvider.provideFeatures(), "https://127.0.0.1.example.com/users/features");
}

// encodePathSegment takes one segment, not a whole path: a slash in the input is encoded too, so
// segments have to be encoded first and joined with slashes afterwards.
TEST(UrlPaths, SegmentsFromOutsideArePercentEncoded) {
    EXPECT_EQ(encodePathSegment("42"), "42");
    EXPECT_EQ(encodePathSegment("-7"), "-7");
    // Each special character becomes a percent sign and the two upper-case hex digits of its byte:
    // slash 2F, question mark 3F, hash 23, space 20. Left as they are, the first three would end
    // the segment, start a query or start a fragment.
    EXPECT_EQ(encodePathSegment("a/b?c#d e"), "a%2Fb%3Fc%23d%20e");
    EXPECT_EQ(encodePathSegment("\r\n"), "%0D%0A");
    // A segment of one or two dots means the current or the parent level in a URL path, so its
    // dots are encoded, although a dot is normally allowed as it is.
    EXPECT_EQ(encodePathSegment(".."), "%2E%2E");
    EXPECT_EQ(encodePathSegment("."), "%2E");
    // Encoding works byte by byte: the accented letter is two bytes in UTF-8, C3 and A9, and gives
    // two escapes, while the ASCII letters before it stay.
    EXPECT_EQ(encodePathSegment("caf\xC3\xA9"), "caf%C3%A9");
}

TEST(UrlPaths, QueryParametersAreAddedInOrderAndEncoded) {
    EXPECT_EQ(withQuery("https://h/p", {}), "https://h/p");
    // A question mark precedes the first pair and an ampersand each later one. b keeps its equals
    // sign with nothing after it, and both values of a stay in their places, so the parameters
    // cannot be held in a plain map.
    EXPECT_EQ(withQuery("https://h/p", {{"a", "1"}, {"b", ""}, {"a", "2"}}), "https://h/p?a=1&b=&a=2");
    // An ampersand or equals sign inside a value must be encoded, or the query would split at the
    // wrong place. The plus sign is encoded because form decoding reads a bare plus as a space,
    // and a space itself is written as %20.
    EXPECT_EQ(withQuery("https://h/p", {{"q", "a&b=c#d e+f/g?\xC3\xA9"}}), "https://h/p?q=a%26b%3Dc%23d%20e%2Bf%2Fg%3F%C3%A9");
    EXPECT_EQ(withQuery("https://h/p", {{"x y", "1"}}), "https://h/p?x%20y=1");
    // A query already in the address stays as it stands; a fragment stays last.
    EXPECT_EQ(withQuery("https://h/p?v=%2F", {{"a", "1"}}), "https://h/p?v=%2F&a=1");
    // The separator depends on how the address ends: a final question mark has already opened the
    // query, and a final ampersand, as in the next check, already separates, so neither gets
    // another one.
    EXPECT_EQ(withQuery("https://h/p?", {{"a", "1"}}), "https://h/p?a=1");
    EXPECT_EQ(withQuery("https://h/p?v=1&", {{"a", "1"}}), "https://h/p?v=1&a=1");
    // The parameters go in before the hash. Placed after it, they would belong to the fragment,
    // which clients do not send to the server.
    EXPECT_EQ(withQuery("https://h/p#top", {{"a", "1"}}), "https://h/p?a=1#top");
    EXPECT_EQ(withQuery("", {{"a", "1"}}), "?a=1");
}

}  // namespace url_provider_test
