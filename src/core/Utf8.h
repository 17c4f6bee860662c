#pragma once
// Decoding of UTF-8 text, shared by the hashes of the text form and the text comparisons.
#include <cstddef>
#include <string_view>

namespace qorsdk::detail {

/// Decodes one UTF-8 sequence starting at s[i]; returns the code point and advances i.
/// Malformed input yields U+FFFD and advances by one byte.
char32_t decodeUtf8(std::string_view s, std::size_t& i) noexcept;

}  // namespace qorsdk::detail
