#pragma once
#include <cstdint>
#include <string>

#include "qorsdk/json/Record.h"

namespace qorsdk {

/// An extended status of a work-order status, with its id.
struct WorkOrderStatusExtendedData {
    std::int32_t id = 0;
    std::string name{};
    QORSDK_RECORD(WorkOrderStatusExtendedData)
};

}  // namespace qorsdk
