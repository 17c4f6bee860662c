/*
 * Reads the token through the repository, or renews it first and then reads the result back. Both
 * calls catch a failure inside the coroutine, map it once the handler has ended and raise the
 * mapped error; a renewal's failure passes through refreshTokenFailureMap before it can reach the
 * general mapper.
 */
#include "domain/interactor/TokenInteractor.h"

#include <utility>

#include "domain/exceptions/CoreException.h"
#include "qorsdk/api/exceptions/SdkException.h"

namespace qorsdk {

TokenInteractor::TokenInteractor(std::shared_ptr<TokenRepository> tokenRepository,
                                 std::shared_ptr<const FailureMapper> failureMapper,
                                 std::shared_ptr<DeviceProvider> deviceProvider)
    : tokenRepository_(std::move(tokenRepository)), failureMapper_(std::move(failureMapper)),
      deviceProvider_(std::move(deviceProvider)) {}

Task<QorSdkToken> TokenInteractor::getToken() {
    std::exception_ptr failure;
    try {
        co_return co_await tokenRepository_->getToken();
    } catch (...) {
        failure = std::current_exception();
    }
    std::rethrow_exception(failureMapper_->map(failure));
}

Task<QorSdkToken> TokenInteractor::refreshToken() {
    std::exception_ptr failure;
    try {
        std::string userAgent = deviceProvider_->userAgent();
        std::string authorization = deviceProvider_->authorization();
        co_await tokenRepository_->refreshToken(std::move(userAgent), std::move(authorization));
        // The repository is read directly, not through this class's getToken, so a failure here is
        // still unmapped when refreshTokenFailureMap sees it.
        co_return co_await tokenRepository_->getToken();
    } catch (...) {
        failure = std::current_exception();
    }
    std::rethrow_exception(refreshTokenFailureMap(failure));
}

// Rethrows the failure to learn its type, so the pointer must not be null. A Response with code
// 403, for example, leaves the try block and reaches the general mapper.
std::exception_ptr TokenInteractor::refreshTokenFailureMap(const std::exception_ptr& failure) const {
    try {
        std::rethrow_exception(failure);
    } catch (const CoreException::Network::Response& e) {
        if (e.httpCode() == 401) return SdkException::NetworkException::Unauthorized::shared();
    } catch (...) {
    }
    return failureMapper_->map(failure);
}

}  // namespace qorsdk
