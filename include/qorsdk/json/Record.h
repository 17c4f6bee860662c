#pragma once
// Records with one field table: reading, writing, equality, hash and text form.
//
// Declaring a record: a plain struct whose member initializers are the declared defaults
// (give every member one, `{}` at least, so designated initializers compile without
// warnings), QORSDK_RECORD inside it, and the field table in one function (in a .cpp of its
// family, or inline right after the struct):
//
//     struct TradeRemote {
//         struct Block {                               // nested record: same pattern, declared first
//             float price = 0;
//             QORSDK_RECORD(Block)
//         };
//
//         std::int32_t id = 0;                         // required
//         std::string name = "";                       // non-null with default ""
//         std::optional<std::string> code{};           // nullable without default
//         std::optional<Kind> kind{};                  // nullable defaulting to null (enum)
//         std::optional<std::int32_t> rank = 5;        // nullable with a non-null default
//         std::vector<Block> blocks{};                 // list of nested records, default empty
//         std::vector<std::optional<std::string>> tags{};        // list with nullable elements
//         std::map<std::int32_t, std::string> names{}; // int keys written as member names {"1":"a"}
//         QORSDK_RECORD(TradeRemote)
//     };
//
//     const qorsdk::json::RecordInfo& TradeRemote::jsonRecord() {
//         using T = TradeRemote;
//         namespace j = qorsdk::json;
//         static const auto info = j::record<T>("com.velmora.qorsdk.data.core.remote.models.TradeRemote",
//             // member, text-form name, JSON key (defaults to the name), alternative keys...
//             j::required(&T::id, "id", "Id", "TradeId"),
//             j::withDefault(&T::name, "name", "Name"),
//             j::nullable(&T::code, "code", "Code"),
//             j::nullableDefaultNull(&T::kind, "kind", "Kind"),
//             j::nullableWithDefault(&T::rank, "rank", "Rank"),
//             j::withDefault(&T::blocks, "blocks", "Blocks"),
//             j::withDefault(&T::tags, "tags", "Tags"),
//             j::withDefault(&T::names, "names", "Names"));
//         return info;
//     }
//     (TradeRemote::Block::jsonRecord likewise; its serial name ends in "TradeRemote.Block".)
//
// The text form's record name is the serial name after its last '.'; give both names as
// `j::record<T>({serialName, simpleName}, ...)` when they differ. `j::plain(&T::m, "m")` is a
// field without JSON form (data records that only need equality, hash and text form).
// `j::redacted(field)` keeps a secret (a token, a password) out of the text form: the field
// still takes part in reading, writing, equality and hash, but its text form shows "***".
// `j::rawFloatBits(field)` compares a float field by its raw bit pattern (NaNs of different
// patterns differ); its hash keeps the canonical pattern.
//
// Records with identity (plain objects rather than values) use QORSDK_IDENTITY_RECORD instead
// of QORSDK_RECORD: the field table still drives reading and writing, but a record equals only
// itself, hashes by identity and its text form is "<serial name>@<identity hash in hex>". Hold
// them as `std::shared_ptr<const T>`, a nullable member that compares and hashes by identity:
//
//     struct Warranty { std::optional<float> nte{}; QORSDK_IDENTITY_RECORD(Warranty) };
//     std::shared_ptr<const Warranty> warranty{};      // j::nullableDefaultNull(&T::warranty, ...)
//
// Enums: `enum class` plus one `enumNames` function in the enum's namespace (ValueTraits.h):
//     enum class Kind { Open, Closed };
//     inline const auto& enumNames(Kind) {
//         static constexpr qorsdk::EnumName<Kind> names[] = {{Kind::Open, "Open", "OPEN"},
//                                                             {Kind::Closed, "Closed"}};
//         return names;   // {value, name in the text form, serial name when it differs}
//     }
//
// Use: `qorsdk::json::httpClientJson().decode<TradeRemote>(text)`, `.encode(record)`;
// `a == b`, `a.hashCode()`, `a.toString()`, `hashOf(a)`, `textOf(a)`.
//
// The five field cases, reading (key absent / JSON null) and writing:
//   required             absent: missing-field error   null: error   always written
//   withDefault          absent: member's default      null: error   skipped when equal to default
//   nullable             absent: null, or a missing-field error when explicit nulls are on
//                        null: null   null written only with explicit nulls
//   nullableDefaultNull  absent: null                  null: null    skipped when null
//   nullableWithDefault  absent: member's default      null: null    skipped when equal to default;
//                        null written only with explicit nulls
// Value kinds: std::string, std::int32_t, std::int64_t, bool, float, double, enums with
// names, records, std::vector, std::optional, std::shared_ptr<const T> (nullable, by identity),
// std::map and qorsdk::LinkedMap (insertion order kept; a repeated key keeps its first place and
// takes the later value) with std::string or std::int32_t keys, std::pair (as
// {"first":..,"second":..}). A type with its own JSON form specialises qorsdk::json::Codec<T>
// (read and write).
//
// Numbers may come quoted ("7" reads as 7). A float or double that is NaN, an infinity or
// beyond its type's range fails with a message that begins "Unexpected special floating-point
// value ", on reading and on writing.
#include <bit>
#include <concepts>
#include <cstdint>
#include <exception>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "qorsdk/core/LinkedMap.h"
#include "qorsdk/core/ValueTraits.h"
#include "qorsdk/json/JsonException.h"
#include "qorsdk/json/Tree.h"
#include "qorsdk/json/Writer.h"

