#pragma once
// One tax block of the invoice details.
#include <optional>
#include <string>
#include <vector>

#include "qorsdk/api/invoices/InvoiceTaxItem.h"
#include "qorsdk/json/Record.h"

namespace qorsdk {

struct InvoiceTaxInfo {
    float totalAmount = 0;
    std::optional<std::string> name{};
    std::vector<InvoiceTaxItem> taxItems{};  // the tax per GL code
    QORSDK_RECORD(InvoiceTaxInfo)
};

}  // namespace qorsdk
