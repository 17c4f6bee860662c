#pragma once
// Every service address of the library: the account and token endpoints, the three address
// lists, and the feature addresses of eight of the delegates.
#include <string>
#include <vector>

#include "data/core/providers/CategoriesUrlProviderDelegate.h"
#include "data/core/providers/InvoicesUrlProviderDelegate.h"
#include "data/core/providers/LocationUrlProviderDelegate.h"
#include "data/core/providers/NotificationSettingsDelegate.h"
#include "data/core/providers/ProvidersUrlProviderDelegate.h"
#include "data/core/providers/SiteAuditProviderDelegate.h"
#include "data/core/providers/SubscribersUrlProviderDelegate.h"
#include "data/core/providers/WorkOrderUrlProviderDelegate.h"

namespace qorsdk {

/// Addresses are built at the moment of the call from the stored base addresses; nothing is
/// cached. The proposal and asset addresses are not reachable through this interface.
class UrlProvider : public InvoicesUrlProviderDelegate,
                    public SubscribersUrlProviderDelegate,
                    public CategoriesUrlProviderDelegate,
                    public LocationUrlProviderDelegate,
                    public SiteAuditProviderDelegate,
                    public ProvidersUrlProviderDelegate,
                    public WorkOrderUrlProviderDelegate,
                    public NotificationSettingsDelegate {
public:
    ~UrlProvider() override = default;

    /// The 42 addresses on which requests carry the signed-in user's authorization, in a
    /// fixed order; equal entries are kept.
    virtual std::vector<std::string> provideAuthorizationUrls() const = 0;
    /// qoAuthorizedUrl + "/dashboardsettings/feedbacksetup"
    virtual std::string provideDashboardSettings() const = 0;
    /// qoAuthorizedUrl + "/dashboardsettings/setupgeneral"
    virtual std::string provideDashboardUserSettings() const = 0;
    /// qoAuthorizedUrl + "/users/features"
    virtual std::string provideFeatures() const = 0;
    /// qoAuthorizedUrl + "/invoices/commondata"
    virtual std::string provideInvoicesCommonData() const = 0;
    /// qoAuthorizedUrl + "/dashboardsettings/notesetup"
    virtual std::string provideNoteSetup() const = 0;
    /// qoAuthorizationUrl + "/jwt/token"
    virtual std::string provideRefreshJwtToken() const = 0;
    /// The same address as provideRetrieveAccessToken.
    virtual std::string provideRefreshToken() const = 0;
    /// qoAuthorizedUrl + "/dashboardsettings/requestsetup"
    virtual std::string provideRequestSetup() const = 0;
    /// qoAuthorizedUrl + "/dashboardsettings/requestsetupconfirm"
    virtual std::string provideRequestSetupConfirm() const = 0;
    /// qoAuthorizationUrl + "/oauth/token"
    virtual std::string provideRetrieveAccessToken() const = 0;
    /// qoAuthorizationUrl + "/jwt/token"
    virtual std::string provideRetrieveJwtToken() const = 0;
    /// qoAuthorizedUrl + "/saml/logout"
    virtual std::string provideSamlLogout() const = 0;
    /// qoUnAuthorizedUrl + "/saml/idpConfig"
    virtual std::string provideSso() const = 0;
    /// qoAuthorizedUrl + "/sso/clients/register"
    virtual std::string provideSsoClientRegistration() const = 0;
    /// provideSso, provideSsoClientRegistration, provideRetrieveAccessToken.
    virtual std::vector<std::string> provideUnAuthorizationUrls() const = 0;
    /// "siteaudit/comments/-1/attachments", "workorders/-1/attachments".
    virtual std::vector<std::string> provideUrlsForSpecialRefreshTokenWay() const = 0;
    /// qoAuthorizedUrl + "/applicationaccess"
    virtual std::string provideUserPermissions() const = 0;
    /// qoAuthorizedUrl + "/users/current/profile"
    virtual std::string provideUserProfile() const = 0;
};

}  // namespace qorsdk