namespace qorsdk::json {

/// Settings of a JSON reader and writer. The defaults are the strict ones: unknown keys fail,
/// input must be standard JSON, nulls are written explicitly, defaults are not written.
struct JsonConfig {
    bool ignoreUnknownKeys = false;
    bool isLenient = false;
    bool explicitNulls = true;
    bool encodeDefaults = false;
    /// Containers nested deeper fail the reading; values above ParseOptions::kMaxNestingLimit
    /// count as that limit.
    std::uint32_t maxDepth = 200;

    /// Column adapters and local records.
    static constexpr JsonConfig strict() { return {}; }
    /// Bodies of every request and answer of the HTTP client.
    static constexpr JsonConfig httpClient() {
        JsonConfig c;
        c.ignoreUnknownKeys = true;
        c.isLenient = true;
        c.explicitNulls = false;
        return c;
    }
    /// The reader bound in the root container (server error bodies).
    static constexpr JsonConfig rootContainer() {
        JsonConfig c;
        c.ignoreUnknownKeys = true;
        c.isLenient = true;
        return c;
    }
};

/// How a type is read from a node and written. Specialised below for the value kinds; a type
/// with a custom JSON form specialises it too. `read` receives a default-constructed value.
template <class T>
struct Codec;

template <class T>
concept Codable = requires(const JsonConfig& c, NodeRef n, T& v, Writer& w, const T& cv) {
    Codec<T>::read(c, n, v);
    Codec<T>::write(w, cv);
};

class RecordInfo;

template <class T>
concept Record = requires {
    { T::jsonRecord() } -> std::same_as<const RecordInfo&>;
};

// ---------------------------------------------------------------------------------------
// Reading helpers. They throw detail::ReadError, which Json turns into the public failures.
namespace detail {

struct ReadError : std::exception {
    // SpecialFloat: a NaN, an infinity or a number beyond the float's range; `expected` names it.
    enum class Type { Decoding, MissingField, SpecialFloat } type = Type::Decoding;
    std::size_t offset = 0;
    std::string expected;                  // what was expected and what was found
    std::vector<std::string> reversePath;  // path segments, innermost first
    std::string key;                       // innermost declared key, when inside a record
    std::string serialName;                // its record
    std::vector<std::string> missing;      // missing keys (MissingField)
    const char* what() const noexcept override { return "JSON read error"; }
};

[[noreturn]] void failNode(NodeRef node, std::string_view expected);
[[noreturn]] void throwPublic(const ReadError& error);

void readText(const JsonConfig& config, NodeRef node, std::string& out);
/// The characters `readText` would copy, without copying them.
std::string_view readTextView(const JsonConfig& config, NodeRef node);
std::int32_t readInt32(const JsonConfig& config, NodeRef node);
std::int64_t readInt64(const JsonConfig& config, NodeRef node);
bool readBool(const JsonConfig& config, NodeRef node);
float readFloat(const JsonConfig& config, NodeRef node);
double readDouble(const JsonConfig& config, NodeRef node);
std::string_view readEnumText(const JsonConfig& config, NodeRef node);
std::int32_t readInt32Key(NodeRef keyNode);
void expectObject(NodeRef node);
void expectArray(NodeRef node);
void readRecord(const RecordInfo& info, const JsonConfig& config, NodeRef node, void* out);
void writeRecord(const RecordInfo& info, Writer& writer, const void* value);
bool recordEquals(const RecordInfo& info, const void* a, const void* b) noexcept;
std::int32_t recordHash(const RecordInfo& info, const void* value) noexcept;
std::string recordText(const RecordInfo& info, const void* value);
[[noreturn]] void failEnumWrite();
void readPairMembers(const JsonConfig& config, NodeRef node, NodeRef& first, NodeRef& second);
std::string identityText(const RecordInfo& info, const void* value);

/// Member types that may hold null: std::optional, and std::shared_ptr for records with identity.
template <class T>
inline constexpr bool isNullable = IsOptional<T>::value || IsSharedPtr<T>::value;

}  // namespace detail

/// For codecs of custom forms: fails the reading at `node` ("expected <expected>, found ...").
[[noreturn]] inline void failRead(NodeRef node, std::string_view expected) { detail::failNode(node, expected); }

// ---------------------------------------------------------------------------------------
// Codecs of the value kinds.

template <>
struct Codec<std::string> {
    static void read(const JsonConfig& c, NodeRef n, std::string& out) { detail::readText(c, n, out); }
    static void write(Writer& w, const std::string& v) { w.string(v); }
};
template <>
struct Codec<std::int32_t> {
    static void read(const JsonConfig& c, NodeRef n, std::int32_t& out) { out = detail::readInt32(c, n); }
    static void write(Writer& w, std::int32_t v) { w.int32(v); }
};
template <>
struct Codec<std::int64_t> {
    static void read(const JsonConfig& c, NodeRef n, std::int64_t& out) { out = detail::readInt64(c, n); }
    static void write(Writer& w, std::int64_t v) { w.int64(v); }
};
template <>
struct Codec<bool> {
    static void read(const JsonConfig& c, NodeRef n, bool& out) { out = detail::readBool(c, n); }
    static void write(Writer& w, bool v) { w.boolean(v); }
};
template <>
struct Codec<float> {
    static void read(const JsonConfig& c, NodeRef n, float& out) { out = detail::readFloat(c, n); }
    static void write(Writer& w, float v) { w.float32(v); }
};
template <>
struct Codec<double> {
    static void read(const JsonConfig& c, NodeRef n, double& out) { out = detail::readDouble(c, n); }
    static void write(Writer& w, double v) { w.float64(v); }
};

template <HasEnumNames E>
struct Codec<E> {
    static void read(const JsonConfig& c, NodeRef n, E& out) {
        const std::string_view text = detail::readEnumText(c, n);
        for (const EnumName<E>& entry : enumNames(E{}))
            if (entry.serial() == text) {
                out = entry.value;
                return;
            }
        detail::failNode(n, "one of the enum's serial names");
    }
    static void write(Writer& w, E v) {
        for (const EnumName<E>& entry : enumNames(E{}))
            if (entry.value == v) return w.string(entry.serial());
        detail::failEnumWrite();
    }
};

template <Record R>
struct Codec<R> {
    static void read(const JsonConfig& c, NodeRef n, R& out) { detail::readRecord(R::jsonRecord(), c, n, &out); }
    static void write(Writer& w, const R& v) { detail::writeRecord(R::jsonRecord(), w, &v); }
};

template <Codable V>
struct Codec<std::optional<V>> {
    static void read(const JsonConfig& c, NodeRef n, std::optional<V>& out) {
        if (n.isNull()) {
            out.reset();
        } else if constexpr (std::is_same_v<V, std::string>) {
            out.emplace(detail::readTextView(c, n));  // one allocation, no empty text first
        } else if constexpr (IsVector<V>::value) {
            // A list held already is read into, keeping its room: reading empties it first.
            if (!out) out.emplace();
            Codec<V>::read(c, n, *out);
        } else {
            // Brace-initialised, then moved in: clang reports a record nested in another as not
            // default-constructible (std::optional::emplace() asks exactly that).
            Codec<V>::read(c, n, out.emplace(V{}));
        }
    }
    static void write(Writer& w, const std::optional<V>& v) {
        if (v) {
            Codec<V>::write(w, *v);
        } else {
            w.null();
        }
    }
};

template <Codable V>
struct Codec<std::shared_ptr<const V>> {
    static void read(const JsonConfig& c, NodeRef n, std::shared_ptr<const V>& out) {
        if (n.isNull()) {
            out.reset();
            return;
        }
        auto fresh = std::make_shared<V>();
        Codec<V>::read(c, n, *fresh);
        out = std::move(fresh);
    }
    static void write(Writer& w, const std::shared_ptr<const V>& v) {
        if (v) {
            Codec<V>::write(w, *v);
        } else {
            w.null();
        }
    }
};

template <Codable V>
struct Codec<std::vector<V>> {
    static void read(const JsonConfig& c, NodeRef n, std::vector<V>& out) {
        detail::expectArray(n);
        out.clear();
        out.reserve(n.size());
        std::uint32_t index = 0;
        try {
            for (const NodeRef element : n.elements()) {
                Codec<V>::read(c, element, out.emplace_back());
                ++index;
            }
        } catch (detail::ReadError& e) {
            e.reversePath.push_back("[" + std::to_string(index) + "]");
            throw;
        }
    }
    static void write(Writer& w, const std::vector<V>& v) {
        w.beginArray();
        for (const V& e : v) Codec<V>::write(w, e);
        w.endArray();
    }
};

template <Codable V>
struct Codec<std::map<std::string, V>> {
    static void read(const JsonConfig& c, NodeRef n, std::map<std::string, V>& out) {
        detail::expectObject(n);
        std::uint32_t index = 0;
        try {
            for (const NodeRef::Member m : n.members()) {
                V& slot = out[std::string(m.key())];
                slot = V{};  // a repeated key: the later value wins
                Codec<V>::read(c, m.value, slot);
                ++index;
            }
        } catch (detail::ReadError& e) {
            e.reversePath.push_back("[entry " + std::to_string(index) + "]");
            throw;
        }
    }
    static void write(Writer& w, const std::map<std::string, V>& v) {
        w.beginObject();
        for (const auto& [k, e] : v) {
            w.key(k);
            Codec<V>::write(w, e);
        }
        w.endObject();
    }
};

template <Codable V>
struct Codec<std::map<std::int32_t, V>> {
    static void read(const JsonConfig& c, NodeRef n, std::map<std::int32_t, V>& out) {
        detail::expectObject(n);
        std::uint32_t index = 0;
        try {
            for (const NodeRef::Member m : n.members()) {
                V& slot = out[detail::readInt32Key(m.keyNode)];
                slot = V{};
                Codec<V>::read(c, m.value, slot);
                ++index;
            }
        } catch (detail::ReadError& e) {
            e.reversePath.push_back("[entry " + std::to_string(index) + "]");
            throw;
        }
    }
    static void write(Writer& w, const std::map<std::int32_t, V>& v) {
        w.beginObject();
        for (const auto& [k, e] : v) {
            w.key(std::to_string(k));
            Codec<V>::write(w, e);
        }
        w.endObject();
    }
};

namespace detail {
inline void readMapKey(NodeRef keyNode, std::string& out) { out.assign(keyNode.text()); }
inline void readMapKey(NodeRef keyNode, std::int32_t& out) { out = readInt32Key(keyNode); }
inline std::string mapKeyText(const std::string& key) { return key; }
inline std::string mapKeyText(std::int32_t key) { return std::to_string(key); }
}  // namespace detail

template <class K, Codable V>
    requires std::same_as<K, std::string> || std::same_as<K, std::int32_t>
struct Codec<LinkedMap<K, V>> {
    static void read(const JsonConfig& c, NodeRef n, LinkedMap<K, V>& out) {
        detail::expectObject(n);
        out.clear();
        std::uint32_t index = 0;
        try {
            for (const NodeRef::Member m : n.members()) {
                K key{};
                detail::readMapKey(m.keyNode, key);
                V value{};
                Codec<V>::read(c, m.value, value);
                out.put(std::move(key), std::move(value));  // a repeated key: first place, later value
                ++index;
            }
        } catch (detail::ReadError& e) {
            e.reversePath.push_back("[entry " + std::to_string(index) + "]");
            throw;
        }
    }
    static void write(Writer& w, const LinkedMap<K, V>& v) {
        w.beginObject();
        for (const auto& [k, e] : v) {
            w.key(detail::mapKeyText(k));
            Codec<V>::write(w, e);
        }
        w.endObject();
    }
};

template <Codable A, Codable B>
struct Codec<std::pair<A, B>> {
    static void read(const JsonConfig& c, NodeRef n, std::pair<A, B>& out) {
        NodeRef first = n, second = n;
        detail::readPairMembers(c, n, first, second);
        try {
            Codec<A>::read(c, first, out.first);
        } catch (detail::ReadError& e) {
            e.reversePath.push_back(".first");
            throw;
        }
        try {
            Codec<B>::read(c, second, out.second);
        } catch (detail::ReadError& e) {
            e.reversePath.push_back(".second");
            throw;
        }
    }
    static void write(Writer& w, const std::pair<A, B>& v) {
        w.beginObject();
        w.key("first");
        Codec<A>::write(w, v.first);
        w.key("second");
        Codec<B>::write(w, v.second);
        w.endObject();
    }
};

// ---------------------------------------------------------------------------------------
// Field tables.

/// The five ways a field can be declared (see the top of this header), and a field without JSON form.
enum class FieldCase : std::uint8_t { Required, WithDefault, Nullable, NullableDefaultNull, NullableWithDefault, Plain };

/// Operations on one member type, shared by every field of that type.
struct FieldOps {
    void (*read)(const JsonConfig&, NodeRef, void*);  // null when the type has no JSON form
    void (*write)(Writer&, const void*);
    void (*reset)(void*);
    bool (*isNull)(const void*) noexcept;
    void (*setNull)(void*) noexcept;
    bool (*equals)(const void*, const void*) noexcept;
    std::int32_t (*hash)(const void*) noexcept;
    std::string (*text)(const void*);
    bool nullable;
};

namespace detail {
template <class V>
struct OpsOf {
    static void read(const JsonConfig& c, NodeRef n, void* p) { Codec<V>::read(c, n, *static_cast<V*>(p)); }
    static void write(Writer& w, const void* p) { Codec<V>::write(w, *static_cast<const V*>(p)); }
    static void reset(void* p) { *static_cast<V*>(p) = V{}; }
    static bool isNull(const void* p) noexcept {
        if constexpr (isNullable<V>) {
            return !*static_cast<const V*>(p);
        } else {
            return false;
        }
    }
    static void setNull(void* p) noexcept {
        if constexpr (isNullable<V>) static_cast<V*>(p)->reset();
    }
    static bool equals(const void* a, const void* b) noexcept {
        return valuesEqual(*static_cast<const V*>(a), *static_cast<const V*>(b));
    }
    static std::int32_t hash(const void* p) noexcept { return hashOf(*static_cast<const V*>(p)); }
    static std::string text(const void* p) { return textOf(*static_cast<const V*>(p)); }

