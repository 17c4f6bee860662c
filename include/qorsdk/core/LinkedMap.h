#pragma once
// A map that keeps its keys in the order they were first put: iteration walks the entries in
// that order, and putting a value under a key already present replaces the value in place.
// Two maps are equal when they hold the same entries, whatever their order.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "qorsdk/core/ValueTraits.h"

namespace qorsdk {

template <class K, class V>
class LinkedMap {
public:
    using key_type = K;
    using mapped_type = V;
    using value_type = std::pair<K, V>;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    LinkedMap() = default;
    /// The entries put in order; a repeated key keeps its first place and its last value.
    LinkedMap(std::initializer_list<value_type> entries) {
        for (const auto& [k, v] : entries) put(k, v);
    }

    /// Puts `value` under `key`: a new key goes to the end, a present one keeps its place.
    void put(K key, V value) {
        const auto [slot, added] = index_.try_emplace(key, entries_.size());
        if (added) {
            entries_.emplace_back(std::move(key), std::move(value));
        } else {
            entries_[slot->second].second = std::move(value);
        }
    }

    /// The value under `key`, or null when the key is absent.
    const V* find(const K& key) const {
        const auto slot = index_.find(key);
        return slot == index_.end() ? nullptr : &entries_[slot->second].second;
    }
    bool contains(const K& key) const { return index_.contains(key); }

    std::size_t size() const noexcept { return entries_.size(); }
    bool empty() const noexcept { return entries_.empty(); }
    const_iterator begin() const noexcept { return entries_.begin(); }
    const_iterator end() const noexcept { return entries_.end(); }

    friend bool operator==(const LinkedMap& a, const LinkedMap& b) {
        if (a.size() != b.size()) return false;
        for (const auto& [k, v] : a.entries_) {
            const V* other = b.find(k);
            if (other == nullptr || !valuesEqual(v, *other)) return false;
        }
        return true;
    }

    /// The sum of key-hash xor value-hash over the entries, so the order does not count.
    std::int32_t hashCode() const noexcept {
        std::uint32_t h = 0;
        for (const auto& [k, v] : entries_) h += static_cast<std::uint32_t>(hashOf(k) ^ hashOf(v));
        return static_cast<std::int32_t>(h);
    }

    /// "{1=Rain, 2=Snow}", in iteration order.
    std::string toString() const {
        std::string out = "{";
        bool first = true;
        for (const auto& [k, v] : entries_) {
            if (!first) out += ", ";
            first = false;
            out += textOf(k) + "=" + textOf(v);
        }
        return out + "}";
    }

private:
    std::vector<value_type> entries_;
    std::unordered_map<K, std::size_t> index_;
};

}  // namespace qorsdk
