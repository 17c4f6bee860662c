#pragma once
// The material (parts) group of an invoice's line items and its lines.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/core/remote/models/invoices/InvoiceApprovalCodeGroupRemote.h"
#include "qorsdk/json/Record.h"

namespace qorsdk::remote {

/// Every key optional.
struct InvoiceMaterialsRemote {
    /// One material line; only "Id" is required. The seven members from `markUpPercent` to
    /// `isPartPriceDiscrepancy` are declared without a default, which reads the same as the
    /// others under the HTTP client's settings (absent or null gives null).
    struct MaterialRemote {
        std::int32_t id = 0;
        std::optional<std::string> description{};
        std::optional<std::string> partNum{};
        std::optional<std::int32_t> unitType{};
        std::optional<float> unitPrice{};
        std::optional<float> quantity{};
        std::optional<float> amount{};
        std::optional<float> markUpPercent{};
        std::optional<float> agreedMarkUpPercent{};
        std::optional<std::string> markUpDiscrepancyReason{};
        std::optional<std::string> partName{};
        std::optional<bool> isMarkUpDiscrepancy{};
        std::optional<float> agreedPartPrice{};
        std::optional<bool> isPartPriceDiscrepancy{};
        std::optional<InvoiceApprovalCodeGroupRemote> approvalCodeGroup{};
        std::optional<bool> isRateDiscrepancy{};
        std::optional<std::string> rateDiscrepancyReason{};
        std::optional<std::string> partPriceDiscrepancyReason{};
        std::optional<std::string> priceDiscrepancyReason{};
        QORSDK_RECORD(MaterialRemote)
    };

    std::optional<std::vector<MaterialRemote>> materials{};  // "Items"
    std::optional<float> subtotal{};                         // "SubTotal"
    std::optional<InvoiceApprovalCodeGroupRemote> approvalCodeGroup{};
    QORSDK_RECORD(InvoiceMaterialsRemote)
};

}  // namespace qorsdk::remote
