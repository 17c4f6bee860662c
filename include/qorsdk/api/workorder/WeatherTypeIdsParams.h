#pragma once
// A selector of the work-order list filters: which weather types, by id, the list is narrowed to.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "qorsdk/api/account/SealedValue.h"
#include "qorsdk/api/workorder/SelectorSingleton.h"
#include "qorsdk/json/Record.h"

namespace qorsdk {

/// Every weather type.
struct WeatherTypeIdsParamsAll : detail::SelectorSingleton<WeatherTypeIdsParamsAll> {
    static constexpr std::string_view kName = "All";
};

/// The weather types with these ids.
struct WeatherTypeIdsParamsWeatherTypeIds {
    std::vector<std::int32_t> weatherTypeIds{};
    QORSDK_RECORD(WeatherTypeIdsParamsWeatherTypeIds)
};

/// Which weather types, by id, the list is narrowed to.
class WeatherTypeIdsParams
    : public detail::SealedValue<WeatherTypeIdsParamsAll, WeatherTypeIdsParamsWeatherTypeIds> {
public:
    using All = WeatherTypeIdsParamsAll;
    using WeatherTypeIds = WeatherTypeIdsParamsWeatherTypeIds;
    using SealedValue::SealedValue;
};

}  // namespace qorsdk
