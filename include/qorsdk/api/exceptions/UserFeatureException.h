#pragma once
// Failures of operations that need a particular kind of user.
#include "qorsdk/api/exceptions/FeatureException.h"

namespace qorsdk {

class UserFeatureException : public FeatureException {
public:
    class UniversalUserOnlyException;
    class AuthorizedUserOnlyException;

protected:
    UserFeatureException();
};

/// The operation is only for universal users.
class UserFeatureException::UniversalUserOnlyException final : public UserFeatureException {
    QORSDK_FAILURE_SINGLETON(UniversalUserOnlyException)
};

/// The operation needs a signed-in user and none is signed in.
class UserFeatureException::AuthorizedUserOnlyException final : public UserFeatureException {
    QORSDK_FAILURE_SINGLETON(AuthorizedUserOnlyException)
};

}  // namespace qorsdk
