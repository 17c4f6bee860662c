/*
 * Assembles the sign-in feature in one call: two short-lived modules create the objects that
 * belong to this feature object alone, and the interactor receives them together with the root
 * container's objects. The modules are plain holders that disappear when the call returns, while
 * shared pointers carry their contents on.
 */
#include "di/components/features/AuthComponent.h"

#include "data/core/local/token/DeviceLocalDataSource.h"
#include "data/repositories/DeviceRepositoryImpl.h"
#include "data/repositories/SSORepositoryImpl.h"
#include "di/components/root/RootContainer.h"
#include "domain/interactor/AuthInteractor.h"
#include "exceptions/auth/SsoExceptionMapper.h"
#include "exceptions/auth/SsoRegistrationExceptionMapper.h"
#include "exceptions/auth/UserIdExceptionMapper.h"

namespace qorsdk {

namespace {

// The stored device identity and the SSO exchanges: one set per feature object.
struct AuthCoreModule {
    explicit AuthCoreModule(RootContainer& root)
        : deviceLocalDataSource(std::make_shared<DeviceLocalDataSourceImpl>(root.settingsStore())),
          ssoRepository(std::make_shared<SSORepositoryImpl>(root.authRemoteDataSource())),
          deviceRepository(std::make_shared<DeviceRepositoryImpl>(deviceLocalDataSource)) {}

    // Must stay declared before `deviceRepository`: members are initialised in declaration order,
    // and that repository's initialiser reads this pointer.
    std::shared_ptr<DeviceLocalDataSource> deviceLocalDataSource;
    std::shared_ptr<SSORepository> ssoRepository;
    std::shared_ptr<DeviceRepository> deviceRepository;
};

// The SSO-id validator and the failure mappers of the sign-in variants, each over the root's
// general failure mapper: one set per feature object.
struct AuthLogicModule {
    explicit AuthLogicModule(RootContainer& root)
        : ssoIdValidator(std::make_shared<SsoIdValidator>()),
          ssoExceptionMapper(std::make_shared<SsoExceptionMapper>(root.failureMapper())),
          ssoRegistrationExceptionMapper(std::make_shared<SsoRegistrationExceptionMapper>(root.failureMapper())),
          userIdExceptionMapper(std::make_shared<UserIdExceptionMapper>(root.failureMapper())) {}

    std::shared_ptr<const ResultValidator> ssoIdValidator;
    // This mapper and the two below have the same static type, so the compiler cannot notice if
    // they are swapped; only the names keep them apart.
    std::shared_ptr<const FailureMapper> ssoExceptionMapper;
    std::shared_ptr<const FailureMapper> ssoRegistrationExceptionMapper;
    std::shared_ptr<const FailureMapper> userIdExceptionMapper;
};

}  // namespace

// The root must not be null, as `provideAuth` dereferences it without a test. Holding it by shared
// pointer keeps the container alive as long as the component.
AuthComponent::AuthComponent(std::shared_ptr<RootContainer> root) : root_(std::move(root)) {}

std::shared_ptr<QorAuth> AuthComponent::provideAuth() {
    AuthCoreModule core(*root_);
    AuthLogicModule logic(*root_);
    // The device-id use case is requested over this call's own device repository, so it works on
    // the same stored identity source that `core` set up. The three sign-in mappers must keep the
    // order SSO, SSO registration, user id.
    return std::make_shared<AuthInteractor>(
        core.ssoRepository, root_->authRepository(), root_->failureMapper(), logic.ssoIdValidator,
        root_->emptyValueValidator(), root_->getDeviceIdUseCase(core.deviceRepository), root_->deviceProvider(),
        logic.ssoExceptionMapper, logic.ssoRegistrationExceptionMapper, logic.userIdExceptionMapper,
        root_->getAccountDataUseCase(), root_->userRepository());
}

}  // namespace qorsdk
