/*
 * Turns JSON text into a flat array of nodes in one forward pass, without building a linked tree.
 * Nodes lie in document order, a container just before its contents, and refer to their characters
 * by 32-bit offsets, either into the source or into a side buffer that holds unescaped or repaired
 * text. `Document::parse` prepares the storage, runs a `Parser` over the text and only then
 * publishes raw pointers to the finished arrays. The parser's methods share one cursor: each value
 * method starts on the first character of its value and leaves the cursor just past the last. Any
 * error ends the parse with an exception that carries the byte offset.
 */
#include "qorsdk/json/Tree.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <string>

#include "json/Utf8.h"
#include "qorsdk/json/JsonException.h"

namespace qorsdk::json {

namespace {

// Characters that end an unquoted token.
constexpr bool isDelimiter(char c) noexcept {
    switch (c) {
        case ' ': case '\t': case '\n': case '\r':
        case ',': case ':': case '[': case ']': case '{': case '}': case '"':
            return true;
        default:
            return false;
    }
}

bool isDigit(char c) noexcept { return c >= '0' && c <= '9'; }

// Bytes that end the fast scan of a quoted string: the quote, a backslash, a control
// character, and the first byte of a sequence that must be checked as UTF-8.
constexpr auto kStringStops = [] {
    std::array<bool, 256> stops{};
    for (int c = 0; c < 256; ++c)
        stops[static_cast<std::size_t>(c)] = c < 0x20 || c == '"' || c == '\\' || c >= 0x80;
    return stops;
}();

const unsigned char* bytes(const char* p) noexcept { return reinterpret_cast<const unsigned char*>(p); }

// The first byte in [p, end) that ends the fast scan of a quoted string (see kStringStops), or
// `end`. Eight bytes are tested at a time: for each test, the lowest byte it flags is a true
// hit (a borrow only starts at a byte that matches, and only moves to higher bytes).
const char* findStringStop(const char* p, const char* end) noexcept {
    // The word test needs the first byte in memory to be the lowest byte of the word, which holds
    // only on little-endian machines. Elsewhere the byte loop below does all the work, as it also
    // does for the last seven bytes or fewer here.
    if constexpr (std::endian::native == std::endian::little) {
        constexpr std::uint64_t kOnes = 0x0101010101010101ull;
        constexpr std::uint64_t kHighBits = 0x8080808080808080ull;
        while (end - p >= 8) {
            std::uint64_t word;
            std::memcpy(&word, p, sizeof word);
            // XOR turns a matching byte into 0, and subtracting 1 from 0 borrows into its high
            // bit: 0x22 becomes 0x00, then 0xFF.
            const std::uint64_t quote = word ^ (kOnes * '"');
            const std::uint64_t backslash = word ^ (kOnes * '\\');
            // Control characters show by the same borrow: 0x1F - 0x20 gives 0xFF and is flagged,
            // while 0x20 - 0x20 gives 0 and is not. The plain `word` term flags bytes from 0x80
            // up, whose high bit is already set.
            const std::uint64_t stops = (((word - kOnes * 0x20) & ~word) | ((quote - kOnes) & ~quote) |
                                         ((backslash - kOnes) & ~backslash) | word) &
                                        kHighBits;
            // Each flag is bit 7 of its byte, so dividing by 8 gives the byte's index: a lowest
            // flag at bit 23 means byte 2.
            if (stops != 0) return p + std::countr_zero(stops) / 8;
            p += 8;
        }
    }
    while (p != end && !kStringStops[static_cast<unsigned char>(*p)]) ++p;
    return p;
}

// How many bytes of [p, end) are one of ',', ':', '[' and '{'. Counted in byte-wide lanes over
// blocks short enough that no lane overflows, so the loop stays in wide registers.
std::size_t countNodeMarks(const char* p, const char* end) noexcept {
    std::size_t marks = 0;
    while (p != end) {
        const std::size_t block = std::min<std::size_t>(static_cast<std::size_t>(end - p), 240);
        std::uint8_t blockMarks = 0;
        for (std::size_t i = 0; i < block; ++i) {
            const char c = p[i];
            // The comparisons are joined with `|` rather than `||` so that the loop body has no
            // branches. A character adds at most 1, so a block of 240 stays below the counter's
            // limit of 255.
            blockMarks = static_cast<std::uint8_t>(blockMarks + ((c == ',') | (c == ':') | (c == '[') | (c == '{')));
        }
        marks += blockMarks;
        p += block;
    }
    return marks;
}

// Copies [s, stop) to `out`, each ill-formed UTF-8 sequence as U+FFFD; returns the new end.
char* copyRepairingUtf8(const char* s, const char* stop, char* out) noexcept {
    while (s != stop) {
        if (static_cast<unsigned char>(*s) < 0x80) {
            *out++ = *s++;
            continue;
        }
        // A positive result is a whole sequence to copy; a negative one is the number of bad bytes
        // to skip. It is never 0, so the loop always advances.
        const int n = detail::utf8Sequence(bytes(s), bytes(stop));
        if (n > 0) {
            std::memcpy(out, s, static_cast<std::size_t>(n));
            out += n;
            s += n;
        } else {
            // The output can outgrow the input here: a lone 0xFF is one byte and becomes three.
            // Callers must reserve for that.
            std::memcpy(out, detail::kReplacement.data(), detail::kReplacement.size());
            out += detail::kReplacement.size();
            s += -n;
        }
    }
    return out;
}

// RFC 8259 number grammar.
bool isJsonNumber(std::string_view t) noexcept {
    std::size_t i = 0;
    const std::size_t n = t.size();
    if (i < n && t[i] == '-') ++i;
    if (i >= n) return false;
    // A leading zero stands alone. In "01" the scan stops at the 1, which starts neither a
    // fraction nor an exponent, so the final length test refuses it.
    if (t[i] == '0') {
        ++i;
    } else if (isDigit(t[i])) {
        while (i < n && isDigit(t[i])) ++i;
    } else {
        return false;
    }
    if (i < n && t[i] == '.') {
        ++i;
        if (i >= n || !isDigit(t[i])) return false;
        while (i < n && isDigit(t[i])) ++i;
    }
    if (i < n && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        if (i < n && (t[i] == '+' || t[i] == '-')) ++i;
        if (i >= n || !isDigit(t[i])) return false;
        while (i < n && isDigit(t[i])) ++i;
    }
    // Anything left over, such as the x in "1x", makes the whole token invalid.
    return i == n;
}

int hexValue(char c) noexcept {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Writes one code point and moves the caller's pointer past it; the caller must have room for up
// to four bytes. For U+20AC the three-byte branch gives E2 82 AC. Surrogates are not filtered
// here, so they must be replaced before the call.
void appendUtf8(char*& out, char32_t cp) noexcept {
    if (cp < 0x80) {
        *out++ = static_cast<char>(cp);
    } else if (cp < 0x800) {
        *out++ = static_cast<char>(0xC0 | (cp >> 6));
        *out++ = static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        *out++ = static_cast<char>(0xE0 | (cp >> 12));
        *out++ = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        *out++ = static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        *out++ = static_cast<char>(0xF0 | (cp >> 18));
        *out++ = static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        *out++ = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        *out++ = static_cast<char>(0x80 | (cp & 0x3F));
    }
}

}  // namespace

// Recursive-descent parser that fills the storage of the document it is given. An object serves
// for one `run`, since the cursor never goes back. A failure leaves the storage partly filled, and
// the exception keeps `Document::parse` from returning it.
class Parser {
public:
    Parser(Document& doc, std::string_view text, ParseOptions options)
        : doc_(doc), begin_(text.data()), p_(text.data()), end_(text.data() + text.size()), options_(options) {}

