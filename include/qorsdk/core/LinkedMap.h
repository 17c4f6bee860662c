#pragma once
// A map that keeps its keys in the order they were first inserted, for id-to-name and
// title-to-value tables whose order is the server's or the user's.
#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "qorsdk/core/ValueTraits.h"

namespace qorsdk {

/// Keys in first-insertion order; putting a key that is present replaces its value in place.
/// Lookups go through a hash index, so a table of a few thousand providers or categories
/// builds in linear time.
/// Equality ignores the order (two maps are equal when they hold the same entries), the hash
/// is the sum of hash(key) ^ hash(value) over the entries, and the text form lists the entries
/// in order as "{key=value, ...}".
template <class K, class V>
class LinkedMap {
public:
    using value_type = std::pair<K, V>;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    LinkedMap() = default;
    /// Puts the entries in order: a repeated key keeps its first place and takes the last value.
    LinkedMap(std::initializer_list<value_type> entries) {
        for (const value_type& e : entries) put(e.first, e.second);
    }

    /// Sets the value of `key`: a new key goes to the end, a present one keeps its place.
    V& put(K key, V value) {
        const auto [slot, added] = index_.try_emplace(key, entries_.size());
        if (!added) return entries_[slot->second].second = std::move(value);
        return entries_.emplace_back(std::move(key), std::move(value)).second;
    }

    /// The value of `key`, or null when it is absent.
    const V* find(const K& key) const noexcept {
        const auto it = index_.find(key);
        return it == index_.end() ? nullptr : &entries_[it->second].second;
    }
    bool contains(const K& key) const noexcept { return find(key) != nullptr; }

    std::size_t size() const noexcept { return entries_.size(); }
    bool empty() const noexcept { return entries_.empty(); }
    void clear() noexcept {
        entries_.clear();
        index_.clear();
    }
    const_iterator begin() const noexcept { return entries_.begin(); }
    const_iterator end() const noexcept { return entries_.end(); }

    bool operator==(const LinkedMap& other) const noexcept {
        if (size() != other.size()) return false;
        for (const value_type& e : entries_) {
            const V* theirs = other.find(e.first);
            if (theirs == nullptr || !valuesEqual(e.second, *theirs)) return false;
        }
        return true;
    }

    std::int32_t hashCode() const noexcept {
        std::uint32_t h = 0;
        for (const value_type& e : entries_) h += static_cast<std::uint32_t>(hashOf(e.first) ^ hashOf(e.second));
        return static_cast<std::int32_t>(h);
    }

    std::string toString() const {
        std::string out = "{";
        bool first = true;
        for (const value_type& e : entries_) {
            if (!first) out += ", ";
            first = false;
            out += textOf(e.first) + "=" + textOf(e.second);
        }
        return out + "}";
    }

private:
    std::vector<value_type> entries_;
    std::unordered_map<K, std::size_t> index_;  // key to its place in entries_
};

}  // namespace qorsdk
