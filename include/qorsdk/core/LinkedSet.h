#pragma once
// A set that keeps its elements in the order of their first insertion.
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "qorsdk/core/ValueTraits.h"

namespace qorsdk {

/// A set of values in the order in which each value was first inserted: inserting a value the
/// set holds already changes nothing. Iteration and the text form ("[a, b]") follow that
/// order; equality is that of sets (the same values, in any order) and the hash is the sum of
/// the values' hashes, in wrapping 32-bit arithmetic.
template <class T>
class LinkedSet {
public:
    using value_type = T;
    using const_iterator = typename std::vector<T>::const_iterator;

    LinkedSet() = default;
    /// The values of `values` in the order of their first occurrence.
    explicit LinkedSet(std::vector<T> values) {
        values_.reserve(values.size());
        for (T& v : values) insert(std::move(v));
    }
    LinkedSet(std::initializer_list<T> values) {
        for (const T& v : values) insert(v);
    }

    /// Adds `value` at the end unless the set holds it; true when it was added.
    bool insert(T value) {
        if (!index_.insert(value).second) return false;
        values_.push_back(std::move(value));
        return true;
    }

    bool contains(const T& value) const { return index_.count(value) != 0; }
    std::size_t size() const noexcept { return values_.size(); }
    bool empty() const noexcept { return values_.empty(); }
    const_iterator begin() const noexcept { return values_.begin(); }
    const_iterator end() const noexcept { return values_.end(); }
    /// The values in insertion order.
    const std::vector<T>& values() const noexcept { return values_; }

    bool operator==(const LinkedSet& other) const { return index_ == other.index_; }
    std::int32_t hashCode() const noexcept {
        std::uint32_t h = 0;
        for (const T& v : values_) h += static_cast<std::uint32_t>(hashOf(v));
        return static_cast<std::int32_t>(h);
    }
    std::string toString() const { return textOf(values_); }

private:
    std::vector<T> values_;
    std::set<T> index_;
};

}  // namespace qorsdk