    void run() {
        // Offsets and node indexes are stored in 32 bits. This limit, checked before anything is
        // stored, keeps the narrowing casts below from losing bits, and `nodeBound` is at most one
        // more than the length.
        if (static_cast<std::uint64_t>(end_ - begin_) >= 0xFFFFFFFFull) fail(begin_, "the text is too long");
        doc_.storage_.nodes.reserve(nodeBound());
        skipSpace();
        parseValue(0);
        skipSpace();
        // Only one top-level value is allowed: "1 2" fails at offset 2.
        if (p_ != end_) fail(p_, "expected the end of the text after the value");
    }

private:
    // Every node but the first follows one of '[', '{', ',' and ':' (characters inside
    // strings only raise the bound), so the nodes fit in one array of this size, allocated
    // once: no growth, no copy, no unused half.
    std::size_t nodeBound() const noexcept {
        // For {"a":1,"b":[]} there are five marks, so the bound is 6 for 5 nodes; the empty array
        // accounts for the spare one.
        return countNodeMarks(begin_, end_) + 1;
    }

    [[noreturn]] void fail(const char* at, std::string_view what) const {
        const auto offset = static_cast<std::size_t>(at - begin_);
        throw JsonDecodingException(offset, "$",
                                    "Unexpected JSON token at offset " + std::to_string(offset) + ": " +
                                        std::string(what));
    }

