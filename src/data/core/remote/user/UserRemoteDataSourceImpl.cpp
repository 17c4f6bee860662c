#include "data/core/remote/user/UserRemoteDataSourceImpl.h"

#include <string>
#include <utility>

#include "data/core/remote/models/dashboards/DashboardUserSettingsRemote.h"
#include "data/core/remote/models/user/SamlLogoutRemote.h"
#include "qorsdk/http/JsonContent.h"

namespace qorsdk {

namespace {

using http::HttpMethod;
using http::HttpRequestBuilder;

// `address` followed by "/" and each number in decimal.
template <class... Ids>
std::string withPath(std::string address, Ids... ids) {
    ((address += "/", address += std::to_string(ids)), ...);
    return address;
}

HttpRequestBuilder get(std::string address) { return HttpRequestBuilder(HttpMethod::Get, std::move(address)); }

// A POST whose body is the JSON array of the ids, in the caller's order.
HttpRequestBuilder postIds(std::string address, const std::vector<std::int32_t>& setupIds) {
    HttpRequestBuilder request(HttpMethod::Post, std::move(address));
    request.body = http::jsonBody(setupIds);
    return request;
}

}  // namespace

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

Task<UserData> UserRemoteDataSourceImpl::getProfile() {
    std::exception_ptr failure;
    try {
        const auto answer =
            co_await http::receive<remote::UserProfileMainRemote>(client_, get(urlProvider_->provideUserProfile()));
        co_return userProfileRemoteMapper_.map(answer);
    } catch (...) {
        failure = std::current_exception();
    }
    std::rethrow_exception(httpExceptionMapper_->map(failure));
}

Task<UserPermissionsData> UserRemoteDataSourceImpl::getUserPermissions() {
    std::exception_ptr failure;
    try {
        const auto answer =
            co_await http::receive<remote::UserPermissionsRemote>(client_, get(urlProvider_->provideUserPermissions()));
        co_return userPermissionsRemoteMapper_.map(answer);
    } catch (...) {
        failure = std::current_exception();
    }
    std::rethrow_exception(httpExceptionMapper_->map(failure));
}

Task<FeaturesData> UserRemoteDataSourceImpl::getFeatures() {
    std::exception_ptr failure;
    try {
        const auto answer = co_await http::receive<remote::FeaturesRemote>(client_, get(urlProvider_->provideFeatures()));
        co_return featuresRemoteMapper_.map(answer);
    } catch (...) {
        failure = std::current_exception();
    }
    std::rethrow_exception(httpExceptionMapper_->map(failure));
}

Task<FeedbackDashboardSettingsData> UserRemoteDataSourceImpl::getFeedbackDashboardSettings(std::int32_t setupId) {
    std::exception_ptr failure;
    try {
        const auto answer = co_await http::receive<remote::FeedbackDashboardSettingsRemote>(
            client_, get(withPath(urlProvider_->provideDashboardSettings(), setupId)));
        co_return feedbackDashboardSettingsRemoteMapper_.map(answer);
    } catch (...) {
        failure = std::current_exception();
    }
    std::rethrow_exception(httpExceptionMapper_->map(failure));
}

Task<std::int32_t> UserRemoteDataSourceImpl::getDashboardId(std::int32_t first, std::int32_t second) {
    std::exception_ptr failure;
    try {
        const auto answer = co_await http::receive<remote::DashboardUserSettingsRemote>(
            client_, get(withPath(urlProvider_->provideDashboardUserSettings(), first, second)));
        co_return answer.setupId.value_or(0);
    } catch (...) {
        failure = std::current_exception();
    }
    std::rethrow_exception(httpExceptionMapper_->map(failure));
}

Task<std::vector<AppSettingsData>> UserRemoteDataSourceImpl::getAppSettings(std::vector<std::int32_t> setupIds) {
    std::exception_ptr failure;
    try {
        const auto answer = co_await http::receive<std::vector<remote::AppSettingsRemote>>(
            client_, postIds(urlProvider_->provideRequestSetup(), setupIds));
        co_return appSettingsRemoteMapper_.map(answer);
    } catch (...) {
        failure = std::current_exception();
    }
    std::rethrow_exception(httpExceptionMapper_->map(failure));
}

Task<std::vector<AppConfirmSettingsData>> UserRemoteDataSourceImpl::getAppConfirmSettings(
    std::vector<std::int32_t> setupIds) {
    std::exception_ptr failure;
    try {
        const auto answer = co_await http::receive<std::vector<remote::AppConfirmSettingsRemote>>(
            client_, postIds(urlProvider_->provideRequestSetupConfirm(), setupIds));
        co_return appConfirmSettingsRemoteMapper_.map(answer);
    } catch (...) {
        failure = std::current_exception();
    }
    std::rethrow_exception(httpExceptionMapper_->map(failure));
}

Task<NoteSettingsData> UserRemoteDataSourceImpl::getNoteSettings(std::int32_t setupId) {
    std::exception_ptr failure;
    try {
        const auto answer = co_await http::receive<remote::NoteSettingsRemote>(
            client_, get(withPath(urlProvider_->provideNoteSetup(), setupId)));
        co_return noteSettingsRemoteMapper_.map(answer);
    } catch (...) {
        failure = std::current_exception();
    }
    std::rethrow_exception(httpExceptionMapper_->map(failure));
}

Task<InvoicesSettingsData> UserRemoteDataSourceImpl::getInvoicesSettings() {
    std::exception_ptr failure;
    try {
        const auto answer = co_await http::receive<remote::InvoicesCommonDataRemote>(
            client_, get(urlProvider_->provideInvoicesCommonData()));
        co_return invoicesCommonDataRemoteMapper_.map(answer);
    } catch (...) {
        failure = std::current_exception();
    }
    std::rethrow_exception(httpExceptionMapper_->map(failure));
}

Task<std::string> UserRemoteDataSourceImpl::getUrlForSamlLogout() {
    std::exception_ptr failure;
    try {
        const auto answer = co_await http::receive<remote::SamlLogoutRemote>(client_, get(urlProvider_->provideSamlLogout()));
        co_return answer.redirectUrl.value_or("");
    } catch (...) {
        failure = std::current_exception();
    }
    std::rethrow_exception(httpExceptionMapper_->map(failure));
}

}  // namespace qorsdk
