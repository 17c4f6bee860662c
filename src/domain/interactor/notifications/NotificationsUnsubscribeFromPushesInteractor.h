#pragma once
#include <memory>
#include <utility>

#include "domain/interactor/notifications/SignedInResult.h"
#include "domain/repository/NotificationSettingsRepository.h"
#include "qorsdk/api/QorNotificationsUnsubscribeFromPushes.h"

namespace qorsdk {

/// One repository call under the sign-in check; the failure mapped. Keeps no state; must
/// outlive the tasks it returns.
class NotificationsUnsubscribeFromPushesInteractor final : public QorNotificationsUnsubscribeFromPushes {
public:
    /// `failureMapper` is the general mapper.
    NotificationsUnsubscribeFromPushesInteractor(std::shared_ptr<NotificationSettingsRepository> repository,
                                                 std::shared_ptr<UserRepository> userRepository,
                                                 std::shared_ptr<const FailureMapper> failureMapper)
        : repository_(std::move(repository)), userRepository_(std::move(userRepository)),
          failureMapper_(std::move(failureMapper)) {}

    Task<Result<Unit>> unsubscribeFromPushes(std::string deviceToken) override {
        return signedInResult(repository_->unsubscribeFromPushes(std::move(deviceToken)), userRepository_.get(),
                              failureMapper_.get());
    }

private:
    std::shared_ptr<NotificationSettingsRepository> repository_;
    std::shared_ptr<UserRepository> userRepository_;
    std::shared_ptr<const FailureMapper> failureMapper_;
};

}  // namespace qorsdk