    static constexpr FieldOps ops() {
        FieldOps o{};
        if constexpr (Codable<V>) {
            o.read = &read;
            o.write = &write;
        }
        o.reset = &reset;
        o.isNull = &isNull;
        o.setNull = &setNull;
        o.equals = &equals;
        o.hash = &hash;
        o.text = &text;
        o.nullable = isNullable<V>;
        return o;
    }
};
template <class V>
inline constexpr FieldOps fieldOps = OpsOf<V>::ops();

/// A float field whose equality is its raw bit pattern.
struct RawFloatOps : OpsOf<float> {
    static bool equals(const void* a, const void* b) noexcept {
        return std::bit_cast<std::uint32_t>(*static_cast<const float*>(a)) ==
               std::bit_cast<std::uint32_t>(*static_cast<const float*>(b));
    }
    static constexpr FieldOps ops() {
        FieldOps o = OpsOf<float>::ops();
        o.equals = &equals;
        return o;
    }
};
inline constexpr FieldOps rawFloatFieldOps = RawFloatOps::ops();
}  // namespace detail

/// One field of a record's table, type-erased.
struct FieldInfo {
    std::string_view name;                  // in the text form
    std::string_view key;                   // JSON key; empty for a plain field
    std::vector<std::string_view> altKeys;  // also accepted on reading
    std::size_t offset = 0;                 // of the member in the record
    const FieldOps* ops = nullptr;
    FieldCase fieldCase = FieldCase::Required;
    bool redacted = false;                  // the text form shows "***" instead of the value
};

/// A field as declared, before the table places it.
template <class T, class M>
struct FieldDecl {
    M T::*member;
    std::string_view name;
    std::string_view key;
    std::vector<std::string_view> altKeys;
    FieldCase fieldCase;
    bool redacted = false;
    bool rawFloatBits = false;
};

namespace detail {
template <class T, class M, class... Alt>
FieldDecl<T, M> makeField(FieldCase fieldCase, M T::*member, std::string_view name, std::string_view key,
                          Alt... altKeys) {
    static_assert(Codable<M>, "this member type has no JSON form (declare a codec or use json::plain)");
    return {member, name, key.empty() ? name : key, {std::string_view(altKeys)...}, fieldCase, false, false};
}
}  // namespace detail

/// Required: the key must be present and not null.
template <class T, class M, std::convertible_to<std::string_view>... Alt>
FieldDecl<T, M> required(M T::*member, std::string_view name, std::string_view key = {}, Alt... altKeys) {
    static_assert(!detail::isNullable<M>, "a required field is not nullable");
    return detail::makeField(FieldCase::Required, member, name, key, altKeys...);
}
/// Non-null with a default (the member's initializer).
template <class T, class M, std::convertible_to<std::string_view>... Alt>
FieldDecl<T, M> withDefault(M T::*member, std::string_view name, std::string_view key = {}, Alt... altKeys) {
    static_assert(!detail::isNullable<M>, "use nullableWithDefault for a nullable field");
    return detail::makeField(FieldCase::WithDefault, member, name, key, altKeys...);
}
/// Nullable without a default.
template <class T, class M, std::convertible_to<std::string_view>... Alt>
FieldDecl<T, M> nullable(M T::*member, std::string_view name, std::string_view key = {}, Alt... altKeys) {
    static_assert(detail::isNullable<M>, "a nullable field is a std::optional or a std::shared_ptr");
    return detail::makeField(FieldCase::Nullable, member, name, key, altKeys...);
}
/// Nullable, defaulting to null.
template <class T, class M, std::convertible_to<std::string_view>... Alt>
FieldDecl<T, M> nullableDefaultNull(M T::*member, std::string_view name, std::string_view key = {},
                                    Alt... altKeys) {
    static_assert(detail::isNullable<M>, "a nullable field is a std::optional or a std::shared_ptr");
    return detail::makeField(FieldCase::NullableDefaultNull, member, name, key, altKeys...);
}
/// Nullable with a non-null default (the member's initializer).
template <class T, class M, std::convertible_to<std::string_view>... Alt>
FieldDecl<T, M> nullableWithDefault(M T::*member, std::string_view name, std::string_view key = {},
                                    Alt... altKeys) {
    static_assert(detail::isNullable<M>, "a nullable field is a std::optional or a std::shared_ptr");
    return detail::makeField(FieldCase::NullableWithDefault, member, name, key, altKeys...);
}
/// A field that takes part in equality, hash and text form only (no JSON key).
template <class T, class M>
FieldDecl<T, M> plain(M T::*member, std::string_view name) {
    return {member, name, {}, {}, FieldCase::Plain, false, false};
}
/// The same field with its value left out of the text form (secrets).
template <class T, class M>
FieldDecl<T, M> redacted(FieldDecl<T, M> decl) {
    decl.redacted = true;
    return decl;
}

/// The same float field compared by its raw bit pattern; the hash stays canonical.
template <class T>
FieldDecl<T, float> rawFloatBits(FieldDecl<T, float> decl) {
    decl.rawFloatBits = true;
    return decl;
}

/// Serial name and the short name of the text form (by default the serial name after its last '.').
struct RecordNames {
    RecordNames(const char* serial) : RecordNames(std::string_view(serial)) {}
    RecordNames(std::string_view serial) : serialName(serial), simpleName(serial.substr(serial.rfind('.') + 1)) {}
    RecordNames(std::string_view serial, std::string_view simple) : serialName(serial), simpleName(simple) {}
    std::string_view serialName;
    std::string_view simpleName;
};

/// The type-erased table of one record.
class RecordInfo {
public:
    RecordInfo(const RecordInfo&) = delete;
    RecordInfo& operator=(const RecordInfo&) = delete;

