#pragma once
// The frame of the interactor operations reserved for a signed-in user: the sign-in check
// first, then the operation's own task, and every failure raised as the failure mapper maps it.
#include <exception>
#include <type_traits>
#include <utility>

#include "domain/repository/UserRepository.h"
#include "exceptions/FailureMapper.h"
#include "qorsdk/api/exceptions/UserFeatureException.h"
#include "qorsdk/core/Result.h"
#include "qorsdk/core/Task.h"
#include "qorsdk/core/Throwable.h"

namespace qorsdk {

/// Runs `call` (made but not started, so nothing of it runs while nobody is signed in) once a
/// user is known to be signed in, and raises what it fails with, the refusal
/// AuthorizedUserOnlyException included, as `mapper` maps it; a cancellation passes unchanged.
/// Both collaborators must outlive the task.
template <class T>
Task<T> signedInCall(Task<T> call, const UserRepository* users, const FailureMapper* mapper) {
    std::exception_ptr failure;
    try {
        if (!users->isAuthorized()) std::rethrow_exception(UserFeatureException::AuthorizedUserOnlyException::shared());
        if constexpr (std::is_void_v<T>) {
            co_await std::move(call);
            co_return;
        } else {
            co_return co_await std::move(call);
        }
    } catch (...) {
        failure = std::current_exception();
    }
    std::rethrow_exception(mapper->map(failure));
}

/// As `signedInCall`, for the operations whose result is a `Result`: the mapped failure, the
/// refusal included, comes back inside it. A cancellation is raised as it is, never returned.
template <class T>
Task<Result<T>> signedInResultCall(Task<T> call, const UserRepository* users, const FailureMapper* mapper) {
    std::exception_ptr failure;
    try {
        if (!users->isAuthorized()) std::rethrow_exception(UserFeatureException::AuthorizedUserOnlyException::shared());
        co_return Result<T>::success(co_await std::move(call));
    } catch (...) {
        failure = std::current_exception();
    }
    if (isCancellation(failure)) std::rethrow_exception(failure);
    co_return Result<T>::failure(mapper->map(failure));
}

}  // namespace qorsdk
