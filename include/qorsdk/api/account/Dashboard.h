#pragma once
#include <cstdint>
#include <string>

#include "qorsdk/json/Record.h"

namespace qorsdk {

/// One dashboard setup of the signed-in user.
struct Dashboard {
    std::int32_t id = 0;
    std::string name{};
    QORSDK_RECORD(Dashboard)
};

}  // namespace qorsdk
