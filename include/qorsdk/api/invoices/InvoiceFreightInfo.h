#pragma once
// The freight amounts of an invoice with the group's total, tax and GL code.
#include <optional>
#include <string>
#include <vector>

#include "qorsdk/json/Record.h"

namespace qorsdk {

struct InvoiceFreightInfo {
    /// One freight amount; its GL code is always present.
    struct InvoiceFreight {
        std::string glCode{};
        float amount = 0;
        QORSDK_RECORD(InvoiceFreight)
    };

    std::vector<InvoiceFreight> freights{};
    float totalAmount = 0;
    std::optional<float> taxPercent{};  // absent on list rows
    std::optional<float> taxAmount{};   // absent on list rows
    std::optional<std::string> glCode{};
    QORSDK_RECORD(InvoiceFreightInfo)
};

}  // namespace qorsdk
