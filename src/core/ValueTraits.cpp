/*
 * Turns numbers into text and hashes text and object addresses. Numbers go through shortestText(),
 * which answers special values itself and leaves the placing of digits to layout(). Text is
 * decoded from UTF-8 one code point at a time and hashed as UTF-16 units, so the result does not
 * depend on the byte encoding.
 */
#include "qorsdk/core/ValueTraits.h"

#include <charconv>
#include <cstdlib>

#include "core/Utf8.h"

namespace qorsdk {

namespace detail {

// Needs i < s.size(), because the first byte is read unchecked.
char32_t decodeUtf8(std::string_view s, std::size_t& i) noexcept {
    const auto b0 = static_cast<unsigned char>(s[i]);
    // Gives the six payload bits of the k-th following byte, or -1 when the text ends or the byte
    // is no continuation byte.
    auto cont = [&](std::size_t k) -> int {
        if (i + k >= s.size()) return -1;
        const auto b = static_cast<unsigned char>(s[i + k]);
        return (b & 0xC0) == 0x80 ? (b & 0x3F) : -1;
    };
    if (b0 < 0x80) {
        ++i;
        return b0;
    }
    if ((b0 & 0xE0) == 0xC0) {
        const int c1 = cont(1);
        const char32_t cp = ((b0 & 0x1Fu) << 6) | static_cast<unsigned>(c1);
        // The lower bound refuses overlong forms: C0 80 would give 0, so each of its two bytes
        // becomes U+FFFD instead. The longer branches do the same with their own minimum.
        if (c1 >= 0 && cp >= 0x80) {
            i += 2;
            return cp;
        }
    } else if ((b0 & 0xF0) == 0xE0) {
        const int c1 = cont(1), c2 = cont(2);
        const char32_t cp = ((b0 & 0x0Fu) << 12) | (static_cast<unsigned>(c1) << 6) | static_cast<unsigned>(c2);
        // Surrogates are not valid code points in UTF-8 and are refused as well.
        if (c1 >= 0 && c2 >= 0 && cp >= 0x800 && (cp < 0xD800 || cp > 0xDFFF)) {
            i += 3;
            return cp;
        }
    } else if ((b0 & 0xF8) == 0xF0) {
        const int c1 = cont(1), c2 = cont(2), c3 = cont(3);
        const char32_t cp = ((b0 & 0x07u) << 18) | (static_cast<unsigned>(c1) << 12) |
                            (static_cast<unsigned>(c2) << 6) | static_cast<unsigned>(c3);
        if (c1 >= 0 && c2 >= 0 && c3 >= 0 && cp >= 0x10000 && cp <= 0x10FFFF) {
            i += 4;
            return cp;
        }
    }
    // Moving on by one byte guarantees that a caller's loop ends, and lets decoding pick up again
    // at the next valid sequence.
    ++i;
    return 0xFFFD;
}

}  // namespace detail

namespace {

// Lays out shortest digits the way the platform's number-to-text does: plain decimal with at
// least one fractional digit for 1e-3 <= |v| < 1e7, otherwise "d.dddE[-]n".
std::string layout(const char* sci, std::size_t len) {
    // sci is like "-1.2345e+02" or "5e-05"
    std::string_view text(sci, len);
    std::string sign;
    if (!text.empty() && text.front() == '-') {
        sign = "-";
        text.remove_prefix(1);
    }
    const auto e = text.find('e');
    std::string mantissa(text.substr(0, e));
    const int exponent = std::atoi(std::string(text.substr(e + 1)).c_str());
    std::string digits;
    for (char c : mantissa)
        if (c != '.') digits += c;
    // 1.2345e+02 has digits 12345 and three integer places, giving 123.45; 1e+06 is padded to
    // 1000000.0 and 5e-03 becomes 0.005. At 1e+07 the other form starts, with 1.0E7.
    if (exponent >= -3 && exponent < 7) {
        std::string out;
        if (exponent >= 0) {
            const auto intLen = static_cast<std::size_t>(exponent) + 1;
            if (digits.size() <= intLen) {
                out = digits + std::string(intLen - digits.size(), '0') + ".0";
            } else {
                out = digits.substr(0, intLen) + "." + digits.substr(intLen);
            }
        } else {
            out = "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
        }
        return sign + out;
    }
    std::string out = digits.substr(0, 1) + "." + (digits.size() > 1 ? digits.substr(1) : std::string("0"));
    return sign + out + "E" + std::to_string(exponent);
}

template <class F>
std::string shortestText(F v) {
    // NaN and infinities are answered here because layout() expects an exponent in its input.
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
    if (v == 0) return std::signbit(v) ? "-0.0" : "0.0";
    char buf[64];
    // Without a precision, to_chars writes the fewest digits that read back as the same value of
    // type F. Hence the template: 0.1f prints as 0.1, whereas widening it to double first would
    // show extra digits.
    const auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific);
    return layout(buf, static_cast<std::size_t>(res.ptr - buf));
}

}  // namespace

std::int32_t identityHashCode(const void* object) noexcept {
    // Mix the address so that neighbouring objects get unrelated hashes; keep 31 bits.
    auto x = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(object));
    x ^= x >> 33;
    x *= 0xff51afd7ed558ccdull;
    x ^= x >> 33;
    x *= 0xc4ceb9fe1a85ec53ull;
    x ^= x >> 33;
    return static_cast<std::int32_t>(x & 0x7fffffffu);
}

std::int32_t hashText(std::string_view utf8) noexcept {
    std::int32_t h = 0;
    std::size_t i = 0;
    while (i < utf8.size()) {
        const char32_t cp = detail::decodeUtf8(utf8, i);
        // Such code points take two units: U+1F600 leaves v = 0xF600 and is hashed as D83D, then
        // DE00.
        if (cp >= 0x10000) {
            const char32_t v = cp - 0x10000;
            h = hashStep(h, static_cast<std::int32_t>(0xD800 + (v >> 10)));
            h = hashStep(h, static_cast<std::int32_t>(0xDC00 + (v & 0x3FF)));
        } else {
            h = hashStep(h, static_cast<std::int32_t>(cp));
        }
    }
    return h;
}

std::string floatText(float v) { return shortestText(v); }
std::string doubleText(double v) { return shortestText(v); }

}  // namespace qorsdk
