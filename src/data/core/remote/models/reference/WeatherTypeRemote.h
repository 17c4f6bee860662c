#pragma once
// One weather-event type; the answer of the weather-type list is a bare array of these.
#include <cstdint>
#include <optional>
#include <string>

#include "qorsdk/json/Record.h"

namespace qorsdk::remote {

/// Only "Id" is required.
struct WeatherTypeRemote {
    std::int32_t id = 0;
    std::optional<std::string> name{};
    QORSDK_RECORD(WeatherTypeRemote)
};

}  // namespace qorsdk::remote
