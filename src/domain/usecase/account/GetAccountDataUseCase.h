#pragma once
// Loads the signed-in user's account data into the local stores (profile, permissions,
// feature switches, settings, subsidiaries; for a universal account the session moves to one
// of its subsidiaries) and, as its last step, marks the session as signed in. With reason
// REFRESH the session token is renewed first.
#include <cstdint>

#include "domain/usecase/UseCase.h"
#include "qorsdk/api/account/UpdateProfileReason.h"

namespace qorsdk {

struct GetAccountDataUseCaseParams {
    /// The subsidiary to move a universal account's session to; -1 for none in particular.
    std::int32_t subscriberId = -1;
    UpdateProfileReason reason = UpdateProfileReason::LOGIN;
    friend bool operator==(const GetAccountDataUseCaseParams&, const GetAccountDataUseCaseParams&) = default;
};

class GetAccountDataUseCase : public UseCase<GetAccountDataUseCaseParams, void> {
public:
    using Params = GetAccountDataUseCaseParams;
};

}  // namespace qorsdk