    void skipSpace() noexcept {
        while (p_ != end_ && (*p_ == ' ' || *p_ == '\n' || *p_ == '\r' || *p_ == '\t')) ++p_;
    }

    // Appends a node and returns its index. A container starts with `index + 1` as its link, and
    // its parse method sets the final link and count once the contents are known. A scalar keeps
    // its source offset in the field that containers use for that link, because its text position
    // may end up pointing into the unescaped buffer.
    std::uint32_t push(NodeKind kind, const char* at) {
        const auto index = static_cast<std::uint32_t>(doc_.storage_.nodes.size());
        const auto offset = static_cast<std::uint32_t>(at - begin_);
        if (kind == NodeKind::Object || kind == NodeKind::Array)
            doc_.storage_.nodes.push_back({offset, 0, index + 1, kind, 0});
        else
            doc_.storage_.nodes.push_back({0, 0, offset, kind, 0});
        return index;
    }

    // Points a scalar's node at its characters in the source.
    void inPlace(detail::Node& node, const char* start, const char* stop) const noexcept {
        node.text = static_cast<std::uint32_t>(start - begin_);
        node.size = static_cast<std::uint32_t>(stop - start);
    }

    // Room for `capacity` bytes at the end of the unescaped texts; `finishUnescaped` trims it to what
    // was written and points the node there.
    char* reserveUnescaped(std::size_t capacity, const char* at) {
        // The returned pointer holds only until the buffer grows again, and `finishUnescaped`
        // finds the start by subtracting the capacity from the buffer's size. So only one
        // reservation may be open at a time, and it must be finished with the same capacity.
        const std::size_t used = doc_.storage_.unescaped.size();
        if (used + capacity >= 0xFFFFFFFFull) fail(at, "the text is too long");
        doc_.storage_.unescaped.resize(used + capacity);
        return doc_.storage_.unescaped.data() + used;
    }
    void finishUnescaped(detail::Node& node, std::size_t capacity, const char* written) {
        const std::size_t start = doc_.storage_.unescaped.size() - capacity;
        const auto length = static_cast<std::size_t>(written - (doc_.storage_.unescaped.data() + start));
        // Gives back the unused tail so that the next text starts right after this one: with start
        // 10, capacity 8 and 5 bytes written, the size goes from 18 to 15.
        doc_.storage_.unescaped.resize(start + length);
        node.text = static_cast<std::uint32_t>(start);
        node.size = static_cast<std::uint32_t>(length);
        // Tells readers that the node's offset counts from the unescaped buffer and not from the
        // source. The flag is added with `|=` so that `kQuoted` survives.
        node.flags |= detail::Node::kUnescaped;
    }

