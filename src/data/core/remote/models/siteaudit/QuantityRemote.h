#pragma once
// The quantity recorded on a check item, as the service nests it in check items and check-item
// templates.
#include <cstdint>
#include <optional>
#include <string>

#include "qorsdk/json/Record.h"

namespace qorsdk::remote {

/// Every key may be absent. An absent "Value" reads as 0 and a value of 0 is not written; a JSON
/// null under "Value" still reads as null.
struct QuantityRemote {
    std::optional<std::int32_t> id{};
    std::optional<std::string> unit{};
    std::optional<std::int32_t> value = 0;
    QORSDK_RECORD(QuantityRemote)
};

}  // namespace qorsdk::remote
