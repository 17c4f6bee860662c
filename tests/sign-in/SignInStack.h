#pragma once
// The sign-in road over a loopback server: the real HTTP stack, data sources, repositories and
// account load over a real database file.
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "AccountStack.h"
#include "data/core/local/token/DeviceLocalDataSource.h"
#include "data/repositories/DeviceRepositoryImpl.h"
#include "data/repositories/SSORepositoryImpl.h"
#include "domain/interactor/AuthInteractor.h"
#include "domain/interactor/TokenInteractor.h"
#include "exceptions/FailureMapperImpl.h"

namespace qorsdk::test {

inline constexpr const char* kOAuthPath = "/auth/oauth/token";
inline constexpr const char* kJwtPath = "/auth/jwt/token";
inline constexpr const char* kSsoPath = "/public/saml/idpConfig";
inline constexpr const char* kRegisterPath = "/sso/clients/register";

std::string tokenAnswer(const std::string& token, const std::string& type, const std::string& refresh);
/// A service error body with the given code list (also the first code as "errorCode").
std::string errorBody(const std::vector<std::string>& codes, const std::string& message);

/// The account load of the stack is the real one; the profile endpoints answer for an ordinary
/// account (see AccountStack::serveProfileEndpoints) unless a test serves them otherwise. The
/// token endpoints answer only what a test serves.
struct SignInStack : AccountStack {
    /// `vendorId`: the platform's vendor identifier the sign-in sees (none by default).
    explicit SignInStack(std::optional<std::string> vendorId = std::nullopt, bool enableLogging = false);

    std::shared_ptr<AuthInteractor> authInteractor() const;
    std::shared_ptr<TokenInteractor> tokenInteractor() const;

    /// The keys the settings store holds now.
    std::set<std::string> storedKeys() const;
    /// The requests of the account load: every request but the token and SSO exchanges.
    std::vector<RecordedRequest> loadRequests() const;

    std::shared_ptr<DeviceProvider> device;
    std::shared_ptr<FailureMapperImpl> failureMapper = std::make_shared<FailureMapperImpl>();
    std::shared_ptr<SSORepositoryImpl> ssoRepository;
    std::shared_ptr<DeviceRepositoryImpl> deviceRepository;
    std::shared_ptr<GetDeviceIdUseCase> getDeviceId;
};

}  // namespace qorsdk::test