    // Chooses the parse method from the first character alone. `depth` is the number of containers
    // already open, 0 at the top, so a `maxDepth` of 1 accepts [] and refuses [[]].
    void parseValue(std::uint32_t depth) {
        if (p_ == end_) fail(p_, "expected a value, found the end of the text");
        switch (*p_) {
            case '{':
                return parseObject(depth + 1);
            case '[':
                return parseArray(depth + 1);
            case '"':
                return parseString(NodeKind::String);
            default:
                return parseLiteral();
        }
    }

    void parseObject(std::uint32_t depth) {
        // Checked before the node is pushed and before any recursion, so the limit also bounds how
        // deep the call stack goes.
        if (depth > options_.maxDepth) fail(p_, "the nesting is too deep");
        const std::uint32_t index = push(NodeKind::Object, p_);
        ++p_;
        std::uint32_t count = 0;
        skipSpace();
        // The empty object is handled apart because the loop insists on a key. Inside the loop a
        // closing brace can therefore only follow a comma.
        if (p_ != end_ && *p_ == '}') {
            ++p_;
        } else {
            for (;;) {
                skipSpace();
                if (p_ == end_) fail(p_, "expected an object key, found the end of the text");
                if (*p_ == '"') {
                    parseString(NodeKind::String);
                } else if (options_.lenient && !isDelimiter(*p_)) {
                    const char* start = p_;
                    // ORs all bytes of the word together: the result reaches 0x80 only if some
                    // byte did, so pure ASCII words skip the UTF-8 check in `setWord`.
                    unsigned char seen = 0;
                    while (p_ != end_ && !isDelimiter(*p_)) seen |= static_cast<unsigned char>(*p_++);
                    // A bare key is always a String, even when it reads null or 12, but unlike a
                    // quoted key it does not get `kQuoted`.
                    setWord(push(NodeKind::String, start), start, p_, seen >= 0x80);
                } else {
                    fail(p_, *p_ == '}' ? "trailing comma before the end of the object" : "expected a quoted object key");
                }
                skipSpace();
                if (p_ == end_ || *p_ != ':') fail(p_, "expected ':' after an object key");
                ++p_;
                skipSpace();
                parseValue(depth);
                // Counts members, not nodes: each member adds a key node and then its value with
                // everything inside it.
                ++count;
                skipSpace();
                if (p_ == end_) fail(p_, "expected ',' or '}', found the end of the text");
                if (*p_ == ',') {
                    ++p_;
                    continue;
                }
                if (*p_ == '}') {
                    ++p_;
                    break;
                }
                fail(p_, "expected ',' or '}' after an object member");
            }
        }
        // The node is looked up by index only now, after the contents were pushed, so no reference
        // is held while the array grows.
        detail::Node& node = doc_.storage_.nodes[index];
        node.size = count;
        // The link is the index just past the last descendant, which lets a reader step over the
        // whole container. In {"a":[1,2]} the array is node 2 and its link is 5, as is the
        // object's; their sizes are 2 and 1.
        node.link = static_cast<std::uint32_t>(doc_.storage_.nodes.size());
    }

    void parseArray(std::uint32_t depth) {
        if (depth > options_.maxDepth) fail(p_, "the nesting is too deep");
        const std::uint32_t index = push(NodeKind::Array, p_);
        ++p_;
        std::uint32_t count = 0;
        skipSpace();
        if (p_ != end_ && *p_ == ']') {
            ++p_;
        } else {
            for (;;) {
                skipSpace();
                // This check gives the trailing comma its own message: [1,] fails here at offset
                // 3. Without it, `parseLiteral` would still refuse the bracket, but only as a
                // missing value.
                if (p_ != end_ && *p_ == ']') fail(p_, "trailing comma before the end of the array");
                parseValue(depth);
                ++count;
                skipSpace();
                if (p_ == end_) fail(p_, "expected ',' or ']', found the end of the text");
                if (*p_ == ',') {
                    ++p_;
                    continue;
                }
                if (*p_ == ']') {
                    ++p_;
                    break;
                }
                fail(p_, "expected ',' or ']' after an array element");
            }
        }
        detail::Node& node = doc_.storage_.nodes[index];
        node.size = count;
        node.link = static_cast<std::uint32_t>(doc_.storage_.nodes.size());
    }

