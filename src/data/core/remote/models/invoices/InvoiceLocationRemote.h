#pragma once
// The location (store) an invoice belongs to.
#include <cstdint>
#include <optional>
#include <string>

#include "qorsdk/json/Record.h"

namespace qorsdk::remote {

/// "Id" is required; the texts read as null when absent or null.
struct InvoiceLocationRemote {
    std::int32_t id = 0;
    std::optional<std::string> storeId{};  // text, a bare number read as its characters
    std::optional<std::string> shortName{};
    std::optional<std::string> city{};
    QORSDK_RECORD(InvoiceLocationRemote)
};

}  // namespace qorsdk::remote
