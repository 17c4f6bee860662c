// The two repositories that only forward: SSO and device.
#include <utility>

#include "data/repositories/DeviceRepositoryImpl.h"
#include "data/repositories/SSORepositoryImpl.h"

namespace qorsdk {

SSORepositoryImpl::SSORepositoryImpl(std::shared_ptr<AuthRemoteDataSource> authRemoteDataSource)
    : authRemoteDataSource_(std::move(authRemoteDataSource)) {}

// Returns the remote source's text unchanged; a failure there reaches the caller, as nothing is
// caught here.
Task<std::string> SSORepositoryImpl::auth(std::string ssoId) {
    co_return co_await authRemoteDataSource_->getSso(std::move(ssoId));
}

// All three arguments are texts, so a swapped pair would still compile: keep the order of key,
// client identifier and description.
Task<void> SSORepositoryImpl::registration(std::string invitationKey, std::string clientIdentifier,
                                           std::string clientDescription) {
    co_await authRemoteDataSource_->ssoClientRegistration(std::move(invitationKey), std::move(clientIdentifier),
                                                         std::move(clientDescription));
}

DeviceRepositoryImpl::DeviceRepositoryImpl(std::shared_ptr<DeviceLocalDataSource> deviceLocalDataSource)
    : deviceLocalDataSource_(std::move(deviceLocalDataSource)) {}

// Asks the data source on every call instead of remembering the id.
Task<std::string> DeviceRepositoryImpl::getUniqueId() { co_return co_await deviceLocalDataSource_->getUniqueId(); }

// Completes only after the data source has finished saving, so a caller that awaits it can read
// the id back afterwards.
Task<void> DeviceRepositoryImpl::saveUniqueId(std::string uniqueId) {
    co_await deviceLocalDataSource_->saveUniqueId(std::move(uniqueId));
}

}  // namespace qorsdk
