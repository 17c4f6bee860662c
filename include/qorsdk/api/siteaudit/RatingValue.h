#pragma once
// The rating a check item holds. The six field-less ratings are shared values on
// detail::SelectorSingleton: a type stands for its one value, so a rating equals only itself
// and is shown and hashed by its short name ("Untouched").
#include <cstdint>
#include <string_view>

#include "qorsdk/api/account/SealedValue.h"
#include "qorsdk/api/workorder/SelectorSingleton.h"
#include "qorsdk/json/Record.h"

namespace qorsdk {

/// Not rated yet (score -1).
struct RatingValueUntouched : detail::SelectorSingleton<RatingValueUntouched> {
    static constexpr std::string_view kName = "Untouched";
};
/// Rated as not applicable (score -2).
struct RatingValueNA : detail::SelectorSingleton<RatingValueNA> {
    static constexpr std::string_view kName = "NA";
};
/// The first (failing) choice of a pass/fail or weighted item.
struct RatingValueFail : detail::SelectorSingleton<RatingValueFail> {
    static constexpr std::string_view kName = "Fail";
};
/// The second (passing) choice of a pass/fail item.
struct RatingValueChecked : detail::SelectorSingleton<RatingValueChecked> {
    static constexpr std::string_view kName = "Checked";
};
/// The second choice of a weighted item.
struct RatingValueGood : detail::SelectorSingleton<RatingValueGood> {
    static constexpr std::string_view kName = "Good";
};
/// The third choice of a weighted item.
struct RatingValueGreat : detail::SelectorSingleton<RatingValueGreat> {
    static constexpr std::string_view kName = "Great";
};
/// A numeric rating: "Numeric(number=3)", hashed as the number.
struct RatingValueNumeric {
    std::int32_t number = 0;
    QORSDK_RECORD(RatingValueNumeric)
};
/// A percentage rating: "Percentage(percent=3)", hashed as the percentage.
struct RatingValuePercentage {
    std::int32_t percent = 0;
    QORSDK_RECORD(RatingValuePercentage)
};

/// The rating a check item holds.
class RatingValue
    : public detail::SealedValue<RatingValueUntouched, RatingValueNA, RatingValueFail, RatingValueChecked,
                                 RatingValueGood, RatingValueGreat, RatingValueNumeric, RatingValuePercentage> {
public:
    using Untouched = RatingValueUntouched;
    using NA = RatingValueNA;
    using Fail = RatingValueFail;
    using Checked = RatingValueChecked;
    using Good = RatingValueGood;
    using Great = RatingValueGreat;
    using Numeric = RatingValueNumeric;
    using Percentage = RatingValuePercentage;
    using SealedValue::SealedValue;
    /// Not rated yet.
    RatingValue() : SealedValue(Untouched::shared()) {}
};

}  // namespace qorsdk
