/*
 * Reads JSON nodes into C++ records and writes, compares, hashes and prints those records, driven
 * by a RecordInfo table instead of code for each type. A record is handled as raw memory: each
 * field's offset locates its value and its ops act on it. readRecord matches members to fields
 * through RecordInfo::find, then settles the fields that were absent. Failures travel as an
 * internal ReadError, to which each enclosing record adds its part of the path, until throwPublic
 * turns it into a public exception. The info must therefore describe exactly the type behind the
 * pointer passed with it.
 */
#include "qorsdk/json/Record.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <stdexcept>

namespace qorsdk::json {

namespace {

std::string_view foundKind(NodeRef n) noexcept {
    switch (n.kind()) {
        case NodeKind::Null: return "null";
        case NodeKind::String: return "a quoted text";
        case NodeKind::Object: return "an object";
        case NodeKind::Array: return "an array";
        // A literal is classed by its first character only, so "12x" is reported as a number. This
        // serves error messages and decides nothing about parsing.
        case NodeKind::Literal: {
            const std::string_view t = n.text();
            if (t == "true" || t == "false") return "a boolean";
            if (!t.empty() && (t[0] == '-' || (t[0] >= '0' && t[0] <= '9'))) return "a number";
            return "an unquoted text";
        }
    }
    return "a value";
}

// Only the first argument is folded, so the second must already be lower case.
bool equalsIgnoringAsciiCase(std::string_view a, std::string_view b) noexcept {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (x != b[i]) return false;
    }
    return true;
}

// A scalar that may carry a number: unquoted, or quoted (numbers in quotes are accepted).
bool holdsScalar(NodeRef n) noexcept { return n.kind() == NodeKind::Literal || n.kind() == NodeKind::String; }

// Out of range is kept apart from malformed text so that readInteger can word the two failures
// differently.
enum class IntParse { Ok, NotInteger, OutOfRange };

template <class I>
IntParse parseInteger(std::string_view t, I& out) noexcept {
    if (t.empty()) return IntParse::NotInteger;
    std::size_t i = t[0] == '-' ? 1 : 0;
    if (i == t.size()) return IntParse::NotInteger;
    // All characters are checked before conversion, so "1.0", "1e3" and "+5" are no integers
    // whatever their value. Text that passes can then fail only by range: "2147483648" gives
    // OutOfRange for a 32-bit target.
    for (std::size_t k = i; k < t.size(); ++k)
        if (t[k] < '0' || t[k] > '9') return IntParse::NotInteger;
    const auto res = std::from_chars(t.data(), t.data() + t.size(), out);
    if (res.ec == std::errc::result_out_of_range) return IntParse::OutOfRange;
    if (res.ec != std::errc() || res.ptr != t.data() + t.size()) return IntParse::NotInteger;
    return IntParse::Ok;
}

template <class I>
I readInteger(NodeRef n, std::string_view expected) {
    if (!holdsScalar(n)) detail::failNode(n, expected);
    I value{};
    switch (parseInteger(n.text(), value)) {
        case IntParse::Ok: return value;
        case IntParse::OutOfRange: {
            // Built by hand because failNode would only say "found a number", which hides the
            // reason for the refusal.
            detail::ReadError e;
            e.offset = n.offset();
            e.expected = "expected " + std::string(expected) + ", found a number out of range";
            throw e;
        }
        case IntParse::NotInteger: break;
    }
    // Malformed text ends here. failNode always throws, so no value has to be returned.
    detail::failNode(n, expected);
}

// Whether a decimal number (digits, an optional fraction and exponent, no sign) whose value is
// not zero lies below 1 in magnitude: its leading digit's power of ten, plus the exponent,
// is negative. The exponent saturates, so any count of digits is decided correctly.
bool isBelowOne(std::string_view t) noexcept {
    std::size_t i = 0;
    // Starts at -1 so that the first counted integer digit makes it 0. "12e-2" reaches power 1,
    // and 1 - 2 is negative, so it is below one. "0.05" goes from -1 to -2 at the zero after the
    // point. "100e-2" gives 2 - 2 = 0, which is not below one.
    std::int64_t power = -1;  // power of ten of the leading non-zero digit
    bool found = false;
    for (; i < t.size() && t[i] >= '0' && t[i] <= '9'; ++i) {
        if (found || t[i] != '0') {
            found = true;
            power = std::min<std::int64_t>(power + 1, 1'000'000'000);
        }
    }
    if (i < t.size() && t[i] == '.') {
        for (++i; i < t.size() && t[i] >= '0' && t[i] <= '9'; ++i) {
            // Once the leading digit is found, further fraction digits can't change its power of
            // ten; the loop only moves on to the exponent.
            if (found) continue;
            if (t[i] != '0') found = true;
            else power = std::max<std::int64_t>(power - 1, -1'000'000'000);
        }
    }
    std::int64_t exponent = 0;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        const bool negative = i < t.size() && t[i] == '-';
        if (i < t.size() && (t[i] == '-' || t[i] == '+')) ++i;
        for (; i < t.size() && t[i] >= '0' && t[i] <= '9'; ++i)
            exponent = std::min<std::int64_t>(exponent * 10 + (t[i] - '0'), 1'000'000'000);
        if (negative) exponent = -exponent;
    }
    return power + exponent < 0;
}

template <class F>
F readFloating(NodeRef n, std::string_view expected) {
    if (!holdsScalar(n)) detail::failNode(n, expected);
    const std::string_view t = n.text();
    // Skips a leading minus; a lone "-" then leaves nothing to read and is refused below.
    const std::size_t i = !t.empty() && t[0] == '-' ? 1 : 0;
    // No NaN, infinities, hexadecimal or signs other than a leading minus.
    if (i >= t.size() || !((t[i] >= '0' && t[i] <= '9') || t[i] == '.')) detail::failNode(n, expected);
    const char* first = t.data();
    const char* last = t.data() + t.size();
    F value{};
    const auto res = std::from_chars(first, last, value, std::chars_format::general);
    // The pointer test makes sure that the whole text was a number: "1e999x" is refused as
    // malformed, not as out of range.
    if (res.ec == std::errc::result_out_of_range && res.ptr == last) {
        // Out of range means the nearest value is zero or an infinity. Too small reads as
        // zero of its sign, however it is written ("1e-999" or "0.000...01"); too large is
        // refused.
        if (isBelowOne(t.substr(i))) return i ? -F(0) : F(0);
        detail::ReadError err;
        err.offset = n.offset();
        err.expected = "expected " + std::string(expected) + ", found a number out of range";
        throw err;
    }
    if (res.ec != std::errc() || res.ptr != last || !std::isfinite(value)) detail::failNode(n, expected);
    return value;
}

// The special value that a scalar refused as a float or double stands for: "NaN", "Infinity" or
// "-Infinity" (spelled out, or a decimal number beyond the range of F); empty for anything else.
template <class F>
std::string_view specialFloatName(NodeRef n) noexcept {
    if (!holdsScalar(n)) return {};
    const std::string_view t = n.text();
    const bool negative = !t.empty() && t[0] == '-';
    const std::string_view body = t.substr(negative ? 1 : 0);
    const std::string_view infinity = negative ? "-Infinity" : "Infinity";
    // The sign is ignored for NaN but kept for infinity: "-nan" gives "NaN" and "-INF" gives
    // "-Infinity".
    if (equalsIgnoringAsciiCase(body, "nan")) return "NaN";
    if (equalsIgnoringAsciiCase(body, "infinity") || equalsIgnoringAsciiCase(body, "inf")) return infinity;
    if (body.empty() || !((body[0] >= '0' && body[0] <= '9') || body[0] == '.')) return {};
    F value{};
    const auto res = std::from_chars(t.data(), t.data() + t.size(), value, std::chars_format::general);
    if (res.ec != std::errc::result_out_of_range || res.ptr != t.data() + t.size()) return {};
    // Out of range: too large, or too small (which rounds to zero and is no special value).
    long double wide = 0;
    const auto wres = std::from_chars(t.data(), t.data() + t.size(), wide, std::chars_format::general);
    // The wider type tells too large from too small where it can hold the number: for a float,
    // "1e39" is read here as 1e39 and counts as infinity, while "1e-50" is below one and gives
    // nothing.
    if (wres.ec == std::errc()) return std::fabs(wide) >= 1.0L ? infinity : std::string_view{};
    const auto e = t.find_first_of("eE");
    // Even long double could not hold the number, so the sign of the exponent decides: "1e99999"
    // is an infinity, "1e-99999" is not.
    return e != std::string_view::npos && e + 1 < t.size() && t[e + 1] == '-' ? std::string_view{} : infinity;
}

// Reads a float or double; a refused special value fails as such, other refusals unchanged.
template <class F>
F readFloatingValue(NodeRef n, std::string_view expected) {
    try {
        return readFloating<F>(n, expected);
    } catch (detail::ReadError& e) {
        // The special names are looked up only after a refusal, so ordinary numbers are converted
        // once.
        const std::string_view special = specialFloatName<F>(n);
        if (special.empty()) throw;
        e.type = detail::ReadError::Type::SpecialFloat;
        e.offset = n.offset();
        // For this error type the field holds just the name of the value, around which throwPublic
        // builds a different sentence. The error was caught by reference, so the rethrow carries
        // these changes.
        e.expected = special;
        throw;
    }
}

// Whether two keys are equal, without a library call for the short keys records use: two
// overlapping loads cover 4 to 16 bytes.
bool sameRecordKey(std::string_view a, std::string_view b) noexcept {
    const std::size_t n = a.size();
    if (n != b.size()) return false;
    const char* x = a.data();
    const char* y = b.data();
    // A 10-byte key is covered by bytes 0 to 7 and 2 to 9, a 5-byte key below by bytes 0 to 3 and
    // 1 to 4. The length ranges keep both loads inside the key, and memcpy permits unaligned
    // addresses. Other lengths use the ordinary comparison.
    if (n >= 8 && n <= 16) {
        std::uint64_t x0, x1, y0, y1;
        std::memcpy(&x0, x, 8);
        std::memcpy(&y0, y, 8);
        std::memcpy(&x1, x + n - 8, 8);
        std::memcpy(&y1, y + n - 8, 8);
        return ((x0 ^ y0) | (x1 ^ y1)) == 0;
    }
    if (n >= 4 && n < 8) {
        std::uint32_t x0, x1, y0, y1;
        std::memcpy(&x0, x, 4);
        std::memcpy(&y0, y, 4);
        std::memcpy(&x1, x + n - 4, 4);
        std::memcpy(&y1, y + n - 4, 4);
        return ((x0 ^ y0) | (x1 ^ y1)) == 0;
    }
    return a == b;
}

std::uint32_t hashKey(std::string_view key) noexcept {
    std::uint32_t h = 2166136261u;
    for (const char c : key) {
        // The cast keeps bytes above 0x7F from being sign-extended, so the hash is the same
        // whether char is signed or not. The constructor and find must share this function,
        // because it determines where a key is stored.
        h ^= static_cast<unsigned char>(c);
        h *= 16777619u;
    }
    return h;
}

void annotate(detail::ReadError& e, const FieldInfo& field, const RecordInfo& info) {
    // Parts are added from the innermost record outwards as the exception unwinds: ".age", then
    // ".customer", which buildPath reverses to "$.customer.age".
    e.reversePath.push_back("." + std::string(field.key));
    // Only the innermost record fills these in, since outer ones find the key already set. A
    // missing-field error names its own record instead.
    if (e.type != detail::ReadError::Type::MissingField && e.key.empty()) {
        e.key = field.key;
        e.serialName = info.serialName();
    }
}

std::string buildPath(const detail::ReadError& e) {
    std::string path = "$";
    for (auto it = e.reversePath.rbegin(); it != e.reversePath.rend(); ++it) path += *it;
    return path;
}

}  // namespace

// ---------------------------------------------------------------------------------------

namespace detail {

void failNode(NodeRef node, std::string_view expected) {
    ReadError e;
    e.offset = node.offset();
    e.expected = "expected " + std::string(expected) + ", found " + std::string(foundKind(node));
    throw e;
}

// Missing fields become MissingFieldException, everything else JsonDecodingException. The path is
// built only here, once all enclosing records have added their parts.
void throwPublic(const ReadError& e) {
    const std::string path = buildPath(e);
    if (e.type == ReadError::Type::MissingField) {
        std::string message;
        if (e.missing.size() == 1) {
            message = "Field '" + e.missing.front() + "' is required for type with serial name '" + e.serialName +
                      "', but it was missing";
        } else {
            message = "Fields [";
            for (std::size_t i = 0; i < e.missing.size(); ++i) message += (i ? ", " : "") + e.missing[i];
            message += "] are required for type with serial name '" + e.serialName + "', but they were missing";
        }
        message += " at path: " + path;
        throw MissingFieldException(e.missing, e.serialName, path, std::move(message));
    }
    // The expected text means two things: the bare name of a special value, or a complete phrase
    // such as "expected an array, found null".
    std::string message = e.type == ReadError::Type::SpecialFloat
                              ? "Unexpected special floating-point value " + e.expected + " at offset " +
                                    std::to_string(e.offset) + ": non-finite numbers are not accepted"
                              : "Unexpected JSON token at offset " + std::to_string(e.offset) + ": " + e.expected;
    // The key is empty when no record field was being read, for example when the outermost node
    // has the wrong kind.
    if (!e.key.empty()) message += " for key '" + e.key + "' of '" + e.serialName + "'";
    message += " at path: " + path;
    throw JsonDecodingException(e.offset, path, std::move(message));
}

// Unquoted text passes only in lenient mode; a node of kind Null is refused in both modes.
std::string_view readTextView(const JsonConfig& config, NodeRef node) {
    if (node.kind() == NodeKind::String || (node.kind() == NodeKind::Literal && config.isLenient)) return node.text();
    failNode(node, "a text");
}

void readText(const JsonConfig& config, NodeRef node, std::string& out) {
    const std::string_view t = readTextView(config, node);
    out.assign(t.data(), t.size());
}

std::int32_t readInt32(const JsonConfig&, NodeRef node) { return readInteger<std::int32_t>(node, "a 32-bit integer"); }

std::int64_t readInt64(const JsonConfig&, NodeRef node) { return readInteger<std::int64_t>(node, "a 64-bit integer"); }

bool readBool(const JsonConfig& config, NodeRef node) {
    const std::string_view t = node.text();
    // Strict mode takes only the unquoted lower-case words. Lenient mode also accepts quotes and
    // any letter case, so a quoted "TRUE" reads as true there and fails here.
    if (node.kind() == NodeKind::Literal && !config.isLenient) {
        if (t == "true") return true;
        if (t == "false") return false;
    } else if (holdsScalar(node) && config.isLenient) {
        if (equalsIgnoringAsciiCase(t, "true")) return true;
        if (equalsIgnoringAsciiCase(t, "false")) return false;
    }
    failNode(node, "a boolean");
}

float readFloat(const JsonConfig&, NodeRef node) { return readFloatingValue<float>(node, "a finite 32-bit float"); }

double readDouble(const JsonConfig&, NodeRef node) {
    return readFloatingValue<double>(node, "a finite 64-bit float");
}

std::string_view readEnumText(const JsonConfig& config, NodeRef node) {
    if (node.kind() == NodeKind::String || (node.kind() == NodeKind::Literal && config.isLenient)) return node.text();
    failNode(node, "an enum serial name");
}

std::int32_t readInt32Key(NodeRef keyNode) {
    std::int32_t value = 0;
    // Member names are text, so the number is parsed from the name itself. Malformed and
    // out-of-range names give the same error.
    if (parseInteger(keyNode.text(), value) != IntParse::Ok) {
        ReadError e;
        e.offset = keyNode.offset();
        e.expected = "expected a 32-bit integer as the member name";
        throw e;
    }
    return value;
}

void expectObject(NodeRef node) {
    if (!node.isObject()) failNode(node, "an object");
}

void expectArray(NodeRef node) {
    if (!node.isArray()) failNode(node, "an array");
}

void failEnumWrite() { throw JsonEncodingException("An enum value without a declared serial name cannot be written"); }

// Only locates the two value nodes; converting them is left to the caller. If a name is repeated,
// its last node is kept.
void readPairMembers(const JsonConfig& config, NodeRef node, NodeRef& first, NodeRef& second) {
    expectObject(node);
    bool hasFirst = false, hasSecond = false;
    for (const NodeRef::Member m : node.members()) {
        if (m.key() == "first") {
            first = m.value;
            hasFirst = true;
        } else if (m.key() == "second") {
            second = m.value;
            hasSecond = true;
        } else if (!config.ignoreUnknownKeys) {
            ReadError e;
            e.offset = m.keyNode.offset();
            e.expected = "found a key that 'kotlin.Pair' does not declare";
            throw e;
        }
    }
    // Both names are checked before throwing, so one error can report the two of them.
    if (!hasFirst || !hasSecond) {
        ReadError e;
        e.type = ReadError::Type::MissingField;
        e.offset = node.offset();
        e.serialName = "kotlin.Pair";
        if (!hasFirst) e.missing.emplace_back("first");
        if (!hasSecond) e.missing.emplace_back("second");
        throw e;
    }
}

// The target must be a constructed record that already holds its defaults, because absent fields
// with a default are not touched. If a read throws, the fields read so far keep their new values.
void readRecord(const RecordInfo& info, const JsonConfig& config, NodeRef node, void* out) {
    if (!node.isObject()) failNode(node, "an object");
    const std::vector<FieldInfo>& fields = info.fields();
    // One bit for each field, enough for the 256 that the RecordInfo constructor allows. Field 70
    // uses word 1, bit 6.
    std::uint64_t seen[4] = {0, 0, 0, 0};
    std::size_t hint = 0;
    char* base = static_cast<char*>(out);
    for (const NodeRef::Member m : node.members()) {
        const int found = info.find(m.key(), hint);
        if (found < 0) {
            if (!config.ignoreUnknownKeys) {
                ReadError e;
                e.offset = m.keyNode.offset();
                e.expected = "found a key that '" + std::string(info.serialName()) +
                             "' does not declare (unknown keys are not accepted here)";
                throw e;
            }
            continue;
        }
        const auto index = static_cast<std::size_t>(found);
        // Members that arrive in declaration order are then found by a single comparison. The hint
        // may run past the last field, which find tolerates.
        hint = index + 1;
        const FieldInfo& field = fields[index];
        void* p = base + field.offset;
        const std::uint64_t bit = std::uint64_t{1} << (index & 63);
        // The bit belongs to the field and not to the key, so a key followed by one of its
        // alternative spellings counts as a repetition too.
        if (seen[index >> 6] & bit) field.ops->reset(p);  // repeated key: the later value wins
        seen[index >> 6] |= bit;
        if (field.ops->nullable && m.value.isNull()) {
            field.ops->setNull(p);
            continue;
        }
        try {
            field.ops->read(config, m.value, p);
        } catch (ReadError& e) {
            // Adds this field to the path and rethrows the same error, so an enclosing readRecord
            // can add its own part.
            annotate(e, field, info);
            throw;
        }
    }
    // Collects the absent fields over the whole loop, so that one exception names them all in
    // declaration order.
    ReadError missing;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (seen[i >> 6] & (std::uint64_t{1} << (i & 63))) continue;
        const FieldInfo& field = fields[i];
        switch (field.fieldCase) {
            case FieldCase::Required:
                missing.missing.emplace_back(field.key);
                break;
            case FieldCase::Nullable:
                // With explicit nulls, an absent nullable field without a default is an error;
                // otherwise absence means null, which matches writeRecord leaving such nulls out.
                if (config.explicitNulls) {
                    missing.missing.emplace_back(field.key);
                } else {
                    field.ops->setNull(base + field.offset);
                }
                break;
            case FieldCase::NullableDefaultNull:
                field.ops->setNull(base + field.offset);
                break;
            case FieldCase::WithDefault:
            case FieldCase::NullableWithDefault:
            case FieldCase::Plain:
                break;  // the value is the record's default already
        }
    }
    if (!missing.missing.empty()) {
        missing.type = ReadError::Type::MissingField;
        missing.offset = node.offset();
        missing.serialName = info.serialName();
        throw missing;
    }
}

void writeRecord(const RecordInfo& info, Writer& writer, const void* value) {
    const JsonConfig& config = writer.config();
    const char* base = static_cast<const char*>(value);
    // An instance laid out like the value, so the same offset finds a field's default.
    const char* defaults = static_cast<const char*>(info.defaults());
    writer.beginObject();
    for (const FieldInfo& field : info.fields()) {
        const void* p = base + field.offset;
        switch (field.fieldCase) {
            case FieldCase::Plain:
                // This continues the field loop: plain fields are not part of the JSON in either
                // direction.
                continue;
            case FieldCase::WithDefault:
            case FieldCase::NullableDefaultNull:
            case FieldCase::NullableWithDefault:
                // A value equal to its default is left out unless defaults are to be written; in
                // that case the comparison isn't made at all.
                if (!config.encodeDefaults && field.ops->equals(p, defaults + field.offset)) continue;
                break;
            case FieldCase::Required:
            case FieldCase::Nullable:
                break;
        }
        if (field.ops->isNull(p)) {
            // The test comes before the key is written, since a key without a value would break
            // the object.
            if (!config.explicitNulls) continue;
            writer.key(field.key);
            writer.null();
            continue;
        }
        writer.key(field.key);
        field.ops->write(writer, p);
    }
    writer.endObject();
}

std::string identityText(const RecordInfo& info, const void* value) {
    char hex[8];
    // The cast to unsigned avoids a minus sign: -1 prints as "ffffffff". A 32-bit value needs at
    // most 8 hex digits, so the buffer always suffices, and smaller values are not padded.
    const auto res = std::to_chars(hex, hex + sizeof hex, static_cast<std::uint32_t>(identityHashCode(value)), 16);
    std::string out(info.serialName());
    out.push_back('@');
    out.append(hex, static_cast<std::size_t>(res.ptr - hex));
    return out;
}

bool recordEquals(const RecordInfo& info, const void* a, const void* b) noexcept {
    if (a == b) return true;
    const char* pa = static_cast<const char*>(a);
    const char* pb = static_cast<const char*>(b);
    // Plain fields take part as well, although they are never read from or written to JSON.
    for (const FieldInfo& field : info.fields())
        if (!field.ops->equals(pa + field.offset, pb + field.offset)) return false;
    return true;
}

std::int32_t recordHash(const RecordInfo& info, const void* value) noexcept {
    const char* base = static_cast<const char*>(value);
    std::int32_t h = 0;
    // Covers the same fields as recordEquals, so equal records hash alike as long as each field's
    // equals and hash agree. Leaving a field out of recordEquals alone would break this.
    for (const FieldInfo& field : info.fields()) h = hashStep(h, field.ops->hash(base + field.offset));
    return h;
}

std::string recordText(const RecordInfo& info, const void* value) {
    const char* base = static_cast<const char*>(value);
    std::string out(info.simpleName());
    out.push_back('(');
    bool first = true;
    for (const FieldInfo& field : info.fields()) {
        if (!first) out.append(", ");
        first = false;
        out.append(field.name);
        out.push_back('=');
        // A redacted field's text is not even produced. The result looks like "Login(user=ann,
        // pin=***)", with the field names rather than the JSON keys.
        if (field.redacted) {
            out.append("***");
        } else {
            out.append(field.ops->text(base + field.offset));
        }
    }
    out.push_back(')');
    return out;
}

}  // namespace detail

// ---------------------------------------------------------------------------------------

RecordInfo::RecordInfo(RecordNames names, std::vector<FieldInfo> fields, const void* defaults)
    : names_(names), fields_(std::move(fields)), defaults_(defaults) {
    // The limit matches the four 64-bit words in which readRecord marks the fields it has seen.
    if (fields_.size() > 256) throw std::logic_error("a record declares more than 256 fields");
    for (std::size_t i = 0; i < fields_.size(); ++i) {
        const FieldInfo& field = fields_[i];
        // Plain fields get no entry, so a JSON member with such a name is treated as unknown.
        if (field.fieldCase == FieldCase::Plain) continue;
        keys_.emplace_back(field.key, static_cast<std::uint16_t>(i));
        for (const std::string_view alt : field.altKeys) keys_.emplace_back(alt, static_cast<std::uint16_t>(i));
    }
    // The table size is a power of two, so masking replaces the modulo, and at least twice the
    // number of keys. Five keys need 10 slots and get 16, with mask 15. Since at least half the
    // slots stay empty, every probe meets an empty one and ends.
    std::size_t size = 8;
    while (size < keys_.size() * 2) size *= 2;
    slots_.assign(size, 0);
    mask_ = static_cast<std::uint32_t>(size - 1);
    for (std::size_t k = 0; k < keys_.size(); ++k) {
        std::uint32_t h = hashKey(keys_[k].first) & mask_;
        while (slots_[h] != 0) {
            // Equal keys start at the same slot, so probing is bound to meet an earlier duplicate,
            // including one among the alternative keys.
            if (keys_[slots_[h] - 1].first == keys_[k].first)
                throw std::logic_error("a record declares one JSON key twice: " + std::string(keys_[k].first));
            h = (h + 1) & mask_;
        }
        // Positions are stored plus one because zero marks an empty slot; lookups subtract it
        // again.
        slots_[h] = static_cast<std::uint16_t>(k + 1);
    }
}

// Tries the hinted field first and falls back to the hash table, so a wrong hint costs one
// comparison and never changes the result. Returns the field's index, or -1 for an unknown key.
int RecordInfo::find(std::string_view key, std::size_t hint) const noexcept {
    if (hint < fields_.size()) {
        const FieldInfo& expected = fields_[hint];
        // A plain field must be skipped here too, or the hint would accept a key that the table
        // leaves out.
        if (expected.fieldCase != FieldCase::Plain && sameRecordKey(expected.key, key)) return static_cast<int>(hint);
    }
    std::uint32_t h = hashKey(key) & mask_;
    while (slots_[h] != 0) {
        const auto& entry = keys_[slots_[h] - 1];
        // Different keys can share a slot chain, so the key itself is compared. An alternative key
        // yields the index of its field.
        if (sameRecordKey(entry.first, key)) return entry.second;
        h = (h + 1) & mask_;
    }
    return -1;
}

const Json& defaultJson() noexcept {
    // Built at compile time, so callers can use it even during static initialisation, and all
    // share one object.
    static constexpr Json json{JsonConfig::strict()};
    return json;
}

const Json& httpClientJson() noexcept {
    // The same arrangement with the settings for HTTP traffic.
    static constexpr Json json{JsonConfig::httpClient()};
    return json;
}

}  // namespace qorsdk::json
