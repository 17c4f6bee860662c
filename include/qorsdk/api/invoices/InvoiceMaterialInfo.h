#pragma once
// The material lines of an invoice with the group's total, tax and GL code.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "qorsdk/api/invoices/InvoiceChargeUnitType.h"
#include "qorsdk/json/Record.h"

namespace qorsdk {

struct InvoiceMaterialInfo {
    /// One material line.
    struct InvoiceMaterial {
        std::int32_t id = 0;
        std::optional<std::string> glCode{};
        std::string description{};
        std::string partNum{};
        InvoiceChargeUnitType unitType{};
        float unitPrice = 0;
        float quantity = 0;
        std::optional<float> markUpPercent{};
        std::optional<float> agreedMarkUpPercent{};
        std::optional<std::string> markUpDiscrepancyReason{};
        std::optional<std::string> partName{};
        bool isMarkUpDiscrepancy = false;
        std::optional<float> agreedPartPrice{};
        bool isPartPriceDiscrepancy = false;
        float amount = 0;
        bool isMismatched = false;
        std::string reasonForMismatch{};
        std::string partPriceDiscrepancyReason{};
        std::string priceDiscrepancyReason{};
        QORSDK_RECORD(InvoiceMaterial)
    };

    std::vector<InvoiceMaterial> materials{};
    float totalAmount = 0;
    std::optional<float> taxPercent{};  // absent on list rows
    std::optional<float> taxAmount{};   // absent on list rows
    std::optional<std::string> glCode{};
    QORSDK_RECORD(InvoiceMaterialInfo)
};

}  // namespace qorsdk
