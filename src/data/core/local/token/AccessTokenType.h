#pragma once
#include <optional>
#include <string_view>

namespace qorsdk {

/// The kind of sign-in a stored token set belongs to. Persisted as its lower-case text.
enum class AccessTokenType {
    BEARER,                // "bearer"
    JWT,                   // "jwt"
    JWT_CHILD_SUBSCRIBER,  // "jwt-child-subscriber"
};

/// The persisted text of `type`.
std::string_view accessTokenTypeText(AccessTokenType type) noexcept;

/// The entry whose text equals `text` exactly (letter case included), in declaration order.
std::optional<AccessTokenType> accessTokenTypeFromText(std::string_view text) noexcept;

/// The entry whose text equals `text` when ASCII letter case is ignored.
std::optional<AccessTokenType> accessTokenTypeFromTextIgnoringCase(std::string_view text) noexcept;

}  // namespace qorsdk
