#pragma once
#include <cstdint>
#include <string>

#include "qorsdk/json/Record.h"

namespace qorsdk {

/// One extended (sub-)status of a work-order status.
struct SdkWorkOrderStatusExtended {
    std::int32_t id = 0;
    std::string name{};
    QORSDK_RECORD(SdkWorkOrderStatusExtended)
};

}  // namespace qorsdk
