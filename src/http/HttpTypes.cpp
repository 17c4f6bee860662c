/*
 * Names the HTTP methods and implements a header list that keeps insertion order and may hold one
 * name several times. Lookups, replacement and removal all compare names through equalsIgnoreCase.
 * Appending keeps duplicates, while setting leaves one entry for the name.
 */
#include "qorsdk/http/HttpTypes.h"

#include <algorithm>

namespace qorsdk::http {

std::string_view methodName(HttpMethod method) noexcept {
    switch (method) {
        case HttpMethod::Get: return "GET";
        case HttpMethod::Post: return "POST";
        case HttpMethod::Put: return "PUT";
        case HttpMethod::Delete: return "DELETE";
        case HttpMethod::Patch: return "PATCH";
        case HttpMethod::Head: return "HEAD";
    }
    // Reached only by a value outside the enumerators, for instance one made by a cast.
    return "GET";
}

bool equalsIgnoreCase(std::string_view a, std::string_view b) noexcept {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // Only ASCII letters are folded, so the result doesn't depend on the locale.
               auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
               return lower(x) == lower(y);
           });
}

void Headers::append(std::string name, std::string value) { entries_.push_back(Entry{std::move(name), std::move(value)}); }

void Headers::set(std::string name, std::string value) {
    auto first = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return equalsIgnoreCase(e.name, name); });
    if (first == entries_.end()) {
        append(std::move(name), std::move(value));
        return;
    }
    // The first match is overwritten where it stands. Setting "a" to 9 in A:1, B:2, a:3 gives a:9,
    // B:2.
    first->name = std::move(name);
    first->value = std::move(value);
    // The parameter has been moved from, so the later duplicates are compared with the stored
    // name. That entry lies before the erased range and doesn't shift.
    const auto& kept = first->name;
    entries_.erase(std::remove_if(first + 1, entries_.end(), [&](const Entry& e) { return equalsIgnoreCase(e.name, kept); }),
                   entries_.end());
}

void Headers::remove(std::string_view name) {
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return equalsIgnoreCase(e.name, name); }),
                   entries_.end());
}

bool Headers::contains(std::string_view name) const noexcept {
    return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) { return equalsIgnoreCase(e.name, name); });
}

std::optional<std::string> Headers::get(std::string_view name) const {
    for (const auto& e : entries_)
        if (equalsIgnoreCase(e.name, name)) return e.value;
    return std::nullopt;
}

std::vector<std::string> Headers::getAll(std::string_view name) const {
    std::vector<std::string> out;
    for (const auto& e : entries_)
        if (equalsIgnoreCase(e.name, name)) out.push_back(e.value);
    return out;
}

}  // namespace qorsdk::http
