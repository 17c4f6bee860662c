#pragma once
#include <memory>

#include "data/datasources/remote/auth/AuthRemoteDataSource.h"
#include "domain/repository/SSORepository.h"

namespace qorsdk {

/// Forwards the SSO lookup and the SSO client registration to the remote data source.
class SSORepositoryImpl final : public SSORepository {
public:
    explicit SSORepositoryImpl(std::shared_ptr<AuthRemoteDataSource> authRemoteDataSource);

    Task<std::string> auth(std::string ssoId) override;
    Task<void> registration(std::string invitationKey, std::string clientIdentifier,
                            std::string clientDescription) override;

private:
    std::shared_ptr<AuthRemoteDataSource> authRemoteDataSource_;
};

}  // namespace qorsdk
