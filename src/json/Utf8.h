#pragma once
// UTF-8 well-formedness for the JSON reader and writer. Texts are taken as the platform
// decodes bytes: each ill-formed sequence reads as U+FFFD, one per maximal subpart (the
// longest start of a well-formed sequence, or else one byte), as the Unicode standard
// recommends. Overlong forms, encoded surrogates, values above U+10FFFF, stray
// continuation bytes and sequences cut short are all ill-formed.
#include <cstddef>
#include <string_view>

namespace qorsdk::json::detail {

/// U+FFFD REPLACEMENT CHARACTER in UTF-8.
inline constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

/// The sequence that starts at `p` (p < end, *p >= 0x80): its length when well-formed, or
/// the length of its maximal subpart, negated, when ill-formed.
inline int utf8Sequence(const unsigned char* p, const unsigned char* end) noexcept {
    const unsigned char lead = *p;
    int need;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        need = 1;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        need = 2;
        if (lead == 0xE0) low = 0xA0;        // shorter forms are overlong
        else if (lead == 0xED) high = 0x9F;  // surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        need = 3;
        if (lead == 0xF0) low = 0x90;        // overlong
        else if (lead == 0xF4) high = 0x8F;  // above U+10FFFF
    } else {
        return -1;  // a continuation byte, C0, C1 or F5..FF
    }
    for (int i = 1; i <= need; ++i) {
        if (p + i == end || p[i] < low || p[i] > high) return -i;
        low = 0x80;
        high = 0xBF;
    }
    return need + 1;
}

/// True when `text` is well-formed UTF-8.
inline bool isWellFormedUtf8(std::string_view text) noexcept {
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const auto* end = p + text.size();
    while (p != end) {
        if (*p < 0x80) {
            ++p;
            continue;
        }
        const int n = utf8Sequence(p, end);
        if (n < 0) return false;
        p += n;
    }
    return true;
}

}  // namespace qorsdk::json::detail
