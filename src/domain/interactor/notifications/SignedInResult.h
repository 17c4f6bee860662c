#pragma once
// The frame of the notification operations reserved for a signed-in user: the sign-in check
// first, then the operation's own task inside one catch-all, and the failure mapped outside it.
#include <exception>
#include <type_traits>
#include <utility>

#include "domain/repository/UserRepository.h"
#include "exceptions/FailureMapper.h"
#include "qorsdk/api/exceptions/UserFeatureException.h"
#include "qorsdk/core/Result.h"
#include "qorsdk/core/Task.h"
#include "qorsdk/core/Throwable.h"
#include "qorsdk/core/Unit.h"

namespace qorsdk {

/// What a guarded operation's result holds: its value, or the unit object for none.
template <class T>
using GuardedValue = std::conditional_t<std::is_void_v<T>, Unit, T>;

/// Runs `body` only when a user is signed in (the task is not started otherwise, so nothing
/// is called) and returns its value, or the failure through `mapper`:
/// AuthorizedUserOnlyException when nobody is signed in. A cancellation is raised, never
/// returned, so that it keeps cancelling. Both collaborators must outlive the task.
template <class T>
Task<Result<GuardedValue<T>>> signedInResult(Task<T> body, const UserRepository* users, const FailureMapper* mapper) {
    using R = Result<GuardedValue<T>>;
    std::exception_ptr failure;
    try {
        if (!users->isAuthorized()) std::rethrow_exception(UserFeatureException::AuthorizedUserOnlyException::shared());
        if constexpr (std::is_void_v<T>) {
            co_await std::move(body);
            co_return R::success(Unit{});
        } else {
            co_return R::success(co_await std::move(body));
        }
    } catch (...) {
        failure = std::current_exception();
    }
    if (isCancellation(failure)) std::rethrow_exception(failure);
    co_return R::failure(mapper->map(failure));
}

}  // namespace qorsdk