    std::string_view serialName() const noexcept { return names_.serialName; }
    std::string_view simpleName() const noexcept { return names_.simpleName; }
    const std::vector<FieldInfo>& fields() const noexcept { return fields_; }
    /// A default-constructed record: the declared defaults.
    const void* defaults() const noexcept { return defaults_; }
    /// Index of the field read under `key` (its key or an alternative key), or -1. `hint` is
    /// tried first.
    int find(std::string_view key, std::size_t hint) const noexcept;

protected:
    RecordInfo(RecordNames names, std::vector<FieldInfo> fields, const void* defaults);

private:
    RecordNames names_;
    std::vector<FieldInfo> fields_;
    const void* defaults_;
    std::vector<std::uint16_t> slots_;  // open-addressing table of key index + 1
    std::vector<std::pair<std::string_view, std::uint16_t>> keys_;
    std::uint32_t mask_ = 0;
};

namespace detail {
template <class T>
struct DefaultsHolder {
    T defaultValue{};
};
}  // namespace detail

template <class T>
class RecordTable final : private detail::DefaultsHolder<T>, public RecordInfo {
public:
    template <class... M>
    RecordTable(RecordNames names, FieldDecl<T, M>... decls)
        : RecordInfo(names, {place(this->defaultValue, decls)...}, &this->defaultValue) {}

private:
    template <class M>
    static FieldInfo place(const T& probe, const FieldDecl<T, M>& d) {
        const auto offset = static_cast<std::size_t>(reinterpret_cast<const char*>(&(probe.*d.member)) -
                                                     reinterpret_cast<const char*>(&probe));
        const FieldOps* ops = &detail::fieldOps<M>;
        if constexpr (std::is_same_v<M, float>) {
            if (d.rawFloatBits) ops = &detail::rawFloatFieldOps;
        }
        return {d.name, d.key, d.altKeys, offset, ops, d.fieldCase, d.redacted};
    }
};

/// Builds a record's table; keep it in a function-local static.
template <class T, class... M>
RecordTable<T> record(RecordNames names, FieldDecl<T, M>... decls) {
    return RecordTable<T>(names, std::move(decls)...);
}

/// Declares, inside a record struct, its table function and the equality, hash and text form
/// generated from the table.
#define QORSDK_RECORD(Type)                                                                         \
    static const ::qorsdk::json::RecordInfo& jsonRecord();                                          \
    bool operator==(const Type& other) const noexcept {                                            \
        return ::qorsdk::json::detail::recordEquals(jsonRecord(), this, &other);                    \
    }                                                                                               \
    std::int32_t hashCode() const noexcept { return ::qorsdk::json::detail::recordHash(jsonRecord(), this); } \
    std::string toString() const { return ::qorsdk::json::detail::recordText(jsonRecord(), this); }

/// Declares, inside a record struct with identity, its table function; the record equals only
/// itself, hashes by identity and shows as "<serial name>@<identity hash in hex>".
#define QORSDK_IDENTITY_RECORD(Type)                                                                \
    static const ::qorsdk::json::RecordInfo& jsonRecord();                                          \
    bool operator==(const Type& other) const noexcept { return this == &other; }                    \
    std::int32_t hashCode() const noexcept { return ::qorsdk::identityHashCode(this); }             \
    std::string toString() const { return ::qorsdk::json::detail::identityText(jsonRecord(), this); }

// ---------------------------------------------------------------------------------------

/// A JSON reader and writer with one configuration. Cheap to copy; immutable.
class Json {
public:
    constexpr explicit Json(JsonConfig config = {}) noexcept : config_(config) {}

