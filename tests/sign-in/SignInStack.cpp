#include "SignInStack.h"

#include "data/core/settings/NotSignedInException.h"
#include "exceptions/auth/SsoExceptionMapper.h"
#include "exceptions/auth/SsoRegistrationExceptionMapper.h"
#include "exceptions/auth/UserIdExceptionMapper.h"
#include "providers/ExceptionsProviderImpl.h"

namespace qorsdk::test {

std::string tokenAnswer(const std::string& token, const std::string& type, const std::string& refresh) {
    return R"({"access_token":")" + token + R"(","token_type":")" + type + R"(","refresh_token":")" + refresh +
           R"(","expires_in":3600})";
}

std::string errorBody(const std::vector<std::string>& codes, const std::string& message) {
    std::string list;
    for (const auto& c : codes) list += (list.empty() ? "\"" : ",\"") + c + "\"";
    return R"({"errorCode":")" + (codes.empty() ? std::string("0") : codes.front()) + R"(","ErrorCodes":[)" + list +
           R"(],"errorMessage":")" + message + R"("})";
}

Task<void> FakeAccountLoad::execute(Params params) {
    calls.push_back(params);
    events_->push_back("load");
    store_->putString("name", "Loaded User");
    if (failure) std::rethrow_exception(failure);
    authRepository_->setIsAuthorized(true);
    co_return;
}

Task<void> FakeUserRepository::clearProfileData() {
    events_->push_back("clearProfileData");
    authSettings_->clear();
    store_->remove("name");
    co_return;
}

SignInStack::SignInStack(std::optional<std::string> vendorId, bool enableLogging) : HttpStack(enableLogging) {
    useServerAsBase();
    if (vendorId) {
        DevicePlatformValues platform;
        platform.vendorIdentifier = vendorId;
        device = std::make_shared<DeviceProviderImpl>("1.2.3", "A test device", "Tablet", "Model-X", "iOS", "17.0", "en",
                                                      "US", std::map<std::string, std::string>{}, nullptr,
                                                      "CLIENT-CREDENTIAL", platform);
    } else {
        device = deviceProvider;
    }
    httpExceptionMapper = std::make_shared<HttpExceptionMapper>(errorCodeMapper, std::make_shared<ExceptionsProviderImpl>());
    authRemote = std::make_shared<AuthRemoteDataSourceImpl>(urlProvider, client, httpExceptionMapper,
                                                            std::make_shared<AccessTokenMapper>(), authSettings);
    refreshRemote = std::make_shared<RefreshTokenRemoteDataSourceImpl>(urlProvider, client, httpExceptionMapper, device);
    tokenMapper = std::make_shared<UserTokenLocalMapper>(authSettings);
    authRepository = std::make_shared<AuthRepositoryImpl>(authRemote, authSettings, tokenMapper);
    ssoRepository = std::make_shared<SSORepositoryImpl>(authRemote);
    deviceRepository = std::make_shared<DeviceRepositoryImpl>(std::make_shared<DeviceLocalDataSourceImpl>(store));
    tokenRepository = std::make_shared<TokenRepositoryImpl>(authSettings, refreshRemote, tokenMapper);
    getDeviceId = std::make_shared<GetDeviceIdUseCase>(device, deviceRepository);
    accountLoad = std::make_shared<FakeAccountLoad>(authRepository, store, events);
    userRepository = std::make_shared<FakeUserRepository>(authSettings, store, events);
}

std::shared_ptr<AuthInteractor> SignInStack::authInteractor() const {
    return std::make_shared<AuthInteractor>(
        ssoRepository, authRepository, failureMapper, std::make_shared<SsoIdValidator>(),
        std::make_shared<EmptyValueValidator>(), getDeviceId, device, std::make_shared<SsoExceptionMapper>(failureMapper),
        std::make_shared<SsoRegistrationExceptionMapper>(failureMapper),
        std::make_shared<UserIdExceptionMapper>(failureMapper), accountLoad, userRepository);
}

std::shared_ptr<TokenInteractor> SignInStack::tokenInteractor() const {
    return std::make_shared<TokenInteractor>(tokenRepository, failureMapper, device);
}

std::vector<RecordedRequest> SignInStack::requestsTo(const std::string& path) const {
    std::vector<RecordedRequest> out;
    for (auto& r : server.requests())
        if (r.path == path) out.push_back(r);
    return out;
}

std::set<std::string> SignInStack::storedKeys() const {
    std::set<std::string> keys;
    for (const auto& [key, value] : store->values()) keys.insert(key);
    return keys;
}

std::optional<AccessTokenLocal> SignInStack::storedSession() const {
    try {
        return authSettings->accessToken();
    } catch (const NotSignedInException&) {
        return std::nullopt;
    }
}

std::exception_ptr failureOf(Task<void> task) {
    try {
        runTask(std::move(task));
    } catch (...) {
        return std::current_exception();
    }
    return nullptr;
}

}  // namespace qorsdk::test
