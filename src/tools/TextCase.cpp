/*
 * Compares and lower-cases UTF-8 text by single UTF-16 code units, so lengths and matches follow
 * that encoding and not bytes. Utf16Units decodes the text step by step, upperCase() and
 * lowerCase() map one unit each, and unitsMatch() combines them. The public functions fetch the
 * shared locale once per call and pass it down.
 */
#include "tools/TextCase.h"

#include <locale.h>
#include <wctype.h>

#include "core/Utf8.h"

namespace qorsdk {

namespace {

// The character classes of the C.UTF-8 locale carry the Unicode case mappings. The locale
// ships with the C library of every supported system; where it cannot be opened, case is
// folded for ASCII letters only.
locale_t unicodeCaseLocale() noexcept {
    // Opened once, at the first call, and kept for the whole process; a null result is kept too,
    // and the mappings test for it.
    static const locale_t locale = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
    return locale;
}

bool isSurrogate(char16_t unit) noexcept { return unit >= 0xD800 && unit <= 0xDFFF; }

char16_t upperCase(char16_t unit, locale_t locale) noexcept {
    if (unit < 0x80) return unit >= 'a' && unit <= 'z' ? static_cast<char16_t>(unit - 'a' + 'A') : unit;
    if (locale == nullptr || isSurrogate(unit)) return unit;
    const wint_t mapped = towupper_l(unit, locale);
    // A mapping outside the 16-bit range would not fit in one unit, so the unit then stays as it
    // is.
    return mapped <= 0xFFFF ? static_cast<char16_t>(mapped) : unit;
}

char16_t lowerCase(char16_t unit, locale_t locale) noexcept {
    if (unit < 0x80) return unit >= 'A' && unit <= 'Z' ? static_cast<char16_t>(unit - 'A' + 'a') : unit;
    if (locale == nullptr || isSurrogate(unit)) return unit;
    const wint_t mapped = towlower_l(unit, locale);
    return mapped <= 0xFFFF ? static_cast<char16_t>(mapped) : unit;
}

// Walks a UTF-8 text as UTF-16 code units, without copying it.
class Utf16Units {
public:
    explicit Utf16Units(std::string_view utf8) noexcept : text_(utf8) {}

    // A waiting low surrogate counts as unread text even when all bytes are consumed; without that
    // test a final pair would lose its second half.
    bool atEnd() const noexcept { return pendingLow_ == 0 && position_ >= text_.size(); }

    char16_t next() noexcept {
        if (pendingLow_ != 0) {
            const char16_t low = pendingLow_;
            pendingLow_ = 0;
            return low;
        }
        const char32_t cp = detail::decodeUtf8(text_, position_);
        if (cp < 0x10000) return static_cast<char16_t>(cp);
        const char32_t v = cp - 0x10000;
        // U+1F600 leaves v = 0xF600: the low ten bits give 0xDE00, kept for the next call, and the
        // upper bits give 0xD83D, returned now. Zero can mark "none waiting" because a low
        // surrogate is at least 0xDC00.
        pendingLow_ = static_cast<char16_t>(0xDC00 + (v & 0x3FF));
        return static_cast<char16_t>(0xD800 + (v >> 10));
    }

    static std::size_t count(std::string_view utf8) noexcept {
        Utf16Units units(utf8);
        std::size_t n = 0;
        for (; !units.atEnd(); units.next()) ++n;
        return n;
    }

private:
    std::string_view text_;
    std::size_t position_ = 0;
    char16_t pendingLow_ = 0;
};

bool unitsMatch(char16_t a, char16_t b, locale_t locale) noexcept {
    if (a == b) return true;
    const char16_t upperA = upperCase(a, locale);
    const char16_t upperB = upperCase(b, locale);
    // Letters with different upper-case forms can share a lower-case one: U+212A, the Kelvin sign,
    // is its own upper case, yet it matches "k" because it and "K" both become "k".
    return upperA == upperB || lowerCase(upperA, locale) == lowerCase(upperB, locale);
}

}  // namespace

std::u16string lowerCaseUtf16(std::string_view utf8) {
    const locale_t locale = unicodeCaseLocale();
    std::u16string out;
    for (Utf16Units units(utf8); !units.atEnd();) out.push_back(lowerCase(units.next(), locale));
    return out;
}

bool equalsIgnoringCase(std::optional<std::string_view> a, std::optional<std::string_view> b) noexcept {
    if (!a || !b) return !a && !b;
    if (*a == *b) return true;
    // The loop below tests only unitsA for its end, so equal counts are what keep unitsB from
    // being read past its own.
    if (Utf16Units::count(*a) != Utf16Units::count(*b)) return false;
    const locale_t locale = unicodeCaseLocale();
    Utf16Units unitsA(*a), unitsB(*b);
    while (!unitsA.atEnd())
        if (!unitsMatch(unitsA.next(), unitsB.next(), locale)) return false;
    return true;
}

}  // namespace qorsdk
