#pragma once
// The trade of an invoice.
#include <cstdint>
#include <optional>
#include <string>

#include "qorsdk/json/Record.h"

namespace qorsdk::remote {

/// "Id" is required; "Name" reads as null when absent or null.
struct InvoiceTradeRemote {
    std::int32_t id = 0;
    std::optional<std::string> name{};
    QORSDK_RECORD(InvoiceTradeRemote)
};

}  // namespace qorsdk::remote
