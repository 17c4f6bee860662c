#pragma once
// The category of an invoice.
#include <cstdint>
#include <string>

#include "qorsdk/json/Record.h"

namespace qorsdk {

struct InvoiceCategory {
    std::int32_t id = 0;
    std::string name{};
    QORSDK_RECORD(InvoiceCategory)
};

}  // namespace qorsdk
