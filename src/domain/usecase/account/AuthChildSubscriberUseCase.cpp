#include "domain/usecase/account/AuthChildSubscriberUseCase.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "qorsdk/api/exceptions/ValidationParamsException.h"

namespace qorsdk {

AuthChildSubscriberUseCase::AuthChildSubscriberUseCase(std::shared_ptr<GetChildProfileUseCase> getChildProfileUseCase,
                                                       std::shared_ptr<AuthRepository> authRepository,
                                                       std::shared_ptr<UserRepository> userRepository,
                                                       std::shared_ptr<DeviceProvider> deviceProvider)
    : getChildProfileUseCase_(std::move(getChildProfileUseCase)), authRepository_(std::move(authRepository)),
      userRepository_(std::move(userRepository)), deviceProvider_(std::move(deviceProvider)) {}

Task<void> AuthChildSubscriberUseCase::execute(std::int32_t subscriberId) {
    const std::vector<Subscriber> subsidiaries = co_await userRepository_->subscribeSubsidiaries().first();
    const bool known = std::any_of(subsidiaries.begin(), subsidiaries.end(),
                                   [subscriberId](const Subscriber& s) { return s.id == subscriberId; });
    if (!known) std::rethrow_exception(ValidationParamsException::UnknownSubscriberIdException::shared());

    const StoredSession previous = authRepository_->session();
    // A failed token exchange stores nothing: the session stands as it is now, with whatever
    // renewal happened during the exchange. Only a switch that got as far as storing the
    // child's token has something to put back.
    co_await authRepository_->authWithChildSubscriberJwtToken(std::to_string(subscriberId),
                                                              deviceProvider_->userAgent());
    std::exception_ptr failure;
    try {
        co_await getChildProfileUseCase_->invoke(subscriberId);
        co_await userRepository_->setCurrentSubscriber(subscriberId);
        // The reference lists and caches were the previous subscriber's.
        co_await userRepository_->clearSubscriberData();
        co_return;
    } catch (...) {
        failure = std::current_exception();
    }
    // The stored profile data is still the previous subscriber's: so is the session again. A
    // parent token renewed during the switch goes back renewed.
    authRepository_->restoreSession(previous);
    std::rethrow_exception(failure);
}

}  // namespace qorsdk
