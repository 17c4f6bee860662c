/*
 * Carries the material block of an invoice: a list of material lines, with the block's subtotal,
 * tax and GL code beside it. A line holds its price and mark-up next to the agreed ones, and
 * discrepancies are kept as flags and reason texts, not computed here.
 */
#pragma once
// The material lines of an invoice.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>
#include "qorsdk/json/Record.h"

namespace qorsdk {

struct InvoiceMaterialsData {
    struct MaterialData {
        std::int32_t id = 0;
        std::string description{};
        std::string partNum{};
        std::optional<std::int32_t> unitType{};  // server id
        float unitPrice = 0;
        float quantity = 0;
        float markUpPercent = 0;
        float agreedMarkUpPercent = 0;
        std::optional<std::string> markUpDiscrepancyReason{};
        std::optional<std::string> partName{};
        // Setting markUpPercent to 15 while agreedMarkUpPercent is 10 does not raise this flag;
        // code that changes either value has to set it too.
        bool isMarkUpDiscrepancy = false;
        float agreedPartPrice = 0;
        bool isPartPriceDiscrepancy = false;
        float amount = 0;
        std::optional<std::string> glCode{};
        bool isMismatched = false;
        std::string reasonForMismatch{};
        std::string partPriceDiscrepancyReason{};
        std::string priceDiscrepancyReason{};
        QORSDK_RECORD(MaterialData)
    };

    std::vector<MaterialData> materials{};
    float subtotal = 0;
    std::optional<float> taxPercent{};
    std::optional<float> taxAmount{};
    std::optional<std::string> glCode{};
    QORSDK_RECORD(InvoiceMaterialsData)
};

}  // namespace qorsdk
