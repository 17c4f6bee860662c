#pragma once
// Every way the host signs a user in. Each variant checks its arguments (those failures reach
// the caller unchanged), then runs its network part as one block whose failures go through
// the variant's failure mapper: the token exchange, which stores the session at once, and the
// account load. A failed account load undoes the sign-in: the stored session and everything
// the load already stored of the user are removed.
#include <memory>
#include <string>

#include "domain/repository/AuthRepository.h"
#include "domain/repository/SSORepository.h"
#include "domain/repository/UserRepository.h"
#include "domain/usecase/account/GetAccountDataUseCase.h"
#include "domain/usecase/auth/GetDeviceIdUseCase.h"
#include "domain/validator/ResultValidator.h"
#include "domain/validator/Validator.h"
#include "exceptions/FailureMapper.h"
#include "qorsdk/api/QorAuth.h"
#include "qorsdk/providers/DeviceProvider.h"

namespace qorsdk {

class AuthInteractor final : public QorAuth {
public:
    /// `failureMapper` is the general mapper; `ssoIdValidator` an SsoIdValidator,
    /// `emptyValueValidator` an EmptyValueValidator.
    AuthInteractor(std::shared_ptr<SSORepository> ssoRepository, std::shared_ptr<AuthRepository> authRepository,
                   std::shared_ptr<const FailureMapper> failureMapper,
                   std::shared_ptr<const ResultValidator> ssoIdValidator,
                   std::shared_ptr<const Validator> emptyValueValidator,
                   std::shared_ptr<GetDeviceIdUseCase> getDeviceIdUseCase,
                   std::shared_ptr<DeviceProvider> deviceProvider,
                   std::shared_ptr<const FailureMapper> ssoExceptionMapper,
                   std::shared_ptr<const FailureMapper> ssoRegistrationExceptionMapper,
                   std::shared_ptr<const FailureMapper> userIdExceptionMapper,
                   std::shared_ptr<GetAccountDataUseCase> getAccountDataUseCase,
                   std::shared_ptr<UserRepository> userRepository);

    Task<void> authClientIdWithJwtToken() override;
    Task<void> authWithAuthenticationCode(std::string authenticationCode, std::string redirectUri) override;
    Task<void> authWithClientId() override;
    Task<SsoAuthState> authWithSSOId(std::string ssoId) override;
    Task<void> authWithUserId(std::string userId, std::string password) override;
    Task<void> changeAuthorizationToken(std::string token) override;
    Task<std::string> getToken() override;

private:
    Task<SsoAuthState> ssoClientRegistration(std::string ssoId);
    Task<void> loadProfile();
    /// The device id, refused as an empty SSO identifier when it is empty.
    Task<std::string> requireDeviceId();

    std::shared_ptr<SSORepository> ssoRepository_;
    std::shared_ptr<AuthRepository> authRepository_;
    std::shared_ptr<const FailureMapper> failureMapper_;
    std::shared_ptr<const ResultValidator> ssoIdValidator_;
    std::shared_ptr<const Validator> emptyValueValidator_;
    std::shared_ptr<GetDeviceIdUseCase> getDeviceIdUseCase_;
    std::shared_ptr<DeviceProvider> deviceProvider_;
    std::shared_ptr<const FailureMapper> ssoExceptionMapper_;
    std::shared_ptr<const FailureMapper> ssoRegistrationExceptionMapper_;
    std::shared_ptr<const FailureMapper> userIdExceptionMapper_;
    std::shared_ptr<GetAccountDataUseCase> getAccountDataUseCase_;
    std::shared_ptr<UserRepository> userRepository_;
};

}  // namespace qorsdk
