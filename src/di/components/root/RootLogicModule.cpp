// Creators of the root logic module: the general failure mapper, the empty-value validator,
// the host's providers and the account's use cases.
#include "di/components/root/RootContainer.h"
#include "domain/usecase/account/AuthChildSubscriberUseCase.h"
#include "domain/usecase/account/GetAccountDataUseCase.h"
#include "domain/usecase/account/GetChildProfileUseCase.h"
#include "domain/usecase/account/GetDefaultPermissionsUseCase.h"
#include "domain/usecase/account/GetDefaultUserSettingsUseCase.h"
#include "domain/usecase/account/GetProfileUseCase.h"
#include "domain/usecase/account/UserFeaturesUseCase.h"
#include "domain/usecase/account/UserRoleUseCase.h"
#include "domain/usecase/account/GetDefaultUserFeaturesUseCase.h"
#include "domain/usecase/auth/GetDeviceIdUseCase.h"
#include "domain/validator/Validator.h"
#include "exceptions/FailureMapperImpl.h"

namespace qorsdk {

// Supplies the account's use cases and the small helpers they rest on. The use cases are made anew
// per call, but the repositories under them are the kept ones, so separate use cases work on the
// same account state. The failure mapper and the validator are kept under a tag type as well as
// their interface. Larger use cases are put together from smaller ones by calling the creators
// below.
std::shared_ptr<const FailureMapper> RootContainer::failureMapper() {
    struct ExceptionMapperFailure {};
    return singletons_.get<const FailureMapper, ExceptionMapperFailure>(
        [] { return std::make_shared<FailureMapperImpl>(); });
}

std::shared_ptr<const Validator> RootContainer::emptyValueValidator() {
    // The local struct is only a key. It keeps this entry apart from another Validator that might
    // be stored under a different tag or none.
    struct ValidatorEmptyValue {};
    return singletons_.get<const Validator, ValidatorEmptyValue>(
        [] { return std::make_shared<EmptyValueValidator>(); });
}

// No new object: the root object's own provider at every request.
std::shared_ptr<DeviceProvider> RootContainer::deviceProvider() { return values_.deviceProvider; }

// No new object: the root object's own provider at every request.
std::shared_ptr<GlobalCacheProvider> RootContainer::globalCacheProvider() { return values_.globalCacheProvider; }

// The device repository comes from the caller, while the device provider is the root's own. The
// parameter is taken by value and moved on, so it is empty once the use case is made.
std::shared_ptr<GetDeviceIdUseCase> RootContainer::getDeviceIdUseCase(
    std::shared_ptr<DeviceRepository> deviceRepository) {
    return std::make_shared<GetDeviceIdUseCase>(deviceProvider(), std::move(deviceRepository));
}

std::shared_ptr<GetDefaultUserFeaturesUseCase> RootContainer::getDefaultUserFeaturesUseCase() {
    return std::make_shared<GetDefaultUserFeaturesUseCase>();
}

std::shared_ptr<GetDefaultPermissionsUseCase> RootContainer::getDefaultPermissionsUseCase() {
    return std::make_shared<GetDefaultPermissionsUseCase>();
}

std::shared_ptr<GetChildProfileUseCase> RootContainer::getChildProfileUseCase() {
    return std::make_shared<GetChildProfileUseCase>(childUserRepository());
}

// Signing in as a child subscriber needs both the child's profile and the main account's
// repositories, so this use case gets a new GetChildProfileUseCase beside the kept auth and user
// repositories.
std::shared_ptr<AuthChildSubscriberUseCase> RootContainer::authChildSubscriberUseCase() {
    return std::make_shared<AuthChildSubscriberUseCase>(getChildProfileUseCase(), authRepository(), userRepository(),
                                                        deviceProvider());
}

std::shared_ptr<GetProfileUseCase> RootContainer::getProfileUseCase() {
    return std::make_shared<GetProfileUseCase>(userRepository(), subscribersRepository());
}

// One call makes four use cases: this one, GetProfileUseCase, AuthChildSubscriberUseCase and the
// GetChildProfileUseCase inside the latter. userRepository is asked for three times on the way and
// gives the same object each time, so a change made through one part is seen by the others.
std::shared_ptr<GetAccountDataUseCase> RootContainer::getAccountDataUseCase() {
    return std::make_shared<GetAccountDataUseCase>(getProfileUseCase(), authChildSubscriberUseCase(), userRepository(),
                                                   authRepository(), tokenRepository(), deviceProvider());
}

std::shared_ptr<UserRoleUseCase> RootContainer::userRoleUseCase() {
    return std::make_shared<UserRoleUseCase>(userRepository());
}

// One call makes five use cases: this one, the role use case and three that supply defaults for
// features, settings and permissions. The role use case reads from the same userRepository as this
// one.
std::shared_ptr<UserFeaturesUseCase> RootContainer::userFeaturesUseCase() {
    return std::make_shared<UserFeaturesUseCase>(userRepository(), userRoleUseCase(), getDefaultUserFeaturesUseCase(),
                                                 getDefaultUserSettingsUseCase(), getDefaultPermissionsUseCase());
}

}  // namespace qorsdk
