#pragma once
#include "data/core/local/token/AccessTokenLocal.h"

namespace qorsdk {

/// Which token of a stored set a renewal replaced.
enum class RenewedToken { Current, Parent };

/// Whether `set` runs on its parent's own token: a JWT set whose current token and refresh
/// token are the parent ones. So does a universal account's session on the account's own token,
/// whether signed in so or put back on it for an account refresh; a child subscriber's session
/// runs on a token of its own.
bool runsOnParentToken(const AccessTokenLocal& set);

/// The set to store after a renewal of the `renewedToken` of `stored`, given the set `renewed`
/// that the renewal built by its own rule. A set that runs on its parent's own token holds that
/// one token twice: the members the renewal left alone take the renewed token as well, so that
/// neither keeps a token whose refresh token the renewal has used up (the next switch to a child
/// subscriber is authorized with the parent token). Any other set is returned as it is.
AccessTokenLocal keepSharedTokenInStep(const AccessTokenLocal& stored, AccessTokenLocal renewed,
                                       RenewedToken renewedToken);

/// The set `previous` as renewed meanwhile, to put back over `stored` when a switch to a child
/// subscriber that started on `previous` fails after storing the child's token. The parent
/// token is what the switch carried over from `previous` (its token exchange is authorized with
/// it, and a refusal there renews it): when `stored` holds another parent token than
/// `previous`, the parent members of `stored` replace those of `previous`, and so do its current
/// members when `previous` ran on its parent's own token. Otherwise, or when either set holds no
/// parent token, `previous` is returned as it is.
AccessTokenLocal previousWithRenewedParent(const AccessTokenLocal& previous, const AccessTokenLocal& stored);

}  // namespace qorsdk
