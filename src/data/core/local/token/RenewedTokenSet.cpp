/*
 * Keeps the two copies of a token in a stored set equal after a renewal. The test for sharing
 * comes first, and then the renewed side is copied over the other, token, refresh token and type
 * together. Restoring a previous set reuses the same step once its parent members are replaced.
 */
#include "data/core/local/token/RenewedTokenSet.h"

#include <utility>

namespace qorsdk {

bool runsOnParentToken(const AccessTokenLocal& set) {
    return set.localTokenType != AccessTokenType::BEARER && !set.parentUserToken.empty() &&
           set.currentUserToken == set.parentUserToken && set.currentUserRefreshToken == set.parentUserRefreshToken;
}

AccessTokenLocal keepSharedTokenInStep(const AccessTokenLocal& stored, AccessTokenLocal renewed,
                                       RenewedToken renewedToken) {
    // Asked of the stored set, because in the renewed one the two sides may already differ.
    if (!runsOnParentToken(stored)) return renewed;
    switch (renewedToken) {
        case RenewedToken::Current:
            renewed.parentUserToken = renewed.currentUserToken;
            renewed.parentUserRefreshToken = renewed.currentUserRefreshToken;
            renewed.parentUserTokenType = renewed.currentUserTokenType;
            break;
        case RenewedToken::Parent:
            renewed.currentUserToken = renewed.parentUserToken;
            renewed.currentUserRefreshToken = renewed.parentUserRefreshToken;
            renewed.currentUserTokenType = renewed.parentUserTokenType;
            break;
    }
    return renewed;
}

AccessTokenLocal previousWithRenewedParent(const AccessTokenLocal& previous, const AccessTokenLocal& stored) {
    if (previous.parentUserToken.empty() || stored.parentUserToken.empty()) return previous;
    if (stored.parentUserToken == previous.parentUserToken &&
        stored.parentUserRefreshToken == previous.parentUserRefreshToken &&
        stored.parentUserTokenType == previous.parentUserTokenType)
        return previous;
    AccessTokenLocal restored = previous;
    restored.parentUserToken = stored.parentUserToken;
    restored.parentUserRefreshToken = stored.parentUserRefreshToken;
    restored.parentUserTokenType = stored.parentUserTokenType;
    // The previous set goes in as the stored one, since the restored set already holds the new
    // parent token and would no longer show that both were shared.
    return keepSharedTokenInStep(previous, std::move(restored), RenewedToken::Parent);
}

}  // namespace qorsdk
