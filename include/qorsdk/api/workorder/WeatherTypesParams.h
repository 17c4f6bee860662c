#pragma once
// A selector of the work-order list filters: which weather types, by name, the list is narrowed to.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "qorsdk/api/account/SealedValue.h"
#include "qorsdk/api/workorder/SelectorSingleton.h"
#include "qorsdk/json/Record.h"

namespace qorsdk {

/// Every weather type.
struct WeatherTypesParamsAll : detail::SelectorSingleton<WeatherTypesParamsAll> {
    static constexpr std::string_view kName = "All";
};

/// The weather types with these names.
struct WeatherTypesParamsWeatherTypes {
    std::vector<std::string> weatherTypes{};
    QORSDK_RECORD(WeatherTypesParamsWeatherTypes)
};

/// Which weather types, by name, the list is narrowed to.
class WeatherTypesParams
    : public detail::SealedValue<WeatherTypesParamsAll, WeatherTypesParamsWeatherTypes> {
public:
    using All = WeatherTypesParamsAll;
    using WeatherTypes = WeatherTypesParamsWeatherTypes;
    using SealedValue::SealedValue;
};

}  // namespace qorsdk
