#pragma once
// The status of an invoice: its id and display name.
#include <cstdint>
#include <optional>
#include <string>

#include "qorsdk/json/Record.h"

namespace qorsdk::remote {

/// "Id" is required; "Name" reads as null when absent or null.
struct InvoiceStatusRemote {
    std::int32_t id = 0;
    std::optional<std::string> name{};
    QORSDK_RECORD(InvoiceStatusRemote)
};

}  // namespace qorsdk::remote
