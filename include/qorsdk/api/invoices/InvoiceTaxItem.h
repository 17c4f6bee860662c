#pragma once
// The tax booked to one GL code of an invoice.
#include <optional>
#include <string>

#include "qorsdk/json/Record.h"

namespace qorsdk {

struct InvoiceTaxItem {
    std::optional<std::string> glCode{};
    float amount = 0;
    QORSDK_RECORD(InvoiceTaxItem)
};

}  // namespace qorsdk
