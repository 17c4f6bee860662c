// Feeds arbitrary bytes to the JSON reader under the three configurations, into a tree and
// into a record that uses every value kind. Whatever reads must write, and what is written
// must read back to an equal record and write the same text again.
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
            std::size_t members = 0;
            for (const j::NodeRef::Member m : doc.root().members()) members += m.key().size() + m.value.size();
            for (const j::NodeRef e : doc.root().elements()) members += e.size();
            (void)members;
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
    return 0;
}
