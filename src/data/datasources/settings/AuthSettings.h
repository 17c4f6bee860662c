#pragma once
// The stored session: the signed-in flag, the current token set with the parent account's
// tokens, and the current subscriber. A typed view of the settings store.
#include <string>
#include <string_view>

#include "data/core/local/token/AccessTokenLocal.h"

namespace qorsdk {

/// Every call reads or writes the store at once; nothing is cached. A failure of the store
/// passes through unchanged.
class AuthSettings {
public:
    virtual ~AuthSettings() = default;

    /// The stored token set. Raises NotSignedInException when no session is stored (no
    /// recognised token kind under "localTokenType").
    virtual AccessTokenLocal accessToken() const = 0;
    /// The stored token type, one blank, the stored access token.
    virtual std::string authorization() const = 0;
    virtual std::string currentSubscriberId() const = 0;
    virtual bool isAuthorized() const = 0;
    /// The parent token's type (the current token's type when no parent type is stored),
    /// one blank, the parent access token.
    virtual std::string parentAuthorization() const = 0;
    virtual std::string refreshToken() const = 0;
    /// The stored access token.
    virtual std::string token() const = 0;

    virtual void setCurrentSubscriberId(std::string_view value) = 0;
    virtual void setIsAuthorized(bool value) = 0;

    /// Removes the eight session keys. The subscriber, the profile keys and the base
    /// addresses stay.
    virtual void clear() = 0;
    /// Stores the seven members of `token`; "isAuthorized" and "currentSubscriberId" are left
    /// alone. Raises SettingsValidationException, storing nothing, when a text holds a
    /// control character.
    virtual void updateAccessToken(const AccessTokenLocal& token) = 0;
};

}  // namespace qorsdk
