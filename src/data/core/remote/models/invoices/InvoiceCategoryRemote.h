#pragma once
// The category of an invoice; also the element of the common-categories answer.
#include <cstdint>
#include <optional>
#include <string>

#include "qorsdk/json/Record.h"

namespace qorsdk::remote {

/// "Id" is required; "Name" reads as null when absent or null.
struct InvoiceCategoryRemote {
    std::int32_t id = 0;
    std::optional<std::string> name{};
    QORSDK_RECORD(InvoiceCategoryRemote)
};

}  // namespace qorsdk::remote
