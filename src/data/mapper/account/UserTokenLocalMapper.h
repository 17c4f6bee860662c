#pragma once
#include <memory>

#include "data/core/local/token/AccessTokenLocal.h"
#include "data/core/local/token/AccessTokenType.h"
#include "data/datasources/settings/AuthSettings.h"
#include "data/model/account/AccessTokenData.h"

namespace qorsdk {

/// Turns a token answer into the token set to store, deciding what becomes the parent token:
/// nothing for a BEARER session, the new token itself for a JWT session, and for a child
/// subscriber's JWT the parent of the session stored now, so that the user's own session stays
/// the one to return to. Stores nothing itself.
class UserTokenLocalMapper {
public:
    explicit UserTokenLocalMapper(std::shared_ptr<AuthSettings> authSettings);

    /// For JWT_CHILD_SUBSCRIBER reads the stored token set, and fails as that read fails
    /// (NotSignedInException when no session is stored). The other kinds cannot fail.
    AccessTokenLocal map(const AccessTokenData& data, AccessTokenType type) const;

private:
    std::shared_ptr<AuthSettings> authSettings_;
};

}  // namespace qorsdk
