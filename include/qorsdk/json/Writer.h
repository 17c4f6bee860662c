#pragma once
// Compact JSON writer: no spaces or line breaks, standard string escaping, numbers in plain
// decimal, 32-bit floats in the shortest text that reads back to the same float ("250.0").
// NaN and the infinities are refused with JsonEncodingException. The output is always
// well-formed UTF-8: a text with ill-formed sequences is written with U+FFFD in their place.
#include <cstdint>
#include <string>
#include <string_view>

namespace qorsdk::json {

struct JsonConfig;

class Writer {
public:
    /// `config` decides how records are written (nulls, defaults); it must outlive the writer.
    explicit Writer(const JsonConfig& config) noexcept : config_(&config) {}

    const JsonConfig& config() const noexcept { return *config_; }

    void beginObject() { open('{'); }
    void endObject() { close('}'); }
    void beginArray() { open('['); }
    void endArray() { close(']'); }
    /// The key of the next member of the current object.
    void key(std::string_view name);

    void string(std::string_view value);
    void int32(std::int32_t value);
    void int64(std::int64_t value);
    void boolean(bool value);
    void float32(float value);
    void float64(double value);
    void null();

    const std::string& text() const noexcept { return out_; }
    std::string take() noexcept { return std::move(out_); }

private:
    void separate() {
        if (needComma_) out_.push_back(',');
        needComma_ = true;
    }
    void open(char c) {
        separate();
        out_.push_back(c);
        needComma_ = false;
    }
    void close(char c) {
        out_.push_back(c);
        needComma_ = true;
    }

    const JsonConfig* config_;
    std::string out_;
    bool needComma_ = false;
};

/// Appends `value` to `out` as a quoted JSON string with standard escapes; ill-formed UTF-8
/// sequences are written as U+FFFD.
void appendQuoted(std::string& out, std::string_view value);

}  // namespace qorsdk::json
