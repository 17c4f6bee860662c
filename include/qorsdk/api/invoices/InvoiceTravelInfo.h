#pragma once
// The travel lines of an invoice with the group's total, tax and GL code.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "qorsdk/api/invoices/InvoiceChargeUnitType.h"
#include "qorsdk/json/Record.h"

namespace qorsdk {

struct InvoiceTravelInfo {
    /// One travel line; unlike a material line, its description and amounts may be absent.
    struct InvoiceTravel {
        std::int32_t id = 0;
        std::optional<std::string> glCode{};
        std::optional<std::string> description{};
        InvoiceChargeUnitType unitType{};
        std::optional<float> unitPrice{};
        std::optional<float> quantity{};
        std::optional<float> amount{};
        std::optional<bool> isOffShore{};
        bool isMismatched = false;
        std::string reasonForMismatch{};
        QORSDK_RECORD(InvoiceTravel)
    };

    std::vector<InvoiceTravel> travels{};
    float totalAmount = 0;
    std::optional<float> taxPercent{};  // absent on list rows
    std::optional<float> taxAmount{};   // absent on list rows
    std::optional<std::string> glCode{};
    QORSDK_RECORD(InvoiceTravelInfo)
};

}  // namespace qorsdk
