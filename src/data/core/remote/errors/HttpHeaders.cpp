/*
 * Stores header fields as a plain list in arrival order and answers lookups by scanning it, so
 * repeated names are kept and each lookup takes linear time.
 */
#include "data/core/remote/errors/HttpHeaders.h"

namespace qorsdk {

namespace {
// Folds only A to Z, independent of the locale; other bytes must match exactly.
char lower(char c) noexcept { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
}  // namespace

bool headerNameEquals(std::string_view a, std::string_view b) noexcept {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

void HttpHeaders::append(std::string name, std::string value) { entries_.emplace_back(std::move(name), std::move(value)); }

std::optional<std::string> HttpHeaders::first(std::string_view name) const {
    for (const auto& [n, v] : entries_) {
        // The value is copied out, so it stays valid when a later append reallocates the list.
        if (headerNameEquals(n, name)) return v;
    }
    return std::nullopt;
}

std::vector<std::string> HttpHeaders::values(std::string_view name) const {
    std::vector<std::string> out;
    for (const auto& [n, v] : entries_) {
        if (headerNameEquals(n, name)) out.push_back(v);
    }
    return out;
}

}  // namespace qorsdk
