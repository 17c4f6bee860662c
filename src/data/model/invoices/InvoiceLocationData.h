#pragma once
// The location an invoiced work was done at.
#include <cstdint>
#include <string>
#include "qorsdk/json/Record.h"

namespace qorsdk {

struct InvoiceLocationData {
    std::int32_t id = 0;
    std::string storeId{};
    std::string shortName{};
    std::string city{};
    QORSDK_RECORD(InvoiceLocationData)
};

}  // namespace qorsdk
