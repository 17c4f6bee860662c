#pragma once
// The sign-in road over a loopback server: the real HTTP stack, data sources and repositories,
// with stand-ins for the account load and the user repository.
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "HttpStack.h"
#include "LoopHelpers.h"
#include "data/core/local/token/DeviceLocalDataSource.h"
#include "data/core/remote/auth/AuthRemoteDataSourceImpl.h"
#include "data/core/remote/auth/RefreshTokenRemoteDataSourceImpl.h"
#include "data/core/remote/errors/HttpExceptionMapper.h"
#include "data/repositories/AuthRepositoryImpl.h"
#include "data/repositories/DeviceRepositoryImpl.h"
#include "data/repositories/SSORepositoryImpl.h"
#include "data/repositories/TokenRepositoryImpl.h"
#include "domain/interactor/AuthInteractor.h"
#include "domain/interactor/TokenInteractor.h"
#include "domain/repository/UserRepository.h"
#include "domain/usecase/account/GetAccountDataUseCase.h"
#include "exceptions/FailureMapperImpl.h"

namespace qorsdk::test {

inline constexpr const char* kOAuthPath = "/auth/oauth/token";
inline constexpr const char* kJwtPath = "/auth/jwt/token";
inline constexpr const char* kSsoPath = "/public/saml/idpConfig";
inline constexpr const char* kRegisterPath = "/sso/clients/register";

std::string tokenAnswer(const std::string& token, const std::string& type, const std::string& refresh);
/// A service error body with the given code list (also the first code as "errorCode").
std::string errorBody(const std::vector<std::string>& codes, const std::string& message);

/// Stands in for the account load: records each call, writes a profile key as the real load
/// would, then fails with `failure` or, like the real one, marks the session signed in.
class FakeAccountLoad final : public GetAccountDataUseCase {
public:
    FakeAccountLoad(std::shared_ptr<AuthRepository> authRepository, std::shared_ptr<MemorySettingsStore> store,
                    std::shared_ptr<std::vector<std::string>> events)
        : authRepository_(std::move(authRepository)), store_(std::move(store)), events_(std::move(events)) {}

    Task<void> execute(Params params) override;

    std::vector<Params> calls;
    std::exception_ptr failure;

private:
    std::shared_ptr<AuthRepository> authRepository_;
    std::shared_ptr<MemorySettingsStore> store_;
    std::shared_ptr<std::vector<std::string>> events_;
};

/// Stands in for the user repository's wipe: the session keys and the profile key.
class FakeUserRepository final : public UserRepository {
public:
    FakeUserRepository(std::shared_ptr<AuthSettings> authSettings, std::shared_ptr<MemorySettingsStore> store,
                       std::shared_ptr<std::vector<std::string>> events)
        : authSettings_(std::move(authSettings)), store_(std::move(store)), events_(std::move(events)) {}

    Task<void> clearProfileData() override;

private:
    std::shared_ptr<AuthSettings> authSettings_;
    std::shared_ptr<MemorySettingsStore> store_;
    std::shared_ptr<std::vector<std::string>> events_;
};

struct SignInStack : HttpStack {
    /// `vendorId`: the platform's vendor identifier the sign-in sees (none by default).
    explicit SignInStack(std::optional<std::string> vendorId = std::nullopt, bool enableLogging = false);

    std::shared_ptr<AuthInteractor> authInteractor() const;
    std::shared_ptr<TokenInteractor> tokenInteractor() const;

    /// The requests that reached `path`, in arrival order.
    std::vector<RecordedRequest> requestsTo(const std::string& path) const;
    /// The keys the settings store holds now.
    std::set<std::string> storedKeys() const;
    /// The token set stored now, or none.
    std::optional<AccessTokenLocal> storedSession() const;

    std::shared_ptr<std::vector<std::string>> events = std::make_shared<std::vector<std::string>>();
    std::shared_ptr<DeviceProvider> device;
    std::shared_ptr<FailureMapperImpl> failureMapper = std::make_shared<FailureMapperImpl>();
    std::shared_ptr<HttpExceptionMapper> httpExceptionMapper;
    std::shared_ptr<AuthRemoteDataSourceImpl> authRemote;
    std::shared_ptr<RefreshTokenRemoteDataSourceImpl> refreshRemote;
    std::shared_ptr<UserTokenLocalMapper> tokenMapper;
    std::shared_ptr<AuthRepositoryImpl> authRepository;
    std::shared_ptr<SSORepositoryImpl> ssoRepository;
    std::shared_ptr<DeviceRepositoryImpl> deviceRepository;
    std::shared_ptr<TokenRepositoryImpl> tokenRepository;
    std::shared_ptr<GetDeviceIdUseCase> getDeviceId;
    std::shared_ptr<FakeAccountLoad> accountLoad;
    std::shared_ptr<FakeUserRepository> userRepository;
};

/// Runs `task` to its end and returns its failure, or null.
std::exception_ptr failureOf(Task<void> task);

/// The `E` held by `failure`, or null.
template <class E>
const E* as(const std::exception_ptr& failure) {
    if (!failure) return nullptr;
    try {
        std::rethrow_exception(failure);
    } catch (const E& e) {
        return &e;
    } catch (...) {
        return nullptr;
    }
}

}  // namespace qorsdk::test
