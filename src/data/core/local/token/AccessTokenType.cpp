/*
 * Translates between sign-in kinds and their persisted texts. Both directions search the one
 * table, so a text written by accessTokenTypeText is found again by either reader.
 */
#include "data/core/local/token/AccessTokenType.h"

#include <array>

namespace qorsdk {

namespace {

struct TypeEntry {
    AccessTokenType type;
    std::string_view text;
};

// A new kind needs a row here and a larger array size; without the row it has no text.
constexpr std::array<TypeEntry, 3> kTypes{{
    {AccessTokenType::BEARER, "bearer"},
    {AccessTokenType::JWT, "jwt"},
    {AccessTokenType::JWT_CHILD_SUBSCRIBER, "jwt-child-subscriber"},
}};

// Independent of the locale: 'J' becomes 'j', while digits, '-' and non-ASCII bytes pass
// unchanged.
constexpr char lowerAscii(char c) noexcept { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool equalsIgnoringAsciiCase(std::string_view a, std::string_view b) noexcept {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (lowerAscii(a[i]) != lowerAscii(b[i])) return false;
    }
    return true;
}

}  // namespace

std::string_view accessTokenTypeText(AccessTokenType type) noexcept {
    for (const auto& entry : kTypes) {
        if (entry.type == type) return entry.text;
    }
    // Reached only for a value without a row in the table.
    return {};
}

std::optional<AccessTokenType> accessTokenTypeFromText(std::string_view text) noexcept {
    for (const auto& entry : kTypes) {
        if (entry.text == text) return entry.type;
    }
    return std::nullopt;
}

std::optional<AccessTokenType> accessTokenTypeFromTextIgnoringCase(std::string_view text) noexcept {
    for (const auto& entry : kTypes) {
        if (equalsIgnoringAsciiCase(entry.text, text)) return entry.type;
    }
    return std::nullopt;
}

}  // namespace qorsdk