    const JsonConfig& config() const noexcept { return config_; }

    /// Parses text into a tree with this configuration's tokenizer settings, in the room of
    /// `storage` (see Document::parse).
    Document parse(std::string_view text, TreeStorage storage = {}) const {
        return Document::parse(text, ParseOptions{config_.isLenient, config_.maxDepth}, std::move(storage));
    }

    /// Reads a value of type T. Throws JsonDecodingException or MissingFieldException.
    template <Codable T>
    T decode(std::string_view text) const {
        const Document document = parse(text);
        return decode<T>(document.root());
    }
    /// The same, building the tree in the room of `storage`, which gets the room back afterwards
    /// (also when reading the value fails; not when the text fails to parse).
    template <Codable T>
    T decode(std::string_view text, TreeStorage& storage) const {
        T value{};
        decodeInto(text, value, storage);
        return value;
    }
    template <Codable T>
    T decode(NodeRef node) const {
        T value{};
        decodeInto(node, value);
        return value;
    }
    /// Reads into `value` instead of a new T: what the text sets is read over what `value`
    /// holds, a list keeps its room (it is emptied first), and record members the text leaves
    /// out are set as reading a new record sets them, or, for members with a default, stay
    /// as they were.
    template <Codable T>
    void decodeInto(NodeRef node, T& value) const {
        try {
            Codec<T>::read(config_, node, value);
        } catch (const detail::ReadError& e) {
            detail::throwPublic(e);
        }
    }
    template <Codable T>
    void decodeInto(std::string_view text, T& value, TreeStorage& storage) const {
        Document document = parse(text, std::move(storage));
        struct GiveBack {
            Document& document;
            TreeStorage& storage;
            ~GiveBack() { storage = std::move(document).takeStorage(); }
        } giveBack{document, storage};
        decodeInto(document.root(), value);
    }

    /// Writes a value compactly. Throws JsonEncodingException for NaN and infinities.
    template <Codable T>
    std::string encode(const T& value) const {
        Writer writer(config_);
        Codec<T>::write(writer, value);
        return writer.take();
    }

private:
    JsonConfig config_;
};

/// The strict reader and writer (column adapters, local records).
const Json& defaultJson() noexcept;
/// The HTTP client's reader and writer: unknown keys skipped, lenient, no explicit nulls.
const Json& httpClientJson() noexcept;

}  // namespace qorsdk::json
