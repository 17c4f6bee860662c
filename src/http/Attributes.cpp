/*
 * Keeps named values in a list searched from the front; `set` replaces an existing name, so each
 * name occurs once.
 */
#include "qorsdk/http/Attributes.h"

#include <algorithm>

namespace qorsdk::http {

void Attributes::set(const std::string& name, std::shared_ptr<const void> value) {
    for (auto& e : entries_) {
        if (e.first == name) {
            // Replaced in place, the entry keeps its position in `names()`.
            e.second = std::move(value);
            return;
        }
    }
    entries_.emplace_back(name, std::move(value));
}

// The pointer is borrowed from the entry; null means a missing name or a stored null.
const void* Attributes::find(std::string_view name) const {
    for (const auto& e : entries_)
        if (e.first == name) return e.second.get();
    return nullptr;
}

void Attributes::erase(std::string_view name) {
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [&](const auto& e) { return e.first == name; }),
                   entries_.end());
}

std::vector<std::string> Attributes::names() const {
    std::vector<std::string> out;
    for (const auto& e : entries_) out.push_back(e.first);
    return out;
}

}  // namespace qorsdk::http
