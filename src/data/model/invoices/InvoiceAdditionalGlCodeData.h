#pragma once
// One additional GL code of an invoice.
#include <cstdint>
#include <string>
#include "qorsdk/json/Record.h"

namespace qorsdk {

struct InvoiceAdditionalGlCodeData {
    std::int32_t id = 0;  // setup id
    std::string name{};   // header
    std::string value{};
    QORSDK_RECORD(InvoiceAdditionalGlCodeData)
};

}  // namespace qorsdk
