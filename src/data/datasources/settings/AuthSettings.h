#pragma once
// The stored session: the signed-in flag, the current token set with the parent account's
// tokens, and the current subscriber. A typed view of the settings store.
#include <cstdint>
#include <string>
#include <string_view>

#include "data/core/local/token/AccessTokenLocal.h"

namespace qorsdk {

/// Every call reads or writes the store at once; nothing is cached. Each write of several keys
/// is one grouped write of the store. A failure of the store passes through unchanged.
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

    /// The account's generation: a counter kept with the session and raised by every sign-in,
    /// sign-out and subscriber switch, so that work started for one account can tell that
    /// the account changed before its outcome is stored. 0 when none was ever stored.
    virtual std::uint64_t accountGeneration() const = 0;

    /// A sign-in's new session: clears the signed-in flag, stores the seven members of
    /// `token` and raises the account's generation. Validates like `updateAccessToken`.
    virtual void startSession(const AccessTokenLocal& token) = 0;
    /// A subscriber switch (or its undo): stores the seven members of `token` and the current
    /// subscriber, and raises the account's generation. Validates like `updateAccessToken`.
    virtual void switchSession(const AccessTokenLocal& token, std::string_view subscriberId) = 0;

    /// Removes the eight session keys and raises the account's generation. The subscriber,
    /// the profile keys and the base addresses stay.
    virtual void clear() = 0;
    /// A sign-out's settings: removes every key of the signed-in account in one write (the
    /// eight session keys, the user's names, the dashboard id and the feedback settings) and
    /// raises the account's generation. The subscriber and the base addresses stay.
    virtual void clearAccount() = 0;
    /// Stores the seven members of `token`; "isAuthorized" and "currentSubscriberId" are left
    /// alone. Raises SettingsValidationException, storing nothing, when a text holds a
    /// control character.
    virtual void updateAccessToken(const AccessTokenLocal& token) = 0;
};

}  // namespace qorsdk
