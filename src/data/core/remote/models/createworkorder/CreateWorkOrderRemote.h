#pragma once
// The service's answer to a created work order: the new work order's id (under the
// lower-case key "id", required) and an optional warning.
#include <cstdint>
#include <optional>
#include <string>

#include "qorsdk/json/Record.h"

namespace qorsdk::remote {

struct CreateWorkOrderRemote {
    std::int32_t id = 0;
    std::optional<std::string> warning{};
    QORSDK_RECORD(CreateWorkOrderRemote)
};

}  // namespace qorsdk::remote
