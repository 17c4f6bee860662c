#pragma once
// The service provider of an invoice, named by its short name.
#include <cstdint>
#include <optional>
#include <string>

#include "qorsdk/json/Record.h"

namespace qorsdk::remote {

/// "Id" is required; "ShortName" reads as null when absent or null.
struct InvoiceProviderRemote {
    std::int32_t id = 0;
    std::optional<std::string> shortName{};
    QORSDK_RECORD(InvoiceProviderRemote)
};

}  // namespace qorsdk::remote
