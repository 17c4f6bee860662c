#pragma once
// The session of the device: the token exchanges of the sign-in variants with the storing of
// their answers, the signed-in flag, the current access token, the switch back to a universal
// user's own token and the wipe of the stored token set.
#include <string>
#include <utility>
#include <vector>

#include "data/core/local/token/AccessTokenLocal.h"
#include "qorsdk/core/Task.h"

namespace qorsdk {

/// Form fields in the order they are sent.
using FormFields = std::vector<std::pair<std::string, std::string>>;

/// The stored token set with the current subscriber id, as a subscriber switch finds it.
struct StoredSession {
    AccessTokenLocal token;
    std::string currentSubscriberId;
};

class AuthRepository {
public:
    virtual ~AuthRepository() = default;

    virtual bool isAuthorized() const = 0;
    virtual void setIsAuthorized(bool value) = 0;

    /// Each exchange stores its answer as the token set of its kind; a failed exchange stores
    /// nothing and leaves the subscriber id and the signed-in flag as they were.
    virtual Task<void> authMobileAccessCodeWithJwtToken(std::string clientIdentifier, std::string accessCode,
                                                        std::string userType, std::string authorization) = 0;
    virtual Task<void> authWithAccessToken(FormFields form, std::string userAgent, std::string authorization) = 0;
    /// Also records `subsidiaryId` as the current subscriber, after the token set is stored.
    /// Refused with MissingParentTokenException, before anything is sent, when the stored
    /// session holds no parent (universal account) token.
    virtual Task<void> authWithChildSubscriberJwtToken(std::string subsidiaryId, std::string userAgent) = 0;
    virtual Task<void> authWithJwtToken(std::string userId, std::string password, std::string authorization) = 0;
    virtual Task<void> authWithJwtToken(FormFields form, std::string userAgent, std::string authorization) = 0;

    /// Removes the token set and the signed-in flag.
    virtual Task<void> clear() = 0;
    /// The stored current access token; fails when no session is stored.
    virtual Task<std::string> getToken() = 0;
    /// Makes the parent (universal user's) token the current one; the kind stays.
    virtual Task<void> replaceTokenForUniversalUser() = 0;

    /// The stored session; raises NotSignedInException when none is stored. Never suspends.
    virtual StoredSession session() const = 0;
    /// Puts `previous` back as the stored session, after a switch to a child subscriber stored
    /// the child's token over it, unless no session is stored any more (a sign-out came in
    /// between), which stays so. A renewal of the parent token since `previous` was read is
    /// kept: the renewed parent token (also as the current one, when `previous` ran on it) goes
    /// back instead of the one whose refresh token the renewal used up. Never suspends.
    virtual void restoreSession(const StoredSession& previous) = 0;
};

}  // namespace qorsdk
