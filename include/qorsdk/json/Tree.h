#pragma once
// The JSON reader's tree: one flat array of nodes per document. Scalars keep their source
// characters (strings unescaped) and whether they were quoted, so "12.50" read into a text
// stays "12.50". Texts are well-formed UTF-8: each ill-formed sequence in a string, a key
// or a bare word reads as U+FFFD (one per maximal subpart, as Unicode recommends), in both
// the strict and the lenient reading. Texts that needed no unescaping or repair point into
// the source, which must outlive the document.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace qorsdk::json {

/// What a node holds. `Literal` is an unquoted scalar: a number, true, false, or (when the
/// reading is lenient) any bare word. `null` is its own kind.
enum class NodeKind : std::uint8_t { Null, Literal, String, Object, Array };

/// Options of the tokenizer.
struct ParseOptions {
    /// Also accept unquoted keys and unquoted string values, and raw control characters in strings.
    bool lenient = false;
    /// Containers nested deeper than this fail the reading.
    std::uint32_t maxDepth = 200;
};

namespace detail {
struct Node {
    const char* text;     // scalars and keys: their characters; containers: unused
    std::uint32_t size;   // scalars and keys: length of text; containers: element or member count
    std::uint32_t end;    // index one past this node's subtree
    std::uint32_t offset; // byte offset of the node in the source
    NodeKind kind;
    bool quoted;
};
}  // namespace detail

struct JsonMember;
class MemberIterator;
class ElementIterator;

/// A view of one node of a Document; valid as long as the document.
class NodeRef {
public:
    NodeRef(const detail::Node* nodes, std::uint32_t index) noexcept : nodes_(nodes), index_(index) {}

    NodeKind kind() const noexcept { return node().kind; }
    bool isNull() const noexcept { return kind() == NodeKind::Null; }
    bool isObject() const noexcept { return kind() == NodeKind::Object; }
    bool isArray() const noexcept { return kind() == NodeKind::Array; }
    /// True for scalars written between quotes.
    bool quoted() const noexcept { return node().quoted; }
    /// The characters of a scalar (unescaped for strings).
    std::string_view text() const noexcept { return {node().text, node().size}; }
    /// Byte offset of the node in the source text.
    std::size_t offset() const noexcept { return node().offset; }
    /// Number of elements of an array or members of an object.
    std::size_t size() const noexcept { return node().size; }

    /// One member of an object.
    using Member = JsonMember;
    template <class It>
    struct Range {
        It first, last;
        It begin() const noexcept { return first; }
        It end() const noexcept { return last; }
    };
    /// Members of an object in document order (empty for other kinds).
    Range<MemberIterator> members() const noexcept;
    /// Elements of an array in order (empty for other kinds).
    Range<ElementIterator> elements() const noexcept;
    /// The value of the last member with this key, if any.
    std::optional<NodeRef> find(std::string_view key) const noexcept;

private:
    const detail::Node& node() const noexcept { return nodes_[index_]; }
    const detail::Node* nodes_;
    std::uint32_t index_;
};

/// One member of an object.
struct JsonMember {
    NodeRef keyNode;
    NodeRef value;
    std::string_view key() const noexcept { return keyNode.text(); }
};

class MemberIterator {
public:
    MemberIterator(const detail::Node* nodes, std::uint32_t index) noexcept : nodes_(nodes), index_(index) {}
    JsonMember operator*() const noexcept { return {NodeRef(nodes_, index_), NodeRef(nodes_, index_ + 1)}; }
    MemberIterator& operator++() noexcept {
        index_ = nodes_[index_ + 1].end;
        return *this;
    }
    bool operator==(const MemberIterator& o) const noexcept { return index_ == o.index_; }

private:
    const detail::Node* nodes_;
    std::uint32_t index_;
};

class ElementIterator {
public:
    ElementIterator(const detail::Node* nodes, std::uint32_t index) noexcept : nodes_(nodes), index_(index) {}
    NodeRef operator*() const noexcept { return NodeRef(nodes_, index_); }
    ElementIterator& operator++() noexcept {
        index_ = nodes_[index_].end;
        return *this;
    }
    bool operator==(const ElementIterator& o) const noexcept { return index_ == o.index_; }

private:
    const detail::Node* nodes_;
    std::uint32_t index_;
};

inline NodeRef::Range<MemberIterator> NodeRef::members() const noexcept {
    const std::uint32_t first = isObject() ? index_ + 1 : node().end;
    return {{nodes_, first}, {nodes_, node().end}};
}

inline NodeRef::Range<ElementIterator> NodeRef::elements() const noexcept {
    const std::uint32_t first = isArray() ? index_ + 1 : node().end;
    return {{nodes_, first}, {nodes_, node().end}};
}

inline std::optional<NodeRef> NodeRef::find(std::string_view key) const noexcept {
    std::optional<NodeRef> found;
    for (const JsonMember m : members())
        if (m.key() == key) found = m.value;
    return found;
}

/// A parsed JSON text. Throws JsonDecodingException on malformed input.
class Document {
public:
    static Document parse(std::string_view text, ParseOptions options = {});

    NodeRef root() const noexcept { return NodeRef(nodes_.data(), 0); }
    std::string_view source() const noexcept { return source_; }

    Document(Document&&) noexcept = default;
    Document& operator=(Document&&) noexcept = default;

private:
    Document() = default;
    friend class Parser;
    std::vector<detail::Node> nodes_;
    std::vector<std::unique_ptr<char[]>> unescaped_;
    std::string_view source_;
};

}  // namespace qorsdk::json
