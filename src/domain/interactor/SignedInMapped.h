#pragma once
// The frame of an interactor operation reserved for a signed-in user: the sign-in check first,
// then the operation's own task, and every failure raised as the failure mapper maps it.
#include <exception>
#include <utility>

#include "domain/repository/UserRepository.h"
#include "exceptions/FailureMapper.h"
#include "qorsdk/api/exceptions/UserFeatureException.h"
#include "qorsdk/core/Task.h"

namespace qorsdk {

/// Runs `body` (made, not yet started) only when a user is signed in and returns its value;
/// otherwise nothing of it runs and the failure is AuthorizedUserOnlyException. Every failure,
/// that one included, is raised as `mapper` maps it (a cancellation comes back from it
/// unchanged). Both collaborators must outlive the task.
template <class T>
Task<T> signedInMapped(Task<T> body, const UserRepository* users, const FailureMapper* mapper) {
    std::exception_ptr failure;
    try {
        if (!users->isAuthorized()) std::rethrow_exception(UserFeatureException::AuthorizedUserOnlyException::shared());
        co_return co_await std::move(body);
    } catch (...) {
        failure = std::current_exception();
    }
    std::rethrow_exception(mapper->map(failure));
}

}  // namespace qorsdk
