/*
 * Builds a complete HTTP client stack for tests around in-memory settings and a loopback server.
 * The constructor hands the settings, providers and error mapper to the client as shared pointers.
 * A test then points the addresses at the server and stores tokens through those same settings
 * objects, after the client has been built.
 */
#include "HttpStack.h"

#include "di/CommonHttpClient.h"

namespace qorsdk::test {

// The provider and its delegates all receive the same settings object, so they have one source of
// addresses.
std::shared_ptr<UrlProviderImpl> makeUrlProvider(std::shared_ptr<UrlSettings> s) {
    return std::make_shared<UrlProviderImpl>(
        s, std::make_shared<InvoicesUrlProviderDelegateImpl>(s), std::make_shared<SubscribersUrlProviderDelegateImpl>(s),
        std::make_shared<CategoriesUrlProviderDelegateImpl>(s), std::make_shared<LocationUrlProviderDelegateImpl>(s),
        std::make_shared<NotificationSettingsDelegateImpl>(s), std::make_shared<ProvidersUrlProviderDelegateImpl>(s),
        std::make_shared<SiteAuditProviderDelegateImpl>(s), std::make_shared<WorkOrderProviderDelegateImpl>(s),
        std::make_shared<ProposalProviderDelegateImpl>(s), std::make_shared<AssetProviderDelegateImpl>(s));
}

std::shared_ptr<const int> countRequestsLeaving(http::HttpClient& client, std::string path) {
    // The interceptor and the caller share the counter, so it stays readable after the client is
    // gone. The caller's view is const.
    auto count = std::make_shared<int>(0);
    client.interceptRequest(http::RequestPhase::Render,
                            [count, path = std::move(path)](http::HttpRequestBuilder& request) -> Task<void> {
                                // Compares the end of the whole address: "/jobs" matches
                                // ".../jobs" but not ".../jobs?page=2".
                                if (request.url.ends_with(path)) ++*count;
                                co_return;
                            });
    return count;
}

std::shared_ptr<DeviceProviderImpl> makeDeviceProvider(const DeviceValues& v) {
    DevicePlatformValues platform;
    platform.preferredLanguages = std::vector<std::string>{"en-US", "de-DE"};
    return std::make_shared<DeviceProviderImpl>(v.appVersion, "A test device", v.deviceTitle, v.deviceModel, "iOS",
                                                v.osRelease, v.language, v.country, v.localeHeaders, v.hook,
                                                "CLIENT-CREDENTIAL", platform);
}

HttpStack::HttpStack(bool enableLogging, DeviceValues device, http::HttpEngineFactory engineFactory)
    : deviceProvider(makeDeviceProvider(device)) {
    // Built in the body, when every member it takes exists. As the last member declared, the
    // client is also released first, before the server it talks to.
    client = createHttpClient(std::move(engineFactory), enableLogging, authSettings, urlProvider, deviceProvider,
                              errorCodeMapper);
}

void HttpStack::useServerAsBase() {
    // Each kind of address gets its own prefix, so the path of a recorded request shows which base
    // it was built from.
    urlSettings->setQoAuthorizedUrl(server.baseUrl());
    urlSettings->setQoAuthorizationUrl(server.baseUrl() + "/auth");
    urlSettings->setQoUnAuthorizedUrl(server.baseUrl() + "/public");
    urlSettings->setJwtAuthorizationUrl(server.baseUrl() + "/jwt");
}

void HttpStack::signIn(std::string token, std::string type, std::string refresh, AccessTokenType kind) {
    AccessTokenLocal set;
    set.currentUserToken = std::move(token);
    set.currentUserTokenType = std::move(type);
    set.currentUserRefreshToken = std::move(refresh);
    set.localTokenType = kind;
    // The tokens are stored before the flag, so the authorized state is not set ahead of them.
    authSettings->updateAccessToken(set);
    authSettings->setIsAuthorized(true);
}

}  // namespace qorsdk::test
