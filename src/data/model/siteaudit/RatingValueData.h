#pragma once
// The rating of a check item in the middle layer. The six field-less ratings are shared values
// on detail::SelectorSingleton: a type stands for its one value, so a rating equals only itself
// and is shown and hashed by its short name ("Untouched").
#include <cstdint>
#include <string_view>

#include "qorsdk/api/account/SealedValue.h"
#include "qorsdk/api/workorder/SelectorSingleton.h"
#include "qorsdk/json/Record.h"

namespace qorsdk {

struct RatingValueDataUntouched : detail::SelectorSingleton<RatingValueDataUntouched> {
    static constexpr std::string_view kName = "Untouched";
};
struct RatingValueDataNA : detail::SelectorSingleton<RatingValueDataNA> {
    static constexpr std::string_view kName = "NA";
};
struct RatingValueDataFail : detail::SelectorSingleton<RatingValueDataFail> {
    static constexpr std::string_view kName = "Fail";
};
struct RatingValueDataChecked : detail::SelectorSingleton<RatingValueDataChecked> {
    static constexpr std::string_view kName = "Checked";
};
struct RatingValueDataGood : detail::SelectorSingleton<RatingValueDataGood> {
    static constexpr std::string_view kName = "Good";
};
struct RatingValueDataGreat : detail::SelectorSingleton<RatingValueDataGreat> {
    static constexpr std::string_view kName = "Great";
};
struct RatingValueDataNumeric {
    std::int32_t number = 0;
    QORSDK_RECORD(RatingValueDataNumeric)
};
struct RatingValueDataPercentage {
    std::int32_t percent = 0;
    QORSDK_RECORD(RatingValueDataPercentage)
};

/// Not rated yet, not applicable, failed, passed (pass/fail), good or great (weighted), a
/// number or a percentage.
class RatingValueData
    : public detail::SealedValue<RatingValueDataUntouched, RatingValueDataNA, RatingValueDataFail,
                                 RatingValueDataChecked, RatingValueDataGood, RatingValueDataGreat,
                                 RatingValueDataNumeric, RatingValueDataPercentage> {
public:
    using Untouched = RatingValueDataUntouched;
    using NA = RatingValueDataNA;
    using Fail = RatingValueDataFail;
    using Checked = RatingValueDataChecked;
    using Good = RatingValueDataGood;
    using Great = RatingValueDataGreat;
    using Numeric = RatingValueDataNumeric;
    using Percentage = RatingValueDataPercentage;
    using SealedValue::SealedValue;
    /// Not rated yet.
    RatingValueData() : SealedValue(Untouched::shared()) {}
};

}  // namespace qorsdk