    // Works in two passes. The first finds the closing quote and notes whether the text can be
    // used as it stands; only if it cannot does the second write a converted copy. `kind` is the
    // kind given to the node.
    void parseString(NodeKind kind) {
        const char* quote = p_;
        const char* start = ++p_;
        bool escaped = false;
        std::size_t illFormed = 0;  // ill-formed UTF-8 sequences, each read as U+FFFD
        for (;;) {
            // Fast scan to the next quote, backslash, control character or non-ASCII byte.
            p_ = findStringStop(p_, end_);
            if (p_ == end_) fail(quote, "unterminated string");
            const auto c = static_cast<unsigned char>(*p_);
            if (c == '"') break;
            if (c == '\\') {
                escaped = true;
                if (p_ + 1 == end_) fail(quote, "unterminated string");
                // Steps over the escaped character too, so an escaped quote does not end the
                // string. Whether the escape is valid is checked in the second pass.
                p_ += 2;
                continue;
            }
            if (c >= 0x80) {
                // Reading up to `end_` cannot run past the closing quote, because a quote or
                // backslash is never a continuation byte and cuts the sequence short. Both passes
                // thus find the same ill-formed sequences, on which the capacity below depends.
                const int n = detail::utf8Sequence(bytes(p_), bytes(end_));
                if (n < 0) ++illFormed;
                p_ += n < 0 ? -n : n;
                continue;
            }
            if (!options_.lenient) fail(p_, "unescaped control character in a string");
            ++p_;
        }
        const char* stop = p_;
        ++p_;  // closing quote
        const std::uint32_t index = push(kind, quote);
        doc_.storage_.nodes[index].flags = detail::Node::kQuoted;
        // The common case needs no copy: the node refers to the source between the quotes.
        if (!escaped && illFormed == 0) {
            inPlace(doc_.storage_.nodes[index], start, stop);
            return;
        }
        // Unescaped text is never longer than its source; a replaced sequence (one byte at
        // least) takes three.
        const std::size_t capacity = static_cast<std::size_t>(stop - start) + 2 * illFormed;
        char* out = reserveUnescaped(capacity, quote);
        for (const char* s = start; s < stop;) {
            if (*s != '\\') {
                // When the first pass found nothing ill-formed, every byte can be copied without
                // another check.
                if (illFormed == 0 || static_cast<unsigned char>(*s) < 0x80) {
                    *out++ = *s++;
                    continue;
                }
                // Takes everything up to the next backslash at once, so that `copyRepairingUtf8`
                // sees whole sequences.
                const char* run = s;
                while (s < stop && *s != '\\') ++s;
                out = copyRepairingUtf8(run, s, out);
                continue;
            }
            // The first pass stepped over escapes in pairs, so a backslash here always has a
            // character after it before `stop`.
            const char e = s[1];
            s += 2;
            switch (e) {
                case '"': *out++ = '"'; break;
                case '\\': *out++ = '\\'; break;
                case '/': *out++ = '/'; break;
                case 'b': *out++ = '\b'; break;
                case 'f': *out++ = '\f'; break;
                case 'n': *out++ = '\n'; break;
                case 'r': *out++ = '\r'; break;
                case 't': *out++ = '\t'; break;
                case 'u': {
                    char32_t cp = readHex4(s, stop);
                    s += 4;
                    if (cp >= 0xD800 && cp <= 0xDBFF) {
                        if (stop - s >= 6 && s[0] == '\\' && s[1] == 'u') {
                            const char32_t low = readHex4(s + 2, stop);
                            if (low >= 0xDC00 && low <= 0xDFFF) {
                                cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                                s += 6;
                            } else {
                                cp = 0xFFFD;
                            }
                        } else {
                            cp = 0xFFFD;
                        }
                    } else if (cp >= 0xDC00 && cp <= 0xDFFF) {
                        cp = 0xFFFD;
                    }
                    appendUtf8(out, cp);
                    break;
                }
                default:
                    fail(s - 2, "invalid escape sequence in a string");
            }
        }
        finishUnescaped(doc_.storage_.nodes[index], capacity, out);
    }

