/*
 * Appends JSON text piece by piece to one output string. Each value method calls `separate` first
 * and then writes its own text, while `key` also leaves the writer ready for the value that must
 * follow. Strings go through `appendQuoted`, which copies unchanged stretches whole and breaks
 * them only for escapes and ill-formed UTF-8.
 */
#include "qorsdk/json/Writer.h"

#include <array>
#include <charconv>
#include <cmath>

#include "json/Utf8.h"
#include "qorsdk/core/ValueTraits.h"
#include "qorsdk/json/JsonException.h"

namespace qorsdk::json {

namespace {

constexpr char kHex[] = "0123456789abcdef";

// Bytes that end a run copied as it is: those that need an escape, and the first byte of a
// sequence that must be checked as UTF-8.
constexpr auto kRunStops = [] {
    std::array<bool, 256> stops{};
    for (int c = 0; c < 256; ++c)
        stops[static_cast<std::size_t>(c)] = c < 0x20 || c == '"' || c == '\\' || c >= 0x80;
    return stops;
}();

template <class I>
void appendInteger(std::string& out, I value) {
    // The longest 64-bit value, -9223372036854775808, takes 20 characters, so the buffer always
    // suffices.
    char buf[24];
    const auto res = std::to_chars(buf, buf + sizeof buf, value);
    out.append(buf, static_cast<std::size_t>(res.ptr - buf));
}

[[noreturn]] void refuseNonFinite(double value) {
    // NaN is tested first: it compares false with 0 and would otherwise be named Infinity.
    const char* name = std::isnan(value) ? "NaN" : value < 0 ? "-Infinity" : "Infinity";
    throw JsonEncodingException(std::string("Unexpected special floating-point value ") + name +
                                ": NaN and the infinities are not valid JSON numbers");
}

}  // namespace

void appendQuoted(std::string& out, std::string_view value) {
    out.push_back('"');
    const auto* bytes = reinterpret_cast<const unsigned char*>(value.data());
    const auto* end = bytes + value.size();
    // Everything before `runStart` is already in `out`; the bytes from there to `i` are still to
    // be copied unchanged.
    std::size_t runStart = 0;
    std::size_t i = 0;
    while (i < value.size()) {
        const unsigned char c = bytes[i];
        if (!kRunStops[c]) {
            ++i;
            continue;
        }
        if (c >= 0x80) {
            // Well-formed sequences stay in the run; an ill-formed one is written as U+FFFD.
            const int n = detail::utf8Sequence(bytes + i, end);
            if (n > 0) {
                i += static_cast<std::size_t>(n);
                continue;
            }
            out.append(value.data() + runStart, i - runStart);
            out.append(detail::kReplacement);
            i += static_cast<std::size_t>(-n);
            runStart = i;
            continue;
        }
        out.append(value.data() + runStart, i - runStart);
        // The run restarts after the escaped byte, which must not be copied as well.
        runStart = ++i;
        switch (c) {
            case '"': out.append("\\\""); break;
            case '\\': out.append("\\\\"); break;
            case '\n': out.append("\\n"); break;
            case '\r': out.append("\\r"); break;
            case '\t': out.append("\\t"); break;
            case '\b': out.append("\\b"); break;
            case '\f': out.append("\\f"); break;
            default: {
                const char esc[] = {'\\', 'u', '0', '0', kHex[c >> 4], kHex[c & 0xF]};
                out.append(esc, sizeof esc);
            }
        }
    }
    out.append(value.data() + runStart, value.size() - runStart);
    out.push_back('"');
}

void Writer::key(std::string_view name) {
    separate();
    appendQuoted(out_, name);
    out_.push_back(':');
    // The value comes straight after the colon, so no comma may be due.
    needComma_ = false;
}

void Writer::string(std::string_view value) {
    separate();
    appendQuoted(out_, value);
}

void Writer::int32(std::int32_t value) {
    separate();
    appendInteger(out_, value);
}

void Writer::int64(std::int64_t value) {
    separate();
    appendInteger(out_, value);
}

void Writer::boolean(bool value) {
    separate();
    out_.append(value ? "true" : "false");
}

void Writer::float32(float value) {
    // Checked before `separate`, so a refused value leaves no stray comma in the output. `float64`
    // keeps the same order.
    if (!std::isfinite(value)) refuseNonFinite(value);
    separate();
    out_.append(floatText(value));
}

void Writer::float64(double value) {
    if (!std::isfinite(value)) refuseNonFinite(value);
    separate();
    out_.append(doubleText(value));
}

void Writer::null() {
    separate();
    out_.append("null");
}

}  // namespace qorsdk::json
