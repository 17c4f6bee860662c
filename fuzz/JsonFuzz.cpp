// Feeds arbitrary bytes to the JSON reader under the three configurations, into a tree and
// into a record that uses every value kind. Whatever reads must write, and what is written
// must read back to an equal record and write the same text again. Every text the reader
// hands out and every text the writer produces must be well-formed UTF-8.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "qorsdk/json/Record.h"

namespace fuzz {

namespace j = qorsdk::json;

// Decodes code point by code point, independently of the library's own check: no overlong
// forms, no surrogates, nothing above U+10FFFF, no sequence cut short.
bool isWellFormedUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length;
        char32_t cp;
        char32_t smallest;
        if (lead < 0x80) {
            ++i;
            continue;
        } else if ((lead & 0xE0) == 0xC0) {
            length = 2, cp = lead & 0x1F, smallest = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3, cp = lead & 0x0F, smallest = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4, cp = lead & 0x07, smallest = 0x10000;
        } else {
            return false;
        }
        if (text.size() - i < length) return false;
        for (std::size_t k = 1; k < length; ++k) {
            const auto b = static_cast<unsigned char>(text[i + k]);
            if ((b & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (b & 0x3F);
        }
        if (cp < smallest || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        i += length;
    }
    return true;
}

void expectWellFormed(std::string_view text) {
    if (!isWellFormedUtf8(text)) std::abort();
}

// Every key and scalar of the tree, at any depth.
void checkTexts(j::NodeRef node) {
    if (node.isObject()) {
        for (const j::NodeRef::Member m : node.members()) {
            expectWellFormed(m.key());
            checkTexts(m.value);
        }
    } else if (node.isArray()) {
        for (const j::NodeRef e : node.elements()) checkTexts(e);
    } else if (!node.isNull()) {
        expectWellFormed(node.text());
    }
}

enum class Color { Red, Blue };
inline const auto& enumNames(Color) {
    static constexpr qorsdk::EnumName<Color> names[] = {{Color::Red, "Red", "RED"}, {Color::Blue, "Blue"}};
    return names;
}

struct Inner {
    std::int32_t id = 0;
    std::optional<float> price{};
    std::vector<std::optional<std::string>> tags{};
    QORSDK_RECORD(Inner)
};

struct Outer {
    std::string text{};
    std::int32_t count = 3;
    std::optional<std::int64_t> big{};
    std::optional<bool> flag{};
    std::optional<double> ratio = 0.5;
    std::optional<Color> color{};
    std::optional<Inner> inner{};
    std::vector<Inner> items{};
    std::map<std::string, std::int32_t> byName{};
    std::map<std::int32_t, std::string> byId{};
    std::optional<std::pair<std::string, std::int32_t>> pair{};
    QORSDK_RECORD(Outer)
};

const j::RecordInfo& Inner::jsonRecord() {
    using T = Inner;
    static const auto info = j::record<T>("fuzz.Inner", j::required(&T::id, "id", "Id", "ID"),
                                          j::nullableDefaultNull(&T::price, "price", "Price"),
                                          j::withDefault(&T::tags, "tags", "Tags"));
    return info;
}

const j::RecordInfo& Outer::jsonRecord() {
    using T = Outer;
    static const auto info = j::record<T>(
        "fuzz.Outer", j::required(&T::text, "text", "Text", "t"), j::withDefault(&T::count, "count", "Count"),
        j::nullable(&T::big, "big", "Big"), j::nullableDefaultNull(&T::flag, "flag", "Flag"),
        j::nullableWithDefault(&T::ratio, "ratio", "Ratio"), j::nullableDefaultNull(&T::color, "color", "Color"),
        j::nullableDefaultNull(&T::inner, "inner", "Inner"), j::withDefault(&T::items, "items", "Items"),
        j::withDefault(&T::byName, "byName", "ByName"), j::withDefault(&T::byId, "byId", "ById"),
        j::nullableDefaultNull(&T::pair, "pair", "Pair"));
    return info;
}

template <class T>
void roundTrip(const j::Json& json, std::string_view text) {
    T value;
    try {
        value = json.decode<T>(text);
    } catch (const j::SerializationException&) {
        return;
    }
    (void)qorsdk::hashOf(value);
    (void)qorsdk::textOf(value);
    const std::string written = json.encode(value);
    expectWellFormed(written);
    const T again = json.decode<T>(written);
    // Without explicit nulls a null over a non-null default is left out and reads back as the
    // default, so only the written text must be stable there.
    if (json.config().explicitNulls && !qorsdk::valuesEqual(value, again)) std::abort();
    if (json.encode(again) != written) std::abort();
}

}  // namespace fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    namespace j = qorsdk::json;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (const bool lenient : {false, true}) {
        try {
            const auto doc = j::Document::parse(text, {lenient, 200});
            fuzz::checkTexts(doc.root());
        } catch (const j::JsonDecodingException&) {
        }
    }
    static const j::Json configs[] = {j::Json(j::JsonConfig::strict()), j::Json(j::JsonConfig::httpClient()),
                                      j::Json(j::JsonConfig::rootContainer())};
    for (const j::Json& json : configs) {
        fuzz::roundTrip<fuzz::Outer>(json, text);
        fuzz::roundTrip<std::vector<fuzz::Inner>>(json, text);
        fuzz::roundTrip<std::vector<std::int32_t>>(json, text);
        fuzz::roundTrip<std::pair<std::string, std::int32_t>>(json, text);
    }
    // Whatever bytes a host hands in as a text, the writer produces well-formed UTF-8.
    std::string quoted;
    j::appendQuoted(quoted, text);
    fuzz::expectWellFormed(quoted);
    return 0;
}
