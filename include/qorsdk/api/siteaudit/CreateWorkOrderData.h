#pragma once
#include <cstdint>
#include <string>

#include "qorsdk/json/Record.h"

namespace qorsdk {

/// The service's answer to creating a work order.
struct CreateWorkOrderData {
    std::int32_t id = 0;  // the new work order's id
    std::string warning{};
    QORSDK_RECORD(CreateWorkOrderData)
};

}  // namespace qorsdk
