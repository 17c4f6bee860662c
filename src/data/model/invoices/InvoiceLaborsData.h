/*
 * Carries the labour block of an invoice as plain values: a list of labour lines, and beside it
 * the block's subtotal, tax and GL code. Nothing here adds up or checks amounts, so code that
 * changes a line must bring the subtotal and tax up to date itself.
 */
#pragma once
// The labour lines of an invoice.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>
#include "qorsdk/json/Record.h"

namespace qorsdk {

struct InvoiceLaborsData {
    struct LaborData {
        std::int32_t id = 0;
        std::optional<std::int32_t> skillLevel{};  // server id
        std::optional<std::int32_t> laborType{};   // server id
        std::int32_t numOfTech = 0;
        float hourlyRate = 0;
        float hours = 0;
        float amount = 0;
        std::optional<bool> isOffShore{};
        std::optional<std::int32_t> serviceType{};
        std::optional<std::string> cityPerformed{};
        std::optional<std::string> rateDiscrepancyReason{};
        std::optional<float> agreedRate{};
        std::optional<std::string> glCode{};
        bool isMismatched = false;
        QORSDK_RECORD(LaborData)
    };

    std::vector<LaborData> labors{};
    float subtotal = 0;
    std::optional<float> taxPercent{};  // absent on list and search rows
    std::optional<float> taxAmount{};
    // Stored, not derived from the lines: changing a line's hourlyRate or agreedRate leaves this
    // flag as it was.
    bool isRateDiscrepancy = false;
    std::optional<std::string> glCode{};
    QORSDK_RECORD(InvoiceLaborsData)
};

}  // namespace qorsdk
