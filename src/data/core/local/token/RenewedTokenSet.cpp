#include "data/core/local/token/RenewedTokenSet.h"

namespace qorsdk {

bool runsOnParentToken(const AccessTokenLocal& set) {
    return set.localTokenType != AccessTokenType::BEARER && !set.parentUserToken.empty() &&
           set.currentUserToken == set.parentUserToken && set.currentUserRefreshToken == set.parentUserRefreshToken;
}

AccessTokenLocal keepSharedTokenInStep(const AccessTokenLocal& stored, AccessTokenLocal renewed,
                                       RenewedToken renewedToken) {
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

}  // namespace qorsdk
