#pragma once
#include <cstdint>
#include <string>

#include "data/core/local/token/AccessTokenType.h"

namespace qorsdk {

/// The signed-in user's token set, with the tokens of the parent user of a child-subscriber
/// sign-in. A field with nothing to hold is the empty text. There is deliberately no text
/// form: the record holds secrets and must not end up in a log.
struct AccessTokenLocal {
    std::string currentUserToken;
    std::string currentUserTokenType;
    std::string currentUserRefreshToken;
    AccessTokenType localTokenType = AccessTokenType::BEARER;
    std::string parentUserToken;
    std::string parentUserRefreshToken;
    std::string parentUserTokenType;

    friend bool operator==(const AccessTokenLocal&, const AccessTokenLocal&) = default;
    /// Over all seven fields in order.
    std::int32_t hashCode() const noexcept;
};

}  // namespace qorsdk
