#pragma once
// Maps every element of a list through a mapper object with a `map` member.
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

namespace qorsdk {

template <class In, class Mapper>
auto mapAll(const std::vector<In>& items, const Mapper& mapper) {
    std::vector<std::decay_t<decltype(mapper.map(std::declval<const In&>()))>> out;
    out.reserve(items.size());
    for (const In& item : items) out.push_back(mapper.map(item));
    return out;
}

// An absent list maps to an empty one.
template <class In, class Mapper>
auto mapAll(const std::optional<std::vector<In>>& items, const Mapper& mapper) {
    return items ? mapAll(*items, mapper) : decltype(mapAll(*items, mapper)){};
}

}  // namespace qorsdk
