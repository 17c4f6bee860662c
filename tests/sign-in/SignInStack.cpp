/*
 * Assembles the sign-in objects on top of the account stack and supplies the answer bodies that
 * tests serve. The constructor sets up the profile endpoints, then the device, the repositories
 * and the device id use case, and the interactors are made on request from these shared parts.
 * Interactors taken from one stack therefore work on the same session and store.
 */
#include "SignInStack.h"

#include "exceptions/auth/SsoExceptionMapper.h"
#include "exceptions/auth/SsoRegistrationExceptionMapper.h"
#include "exceptions/auth/UserIdExceptionMapper.h"

namespace qorsdk::test {

// The last two arguments change places: this takes the type before the refresh token, tokenJson
// the other way round.
std::string tokenAnswer(const std::string& token, const std::string& type, const std::string& refresh) {
    return tokenJson(token, refresh, type);
}

// Codes {"1", "2"} give errorCode "1" and the list ["1","2"]; no codes give "0" and an empty list.
// The texts go in unescaped, so they must not hold quotes or backslashes.
std::string errorBody(const std::vector<std::string>& codes, const std::string& message) {
    std::string list;
    for (const auto& c : codes) list += (list.empty() ? "\"" : ",\"") + c + "\"";
    return R"({"errorCode":")" + (codes.empty() ? std::string("0") : codes.front()) + R"(","ErrorCodes":[)" + list +
           R"(],"errorMessage":")" + message + R"("})";
}

SignInStack::SignInStack(std::optional<std::string> vendorId, bool enableLogging) : AccountStack(enableLogging) {
    serveProfileEndpoints();
    if (vendorId) {
        DevicePlatformValues platform;
        platform.vendorIdentifier = vendorId;
        device = std::make_shared<DeviceProviderImpl>("1.2.3", "A test device", "Tablet", "Model-X", "iOS", "17.0", "en",
                                                      "US", std::map<std::string, std::string>{}, nullptr,
                                                      "CLIENT-CREDENTIAL", platform);
    } else {
        // Without a vendor identifier the account stack's own provider is used.
        device = deviceProvider;
    }
    ssoRepository = std::make_shared<SSORepositoryImpl>(authRemote);
    deviceRepository = std::make_shared<DeviceRepositoryImpl>(std::make_shared<DeviceLocalDataSourceImpl>(store));
    // Has to come last: it is handed the device and the repository, which are still null until the
    // lines above have run.
    getDeviceId = std::make_shared<GetDeviceIdUseCase>(device, deviceRepository);
}

std::shared_ptr<AuthInteractor> SignInStack::authInteractor() const {
    return std::make_shared<AuthInteractor>(
        ssoRepository, authRepository, failureMapper, std::make_shared<SsoIdValidator>(),
        std::make_shared<EmptyValueValidator>(), getDeviceId, device, std::make_shared<SsoExceptionMapper>(failureMapper),
        std::make_shared<SsoRegistrationExceptionMapper>(failureMapper),
        std::make_shared<UserIdExceptionMapper>(failureMapper), getAccountData, userRepository);
}

std::shared_ptr<TokenInteractor> SignInStack::tokenInteractor() const {
    return std::make_shared<TokenInteractor>(tokenRepository, failureMapper, device);
}

std::set<std::string> SignInStack::storedKeys() const {
    std::set<std::string> keys;
    for (const auto& [key, value] : store->values()) keys.insert(key);
    return keys;
}

// Sorts out by exclusion, so any request to a path not named here counts as part of the load. A
// new token or SSO path has to be added to the condition.
std::vector<RecordedRequest> SignInStack::loadRequests() const {
    std::vector<RecordedRequest> out;
    for (auto& r : server.requests())
        if (r.path != kOAuthPath && r.path != kJwtPath && r.path != kSsoPath && r.path != kRegisterPath) out.push_back(r);
    return out;
}

}  // namespace qorsdk::test
