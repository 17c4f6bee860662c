#pragma once
#include <memory>

#include "domain/repository/TokenRepository.h"
#include "exceptions/FailureMapper.h"
#include "qorsdk/api/QorToken.h"
#include "qorsdk/providers/DeviceProvider.h"

namespace qorsdk {

/// The host's token pair and its renewal on request. Neither operation needs a signed-in
/// user. A refused renewal (401) reaches the host as `NetworkException::Unauthorized`; every
/// other failure goes through the general failure mapper.
class TokenInteractor final : public QorToken {
public:
    TokenInteractor(std::shared_ptr<TokenRepository> tokenRepository, std::shared_ptr<const FailureMapper> failureMapper,
                    std::shared_ptr<DeviceProvider> deviceProvider);

    Task<QorSdkToken> getToken() override;
    Task<QorSdkToken> refreshToken() override;

private:
    std::exception_ptr refreshTokenFailureMap(const std::exception_ptr& failure) const;

    std::shared_ptr<TokenRepository> tokenRepository_;
    std::shared_ptr<const FailureMapper> failureMapper_;
    std::shared_ptr<DeviceProvider> deviceProvider_;
};

}  // namespace qorsdk
