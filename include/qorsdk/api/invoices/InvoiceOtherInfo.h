#pragma once
// The other charges of an invoice with the group's total, tax and GL code.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "qorsdk/json/Record.h"

namespace qorsdk {

struct InvoiceOtherInfo {
    /// One other charge.
    struct InvoiceOther {
        std::int32_t id = 0;
        std::optional<std::string> glCode{};
        std::int32_t invoiceId = 0;
        std::string description{};
        std::string type{};  // the kind of charge, as the service names it
        float amount = 0;
        bool isMismatched = false;
        std::string reasonForMismatch{};
        QORSDK_RECORD(InvoiceOther)
    };

    std::vector<InvoiceOther> others{};
    float totalAmount = 0;
    std::optional<float> taxPercent{};  // absent on list rows
    std::optional<float> taxAmount{};   // absent on list rows
    std::optional<std::string> glCode{};
    QORSDK_RECORD(InvoiceOtherInfo)
};

}  // namespace qorsdk
