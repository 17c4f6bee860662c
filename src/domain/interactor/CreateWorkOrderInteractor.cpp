/*
 * Runs work-order lookups for a signed-in user and turns their outcome into a result value. Each
 * lookup checks the sign-in, awaits the repository inside a try block and returns success from
 * there; the handler merely stores the exception, and `failed` decides afterwards what becomes of
 * it. The sign-in refusal takes the same path, so a caller finds it in the result and not as a
 * thrown exception. No state is kept between calls.
 */
#include "domain/interactor/CreateWorkOrderInteractor.h"

#include <utility>

#include "qorsdk/api/exceptions/UserFeatureException.h"
#include "qorsdk/core/Throwable.h"

namespace qorsdk {

CreateWorkOrderInteractor::CreateWorkOrderInteractor(std::shared_ptr<SubscribersRepository> subscribersRepository,
                                                     std::shared_ptr<UserRepository> userRepository,
                                                     std::shared_ptr<const FailureMapper> failureMapper)
    : subscribersRepository_(std::move(subscribersRepository)), userRepository_(std::move(userRepository)),
      failureMapper_(std::move(failureMapper)) {}

void CreateWorkOrderInteractor::requireSignedIn() const {
    if (!userRepository_->isAuthorized())
        std::rethrow_exception(UserFeatureException::AuthorizedUserOnlyException::shared());
}

template <class T>
Result<T> CreateWorkOrderInteractor::failed(const std::exception_ptr& failure) const {
    // Must come before the mapping: otherwise a cancelled lookup would look like an ordinary
    // failed result and the awaiting code would carry on.
    if (isCancellation(failure)) std::rethrow_exception(failure);
    return Result<T>::failure(failureMapper_->map(failure));
}

Task<Result<ApprovalCodes>> CreateWorkOrderInteractor::getApprovalCodes(std::int32_t locationId, std::string category) {
    std::exception_ptr failure;
    try {
        requireSignedIn();
        // The await has to stay inside the try block, so that a failure during the lookup is
        // caught as well as one thrown while making the task.
        co_return Result<ApprovalCodes>::success(
            co_await subscribersRepository_->getApprovalCodes(locationId, std::move(category)));
    } catch (...) {
        failure = std::current_exception();
    }
    co_return failed<ApprovalCodes>(failure);
}

Task<Result<std::string>> CreateWorkOrderInteractor::getGlCode(std::int32_t locationId, std::string trade,
                                                               std::string category) {
    std::exception_ptr failure;
    try {
        requireSignedIn();
        // The signed-in user's stored subscriber id, read only once the check has passed.
        const std::int32_t subscriberId = co_await userRepository_->getSubscriberId();
        // Two awaits share this try block: if reading the subscriber id fails, the GL code is not
        // asked for and that failure becomes the result.
        co_return Result<std::string>::success(
            co_await subscribersRepository_->getGlCode(subscriberId, locationId, std::move(trade), std::move(category)));
    } catch (...) {
        failure = std::current_exception();
    }
    co_return failed<std::string>(failure);
}

Task<Result<std::vector<NoteEmail>>> CreateWorkOrderInteractor::getNoteEmailAddresses(std::int32_t subscriberId,
                                                                                      std::int32_t setupId,
                                                                                      std::int32_t locationId,
                                                                                      std::int32_t providerId,
                                                                                      std::string trade) {
    std::exception_ptr failure;
    try {
        requireSignedIn();
        // The caller's subscriber id, whoever is signed in.
        co_return Result<std::vector<NoteEmail>>::success(co_await subscribersRepository_->getNoteEmailAddresses(
            subscriberId, setupId, locationId, providerId, std::move(trade)));
    } catch (...) {
        failure = std::current_exception();
    }
    co_return failed<std::vector<NoteEmail>>(failure);
}

}  // namespace qorsdk
