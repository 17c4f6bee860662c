#pragma once
// Whether a text holds anything but white space: search texts that are blank are not sent.
#include <string_view>

namespace qorsdk {

/// True for the empty text and for a text of white space only: the ASCII controls tab, line
/// feed, vertical tab, form feed, carriage return and U+001C to U+001F, and every space, line
/// and paragraph separator of Unicode (U+0020, U+00A0, U+1680, U+2000 to U+200A, U+2028,
/// U+2029, U+202F, U+205F, U+3000). Invalid UTF-8 bytes are not white space.
bool isBlank(std::string_view text) noexcept;

/// `text` without the white space (as for isBlank) at its start and end.
std::string_view trimWhiteSpace(std::string_view text) noexcept;

}  // namespace qorsdk
