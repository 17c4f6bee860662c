#pragma once
// List conversion shared by the site-audit wire mappers: every element converted in order into
// a list reserved at the source's size; an absent list gives an empty one.
#include <optional>
#include <type_traits>
#include <vector>

namespace qorsdk::detail {

template <class In, class Convert>
auto mapEach(const std::vector<In>& items, Convert&& convert) {
    std::vector<std::decay_t<std::invoke_result_t<Convert&, const In&>>> out;
    out.reserve(items.size());
    for (const In& item : items) out.push_back(convert(item));
    return out;
}

template <class In, class Convert>
auto mapEach(const std::optional<std::vector<In>>& items, Convert&& convert) {
    static const std::vector<In> none;
    return mapEach(items ? *items : none, std::forward<Convert>(convert));
}

}  // namespace qorsdk::detail
