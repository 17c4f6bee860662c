#pragma once
// The currency of an invoice. Its code is read from "AlphabeticCode" (the list page's totals
// use "AlphabeticalCode" in a record of their own).
#include <cstdint>
#include <optional>
#include <string>

#include "qorsdk/json/Record.h"

namespace qorsdk::remote {

/// Both keys read as null when absent or null.
struct InvoiceCurrencyRemote {
    std::optional<std::string> alphabeticCode{};
    std::optional<std::int32_t> decimalPlaces{};  // "DecimalCount"
    QORSDK_RECORD(InvoiceCurrencyRemote)
};

}  // namespace qorsdk::remote
