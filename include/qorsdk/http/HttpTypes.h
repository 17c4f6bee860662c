#pragma once
// Plain HTTP values shared by the engine and the client: methods, ordered multi-valued
// headers, time limits and the answer as it arrives.
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qorsdk::http {

enum class HttpMethod { Get, Post, Put, Delete, Patch, Head };

std::string_view methodName(HttpMethod method) noexcept;

/// Ordered, multi-valued headers with case-insensitive names.
class Headers {
public:
    struct Entry {
        std::string name;
        std::string value;
        friend bool operator==(const Entry&, const Entry&) = default;
    };

    Headers() = default;
    Headers(std::initializer_list<Entry> entries) : entries_(entries) {}

    /// Adds a value after the existing ones.
    void append(std::string name, std::string value);
    /// Replaces every value of `name` by one value, keeping the first one's position.
    void set(std::string name, std::string value);
    /// Removes every value of `name`.
    void remove(std::string_view name);
    bool contains(std::string_view name) const noexcept;
    /// The first value of `name`.
    std::optional<std::string> get(std::string_view name) const;
    std::vector<std::string> getAll(std::string_view name) const;

    /// Makes room for `count` entries in all.
    void reserve(std::size_t count) { entries_.reserve(count); }
    const std::vector<Entry>& entries() const noexcept { return entries_; }
    bool empty() const noexcept { return entries_.empty(); }
    std::size_t size() const noexcept { return entries_.size(); }
    friend bool operator==(const Headers&, const Headers&) = default;

private:
    std::vector<Entry> entries_;
};

bool equalsIgnoreCase(std::string_view a, std::string_view b) noexcept;

/// One part of a multipart/form-data body.
struct MultipartPart {
    std::string name;
    std::optional<std::string> fileName;
    std::optional<std::string> contentType;
    std::vector<std::uint8_t> data;
    Headers headers;
};

/// The time limits of one request; zero means no limit.
struct Timeouts {
    std::chrono::milliseconds request{0};
    std::chrono::milliseconds connect{0};
    /// The longest silence between two bytes, in either direction, counted from the moment the
    /// connection stands.
    std::chrono::milliseconds socket{0};
};

/// An answer as it arrived.
struct HttpResponseData {
    int status = 0;
    std::string reasonPhrase;
    Headers headers;
    /// The body's bytes as they arrived.
    std::string body;

    const std::string& bodyText() const noexcept { return body; }
};

}  // namespace qorsdk::http
