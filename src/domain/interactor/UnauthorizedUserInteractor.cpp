/*
 * Asks the user repository for its signed-in flag and passes it on, mapping a failure before
 * raising it.
 */
#include "domain/interactor/UnauthorizedUserInteractor.h"

#include <utility>

namespace qorsdk {

UnauthorizedUserInteractor::UnauthorizedUserInteractor(std::shared_ptr<UserRepository> userRepository,
                                                       std::shared_ptr<const FailureMapper> failureMapper)
    : userRepository_(std::move(userRepository)), failureMapper_(std::move(failureMapper)) {}

Task<bool> UnauthorizedUserInteractor::isAuthorized() {
    std::exception_ptr failure;
    try {
        // The repository answers directly, so nothing is awaited here; an exception it throws is
        // still mapped below.
        co_return userRepository_->isAuthorized();
    } catch (...) {
        failure = std::current_exception();
    }
    std::rethrow_exception(failureMapper_->map(failure));
}

}  // namespace qorsdk
