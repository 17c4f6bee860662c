#pragma once
// The trade of an invoice.
#include <cstdint>
#include <string>

#include "qorsdk/json/Record.h"

namespace qorsdk {

struct InvoiceTrade {
    std::int32_t id = 0;
    std::string name{};
    QORSDK_RECORD(InvoiceTrade)
};

}  // namespace qorsdk
