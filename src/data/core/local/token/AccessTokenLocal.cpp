/*
 * Folds the seven fields of a token set into one 32-bit hash, each step taking in the last result,
 * so changing the order changes the hash.
 */
#include "data/core/local/token/AccessTokenLocal.h"

#include "qorsdk/core/ValueTraits.h"

namespace qorsdk {

std::int32_t AccessTokenLocal::hashCode() const noexcept {
    std::int32_t h = hashOf(currentUserToken);
    h = hashStep(h, hashOf(currentUserTokenType));
    h = hashStep(h, hashOf(currentUserRefreshToken));
    h = hashStep(h, hashOf(localTokenType));
    h = hashStep(h, hashOf(parentUserToken));
    h = hashStep(h, hashOf(parentUserRefreshToken));
    h = hashStep(h, hashOf(parentUserTokenType));
    return h;
}

}  // namespace qorsdk
