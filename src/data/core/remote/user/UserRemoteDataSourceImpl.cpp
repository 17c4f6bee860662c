/*
 * Reads the signed-in user's profile, permissions, features and settings from the service, one
 * request per operation. Each operation takes its address from the URL provider, has a small
 * helper build a GET or an id-list POST, and awaits receiveMapped, which sends it and decodes the
 * answer into a remote model. Most answers then pass through a mapper that turns them into the
 * data type the caller sees; the dashboard id and the logout address are picked straight out of
 * the answer. The operations share only the collaborators set in the constructor and need no order
 * among themselves.
 */
#include "data/core/remote/user/UserRemoteDataSourceImpl.h"

#include <string>
#include <utility>

#include "data/core/remote/RemoteCall.h"
#include "data/core/remote/models/dashboards/DashboardUserSettingsRemote.h"
#include "data/core/remote/models/user/SamlLogoutRemote.h"

namespace qorsdk {

namespace {

using http::HttpMethod;

// `address` followed by "/" and each number in decimal.
template <class... Ids>
std::string withPath(std::string address, Ids... ids) {
    ((address += "/", address += std::to_string(ids)), ...);
    // The comma fold runs from left to right, so the numbers keep the order of the arguments: "a"
    // with 7 and 9 gives "a/7/9". With no numbers the address comes back unchanged.
    return address;
}

// Sets the method and the address alone; the other request members keep their defaults.
RemoteRequest get(std::string address) { return RemoteRequest{.method = HttpMethod::Get, .url = std::move(address)}; }

// A POST whose body is the JSON array of the ids, in the caller's order.
RemoteRequest postIds(std::string address, const std::vector<std::int32_t>& setupIds) {
    // An empty list is not treated specially: the request is still made, with an empty array as
    // its body.
    return RemoteRequest{.method = HttpMethod::Post, .url = std::move(address), .body = http::jsonBody(setupIds)};
}

}  // namespace

// The shared collaborators are moved in and the mappers are copied as small values. Every
// operation dereferences `urlProvider_` without a check, so it must not be null.
UserRemoteDataSourceImpl::UserRemoteDataSourceImpl(
    std::shared_ptr<http::HttpClient> client, std::shared_ptr<UrlProvider> urlProvider,
    std::shared_ptr<HttpExceptionMapper> httpExceptionMapper, UserProfileRemoteMapper userProfileRemoteMapper,
    UserPermissionsRemoteMapper userPermissionsRemoteMapper, FeaturesRemoteMapper featuresRemoteMapper,
    AppSettingsRemoteMapper appSettingsRemoteMapper, AppConfirmSettingsRemoteMapper appConfirmSettingsRemoteMapper,
    NoteSettingsRemoteMapper noteSettingsRemoteMapper, InvoicesCommonDataRemoteMapper invoicesCommonDataRemoteMapper,
    FeedbackDashboardSettingsRemoteMapper feedbackDashboardSettingsRemoteMapper)
    : client_(std::move(client)), urlProvider_(std::move(urlProvider)),
      httpExceptionMapper_(std::move(httpExceptionMapper)), userProfileRemoteMapper_(userProfileRemoteMapper),
      userPermissionsRemoteMapper_(userPermissionsRemoteMapper), featuresRemoteMapper_(featuresRemoteMapper),
      appSettingsRemoteMapper_(appSettingsRemoteMapper), appConfirmSettingsRemoteMapper_(appConfirmSettingsRemoteMapper),
      noteSettingsRemoteMapper_(noteSettingsRemoteMapper),
      invoicesCommonDataRemoteMapper_(invoicesCommonDataRemoteMapper),
      feedbackDashboardSettingsRemoteMapper_(feedbackDashboardSettingsRemoteMapper) {}

// The request names no user, so the answer depends on the session that the client's plug-ins
// attach.
Task<UserData> UserRemoteDataSourceImpl::getProfile() {
    const auto answer = co_await receiveMapped<remote::UserProfileMainRemote>(client_, httpExceptionMapper_,
                                                                              get(urlProvider_->provideUserProfile()));
    // The mapping runs after receiveMapped has finished. An exception thrown by the mapper itself
    // would therefore reach the caller as it is, without passing through the HTTP failure mapping;
    // the same holds for the other mapped reads below.
    co_return userProfileRemoteMapper_.map(answer);
}

Task<UserPermissionsData> UserRemoteDataSourceImpl::getUserPermissions() {
    const auto answer = co_await receiveMapped<remote::UserPermissionsRemote>(
        client_, httpExceptionMapper_, get(urlProvider_->provideUserPermissions()));
    co_return userPermissionsRemoteMapper_.map(answer);
}

Task<FeaturesData> UserRemoteDataSourceImpl::getFeatures() {
    const auto answer = co_await receiveMapped<remote::FeaturesRemote>(client_, httpExceptionMapper_,
                                                                       get(urlProvider_->provideFeatures()));
    co_return featuresRemoteMapper_.map(answer);
}

// The setup id is a path segment, not a query parameter: 12 gives an address ending in "/12".
Task<FeedbackDashboardSettingsData> UserRemoteDataSourceImpl::getFeedbackDashboardSettings(std::int32_t setupId) {
    const auto answer = co_await receiveMapped<remote::FeedbackDashboardSettingsRemote>(
        client_, httpExceptionMapper_, get(withPath(urlProvider_->provideDashboardSettings(), setupId)));
    co_return feedbackDashboardSettingsRemoteMapper_.map(answer);
}

// The two numbers become path segments in the order given, so 3 and 5 end the address in "/3/5";
// swapping them asks for something else.
Task<std::int32_t> UserRemoteDataSourceImpl::getDashboardId(std::int32_t first, std::int32_t second) {
    const auto answer = co_await receiveMapped<remote::DashboardUserSettingsRemote>(
        client_, httpExceptionMapper_, get(withPath(urlProvider_->provideDashboardUserSettings(), first, second)));
    // An answer without a setupId gives 0, which the caller cannot tell from a 0 sent by the
    // service.
    co_return answer.setupId.value_or(0);
}

// The ids are taken by value so that they live in the coroutine's frame while the request is under
// way. The answer is mapped as a whole list and nothing here pairs its entries with the ids, so
// callers should not rely on equal length or order.
Task<std::vector<AppSettingsData>> UserRemoteDataSourceImpl::getAppSettings(std::vector<std::int32_t> setupIds) {
    const auto answer = co_await receiveMapped<std::vector<remote::AppSettingsRemote>>(
        client_, httpExceptionMapper_, postIds(urlProvider_->provideRequestSetup(), setupIds));
    co_return appSettingsRemoteMapper_.map(answer);
}

// Works as getAppSettings does, with its own address, answer model and mapper.
Task<std::vector<AppConfirmSettingsData>> UserRemoteDataSourceImpl::getAppConfirmSettings(
    std::vector<std::int32_t> setupIds) {
    const auto answer = co_await receiveMapped<std::vector<remote::AppConfirmSettingsRemote>>(
        client_, httpExceptionMapper_, postIds(urlProvider_->provideRequestSetupConfirm(), setupIds));
    co_return appConfirmSettingsRemoteMapper_.map(answer);
}

Task<NoteSettingsData> UserRemoteDataSourceImpl::getNoteSettings(std::int32_t setupId) {
    const auto answer = co_await receiveMapped<remote::NoteSettingsRemote>(
        client_, httpExceptionMapper_, get(withPath(urlProvider_->provideNoteSetup(), setupId)));
    co_return noteSettingsRemoteMapper_.map(answer);
}

Task<InvoicesSettingsData> UserRemoteDataSourceImpl::getInvoicesSettings() {
    const auto answer = co_await receiveMapped<remote::InvoicesCommonDataRemote>(
        client_, httpExceptionMapper_, get(urlProvider_->provideInvoicesCommonData()));
    co_return invoicesCommonDataRemoteMapper_.map(answer);
}

Task<std::string> UserRemoteDataSourceImpl::getUrlForSamlLogout() {
    const auto answer = co_await receiveMapped<remote::SamlLogoutRemote>(client_, httpExceptionMapper_,
                                                                         get(urlProvider_->provideSamlLogout()));
    // An empty text means that the service gave no address, so the caller has to test for it
    // before opening the result. Nothing here visits the address.
    co_return answer.redirectUrl.value_or("");
}

}  // namespace qorsdk
