#pragma once
// The labour lines of an invoice with the group's totals, tax and GL code.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "qorsdk/api/invoices/InvoiceClientSkillLevel.h"
#include "qorsdk/api/invoices/InvoiceLaborType.h"
#include "qorsdk/json/Record.h"

namespace qorsdk {

struct InvoiceLaborInfo {
    /// One labour line.
    struct InvoiceLabor {
        std::int32_t id = 0;
        std::optional<std::string> glCode{};
        InvoiceClientSkillLevel skillLevel{};
        InvoiceLaborType laborType{};
        std::int32_t numOfTech = 0;
        float hourlyRate = 0;
        float hours = 0;
        float amount = 0;
        std::optional<bool> isOffShore{};
        std::optional<std::int32_t> serviceType{};
        std::optional<std::string> cityPerformed{};
        std::optional<std::string> rateDiscrepancyReason{};
        std::optional<float> agreedRate{};
        bool isMismatched = false;
        QORSDK_RECORD(InvoiceLabor)
    };

    std::vector<InvoiceLabor> labors{};
    float totalHours = 0;
    float totalAmount = 0;
    std::optional<float> taxPercent{};  // absent on list rows
    std::optional<float> taxAmount{};   // absent on list rows
    bool isMismatched = false;          // true when a line is mismatched
    std::optional<std::string> glCode{};
    QORSDK_RECORD(InvoiceLaborInfo)
};

}  // namespace qorsdk
