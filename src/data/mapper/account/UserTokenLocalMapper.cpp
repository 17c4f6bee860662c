/*
 * Builds the token set for a new session: the current token always comes from the answer, while
 * the session kind decides where the parent token comes from.
 */
#include "data/mapper/account/UserTokenLocalMapper.h"

#include <utility>

namespace qorsdk {

UserTokenLocalMapper::UserTokenLocalMapper(std::shared_ptr<AuthSettings> authSettings)
    : authSettings_(std::move(authSettings)) {}

AccessTokenLocal UserTokenLocalMapper::map(const AccessTokenData& data, AccessTokenType type) const {
    // The parent fields start empty, which is already the final state for BEARER.
    AccessTokenLocal local{
        .currentUserToken = data.token,
        .currentUserTokenType = data.tokenType,
        .currentUserRefreshToken = data.refreshToken,
        .localTokenType = type,
        .parentUserToken = "",
        .parentUserRefreshToken = "",
        .parentUserTokenType = "",
    };
    switch (type) {
        case AccessTokenType::BEARER:
            break;
        case AccessTokenType::JWT:
            local.parentUserToken = data.token;
            local.parentUserRefreshToken = data.refreshToken;
            local.parentUserTokenType = data.tokenType;
            break;
        case AccessTokenType::JWT_CHILD_SUBSCRIBER: {
            // Takes the stored parent, not the stored current token, so going from one child
            // subscriber straight to another keeps the first parent. One read supplies all three
            // parent fields, so they belong to the same session.
            const AccessTokenLocal stored = authSettings_->accessToken();
            local.parentUserToken = stored.parentUserToken;
            local.parentUserRefreshToken = stored.parentUserRefreshToken;
            local.parentUserTokenType = stored.parentUserTokenType;
            break;
        }
    }
    return local;
}

}  // namespace qorsdk
