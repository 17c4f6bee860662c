#pragma once
// The header fields of an HTTP answer (or request), in the order they arrived. A name may
// occur several times; lookups compare names without regard to ASCII case.
#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qorsdk {

class HttpHeaders {
public:
    using Entry = std::pair<std::string, std::string>;

    HttpHeaders() = default;
    HttpHeaders(std::initializer_list<Entry> entries) : entries_(entries) {}

    /// Adds one field after the existing ones; an existing field of that name stays.
    void append(std::string name, std::string value);

    /// The value of the first field named `name`.
    std::optional<std::string> first(std::string_view name) const;
    /// The values of every field named `name`, in order.
    std::vector<std::string> values(std::string_view name) const;
    bool contains(std::string_view name) const { return first(name).has_value(); }

    /// Every field in arrival order, names as received.
    const std::vector<Entry>& entries() const noexcept { return entries_; }
    bool empty() const noexcept { return entries_.empty(); }
    std::size_t size() const noexcept { return entries_.size(); }

    friend bool operator==(const HttpHeaders&, const HttpHeaders&) = default;

private:
    std::vector<Entry> entries_;
};

/// ASCII case-insensitive equality of header names.
bool headerNameEquals(std::string_view a, std::string_view b) noexcept;

}  // namespace qorsdk
