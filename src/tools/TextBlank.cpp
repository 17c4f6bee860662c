/*
 * Tests and trims text by Unicode white space, decoding UTF-8 one character at a time with both
 * functions sharing one character test.
 */
#include "tools/TextBlank.h"

#include <algorithm>

#include "core/Utf8.h"

namespace qorsdk {

namespace {
bool isWhiteSpace(char32_t c) noexcept {
    if ((c >= 0x09 && c <= 0x0D) || (c >= 0x1C && c <= 0x20)) return true;
    if (c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A)) return true;
    return c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}
}  // namespace

bool isBlank(std::string_view text) noexcept {
    std::size_t i = 0;
    // decodeUtf8 moves i past the character it reads, which is what ends the loop.
    while (i < text.size()) {
        if (!isWhiteSpace(detail::decodeUtf8(text, i))) return false;
    }
    return true;
}

std::string_view trimWhiteSpace(std::string_view text) noexcept {
    std::size_t begin = text.size();
    std::size_t end = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t start = i;
        if (!isWhiteSpace(detail::decodeUtf8(text, i))) {
            // For "  a b " begin stays at 2 and end finishes at 5, giving "a b"; a blank text
            // leaves begin at its size and end at 0.
            begin = std::min(begin, start);
            end = i;
        }
    }
    return begin < end ? text.substr(begin, end - begin) : std::string_view{};
}

}  // namespace qorsdk
