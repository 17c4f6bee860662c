#include "qorsdk/json/Writer.h"

#include <charconv>
#include <cmath>

#include "qorsdk/core/ValueTraits.h"
#include "qorsdk/json/JsonException.h"

namespace qorsdk::json {

namespace {

constexpr char kHex[] = "0123456789abcdef";

bool needsEscape(unsigned char c) noexcept { return c < 0x20 || c == '"' || c == '\\'; }

template <class I>
void appendInteger(std::string& out, I value) {
    char buf[24];
    const auto res = std::to_chars(buf, buf + sizeof buf, value);
    out.append(buf, static_cast<std::size_t>(res.ptr - buf));
}

[[noreturn]] void refuseNonFinite(double value) {
    const char* name = std::isnan(value) ? "NaN" : value < 0 ? "-Infinity" : "Infinity";
    throw JsonEncodingException(std::string("Unexpected special floating-point value ") + name +
                                ": NaN and the infinities are not valid JSON numbers");
}

}  // namespace

void appendQuoted(std::string& out, std::string_view value) {
    out.push_back('"');
    std::size_t runStart = 0;
    for (std::size_t i = 0; i < value.size(); ++i) {
        const auto c = static_cast<unsigned char>(value[i]);
        if (!needsEscape(c)) continue;
        out.append(value.data() + runStart, i - runStart);
        runStart = i + 1;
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