    // Points a bare word's node at its characters, or at a repaired copy when they hold
    // ill-formed UTF-8.
    void setWord(std::uint32_t index, const char* start, const char* stop, bool nonAscii) {
        const std::string_view word(start, static_cast<std::size_t>(stop - start));
        if (!nonAscii || detail::isWellFormedUtf8(word)) {
            inPlace(doc_.storage_.nodes[index], start, stop);
            return;
        }
        // In the worst case every byte is ill-formed by itself and becomes three.
        const std::size_t capacity = 3 * word.size();
        char* out = copyRepairingUtf8(start, stop, reserveUnescaped(capacity, start));
        finishUnescaped(doc_.storage_.nodes[index], capacity, out);
    }

    // Reads exactly four hex digits, all before `stop`, or fails; callers can then step over four
    // characters without a check of their own. Each digit shifts the value by four bits, so 00e9
    // gives 0xE9.
    char32_t readHex4(const char* s, const char* stop) const {
        if (stop - s < 4) fail(s, "invalid \\u escape in a string");
        char32_t v = 0;
        for (int i = 0; i < 4; ++i) {
            const int h = hexValue(s[i]);
            if (h < 0) fail(s, "invalid \\u escape in a string");
            v = (v << 4) | static_cast<char32_t>(h);
        }
        return v;
    }

    void parseLiteral() {
        const char* start = p_;
        unsigned char seen = 0;
        while (p_ != end_ && !isDelimiter(*p_)) seen |= static_cast<unsigned char>(*p_++);
        const std::string_view token(start, static_cast<std::size_t>(p_ - start));
        // Happens when the value's place holds a delimiter, as in [,1] or {"a":}.
        if (token.empty()) fail(start, "expected a value");
        if (token == "null") {
            push(NodeKind::Null, start);
            return;
        }
        // Strict mode accepts just true, false and numbers that fit the grammar; lenient mode
        // takes any bare word. Either way the characters are kept as written and no number is
        // converted here, so its size is not checked.
        if (!options_.lenient && token != "true" && token != "false" && !isJsonNumber(token))
            fail(start, "expected a value (strings must be quoted)");
        setWord(push(NodeKind::Literal, start), start, p_, seen >= 0x80);
    }

    Document& doc_;
    const char* begin_;
    // The cursor: the next unread character, always within `begin_` and `end_`.
    const char* p_;
    const char* end_;
    ParseOptions options_;
};

Document Document::parse(std::string_view text, ParseOptions options, TreeStorage storage) {
    // A caller can lower the nesting limit but not raise it past the fixed maximum, since each
    // level costs stack.
    options.maxDepth = std::min(options.maxDepth, ParseOptions::kMaxNestingLimit);
    Document doc;
    doc.storage_ = std::move(storage);
    // Emptied before use because node indexes and text offsets are taken from the current sizes
    // and must start at 0.
    doc.storage_.clear();
    doc.source_ = text;
    Parser(doc, text, options).run();
    // Built after the run because the unescaped buffer may move as it grows, which would leave
    // earlier pointers dangling.
    doc.view_ = std::make_unique<detail::TreeView>(
        detail::TreeView{doc.storage_.nodes.data(), doc.source_.data(), doc.storage_.unescaped.data()});
    return doc;
}

}  // namespace qorsdk::json
