#pragma once
// The labour group of an invoice's line items and its lines.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/core/remote/models/invoices/InvoiceApprovalCodeGroupRemote.h"
#include "qorsdk/json/Record.h"

namespace qorsdk::remote {

/// Every key optional. The labour group alone carries a rate-discrepancy flag, third.
struct InvoiceLaborsRemote {
    /// One labour line; only "Id" is required. The discrepancy reason stands before the agreed
    /// rate, the flag last.
    struct LaborRemote {
        std::int32_t id = 0;
        std::optional<std::int32_t> skillLevel{};
        std::optional<std::int32_t> laborType{};
        std::optional<std::int32_t> numOfTech{};
        std::optional<float> hourlyRate{};
        std::optional<float> hours{};
        std::optional<float> amount{};
        std::optional<bool> isOffShore{};
        std::optional<std::int32_t> serviceType{};
        std::optional<std::string> cityPerformed{};
        std::optional<std::string> rateDiscrepancyReason{};
        std::optional<float> agreedRate{};
        std::optional<InvoiceApprovalCodeGroupRemote> approvalCodeGroup{};
        std::optional<bool> isRateDiscrepancy{};
        QORSDK_RECORD(LaborRemote)
    };

    std::optional<std::vector<LaborRemote>> labors{};  // "Items"
    std::optional<float> subtotal{};                   // "SubTotal"
    std::optional<bool> isRateDiscrepancy{};
    std::optional<InvoiceApprovalCodeGroupRemote> approvalCodeGroup{};
    QORSDK_RECORD(InvoiceLaborsRemote)
};

}  // namespace qorsdk::remote
