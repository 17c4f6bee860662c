#pragma once
// The JSON reader's tree: one flat array of 16-byte nodes per document, with no allocation
// per node. Scalars keep their source characters (strings unescaped) and whether they were
// quoted, so "12.50" read into a text stays "12.50". Texts are well-formed UTF-8: each ill-formed sequence in a string, a key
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
    /// The deepest nesting any caller may ask for. The reader descends one level of its own
    /// call stack per level of nesting, so a larger `maxDepth` is taken as this value: a
    /// document nested deeper fails the reading instead of overflowing the stack.
    static constexpr std::uint32_t kMaxNestingLimit = 1000;

    /// Also accept unquoted keys and unquoted string values, and raw control characters in strings.
    bool lenient = false;
    /// Containers nested deeper than this fail the reading (at most kMaxNestingLimit).
    std::uint32_t maxDepth = 200;
};

namespace detail {
/// 16 bytes per node, all in one array sized once from the text, so that the tree of a text
/// takes about twice the text's size. Texts are offsets: into the source when they needed no
/// unescaping or repair, otherwise into the document's one buffer of unescaped texts.
struct Node {
    std::uint32_t text;   // scalars and keys: offset of their characters; containers: source offset
    std::uint32_t size;   // scalars and keys: length of the text; containers: element or member count
    std::uint32_t link;   // containers: index one past the subtree; scalars: source offset
    NodeKind kind;
    std::uint8_t flags;   // kQuoted, kUnescaped
    static constexpr std::uint8_t kQuoted = 1;
    static constexpr std::uint8_t kUnescaped = 2;

    bool isContainer() const noexcept { return kind == NodeKind::Object || kind == NodeKind::Array; }
    std::uint32_t end(std::uint32_t index) const noexcept { return isContainer() ? link : index + 1; }
};
static_assert(sizeof(Node) == 16);

/// Where a document's nodes and texts are. The document keeps it on the heap, so that it stays
/// where it is when the document is moved, and a node's view (this address and an index) fits in
/// two registers.
struct TreeView {
    const Node* nodes;
    const char* source;
    const char* unescaped;
};
}  // namespace detail

struct JsonMember;
class MemberIterator;
class ElementIterator;

/// The room of a document's tree: its nodes and its unescaped texts. A reader of one large text
/// after another hands the room of one document to the next (`Document::parse`,
/// `Document::takeStorage`), so that the tree's memory is allocated once, at its largest, instead
/// of once per text.
struct TreeStorage {
    std::vector<detail::Node> nodes;
    std::vector<char> unescaped;

    /// Bytes of room held.
    std::size_t roomBytes() const noexcept { return nodes.capacity() * sizeof(detail::Node) + unescaped.capacity(); }
    /// Empties both, keeping their room.
    void clear() noexcept {
        nodes.clear();
        unescaped.clear();
    }
};

/// A view of one node of a Document; valid as long as the document.
class NodeRef {
public:
    NodeRef(const detail::TreeView* tree, std::uint32_t index) noexcept : tree_(tree), index_(index) {}

    NodeKind kind() const noexcept { return node().kind; }
    bool isNull() const noexcept { return kind() == NodeKind::Null; }
    bool isObject() const noexcept { return kind() == NodeKind::Object; }
    bool isArray() const noexcept { return kind() == NodeKind::Array; }
    /// True for scalars written between quotes.
    bool quoted() const noexcept { return (node().flags & detail::Node::kQuoted) != 0; }
    /// The characters of a scalar (unescaped for strings).
    std::string_view text() const noexcept {
        const detail::Node& n = node();
        if (n.isContainer()) return {};
        const char* base = (n.flags & detail::Node::kUnescaped) ? tree_->unescaped : tree_->source;
        return {base + n.text, n.size};
    }
    /// Byte offset of the node in the source text.
    std::size_t offset() const noexcept { return node().isContainer() ? node().text : node().link; }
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
    const detail::Node& node() const noexcept { return tree_->nodes[index_]; }
    const detail::TreeView* tree_;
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
    MemberIterator(const detail::TreeView* tree, std::uint32_t index) noexcept : tree_(tree), index_(index) {}
    JsonMember operator*() const noexcept { return {NodeRef(tree_, index_), NodeRef(tree_, index_ + 1)}; }
    MemberIterator& operator++() noexcept {
        index_ = tree_->nodes[index_ + 1].end(index_ + 1);
        return *this;
    }
    bool operator==(const MemberIterator& o) const noexcept { return index_ == o.index_; }

private:
    const detail::TreeView* tree_;
    std::uint32_t index_;
};

class ElementIterator {
public:
    ElementIterator(const detail::TreeView* tree, std::uint32_t index) noexcept : tree_(tree), index_(index) {}
    NodeRef operator*() const noexcept { return NodeRef(tree_, index_); }
    ElementIterator& operator++() noexcept {
        index_ = tree_->nodes[index_].end(index_);
        return *this;
    }
    bool operator==(const ElementIterator& o) const noexcept { return index_ == o.index_; }

private:
    const detail::TreeView* tree_;
    std::uint32_t index_;
};

inline NodeRef::Range<MemberIterator> NodeRef::members() const noexcept {
    const std::uint32_t end = node().end(index_);
    const std::uint32_t first = isObject() ? index_ + 1 : end;
    return {{tree_, first}, {tree_, end}};
}

inline NodeRef::Range<ElementIterator> NodeRef::elements() const noexcept {
    const std::uint32_t end = node().end(index_);
    const std::uint32_t first = isArray() ? index_ + 1 : end;
    return {{tree_, first}, {tree_, end}};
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
    /// Parses `text`, building the tree in the room of `storage` (what it holds is dropped; room
    /// it lacks is allocated). A text that fails to parse takes the storage with it.
    static Document parse(std::string_view text, ParseOptions options = {}, TreeStorage storage = {});

    NodeRef root() const noexcept { return NodeRef(view_.get(), 0); }
    std::string_view source() const noexcept { return source_; }
    /// Bytes the document holds beyond the source text: its nodes and unescaped texts.
    std::size_t memoryUsage() const noexcept { return storage_.roomBytes(); }
    /// Hands the tree's room on (for a later `parse`); the document holds nothing afterwards and
    /// its nodes may not be read any more.
    TreeStorage takeStorage() && noexcept {
        view_.reset();
        return std::move(storage_);
    }

    Document(Document&&) noexcept = default;
    Document& operator=(Document&&) noexcept = default;

private:
    Document() = default;
    friend class Parser;
    // The nodes, and every text that needed unescaping or repair, one after another.
    TreeStorage storage_;
    std::string_view source_;
    std::unique_ptr<detail::TreeView> view_;  // set once the nodes and texts are complete
};

}  // namespace qorsdk::json
