#pragma once
// The other-charges group of an invoice's line items and its lines.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/core/remote/models/invoices/InvoiceApprovalCodeGroupRemote.h"
#include "qorsdk/json/Record.h"

namespace qorsdk::remote {

/// Every key optional.
struct InvoiceOthersRemote {
    /// One other-charge line; only "Id" is required. Its discrepancy is a unit-price one on the
    /// wire ("IsUnitPriceDiscrepancy", "UnitPriceDiscrepancyReason").
    struct OtherRemote {
        std::int32_t id = 0;
        std::optional<std::int32_t> invoiceId{};
        std::optional<std::string> description{};
        std::optional<std::string> type{};
        std::optional<float> amount{};
        std::optional<InvoiceApprovalCodeGroupRemote> approvalCodeGroup{};
        std::optional<bool> isRateDiscrepancy{};
        std::optional<std::string> rateDiscrepancyReason{};
        QORSDK_RECORD(OtherRemote)
    };

    std::optional<std::vector<OtherRemote>> others{};  // "Items"
    std::optional<float> subtotal{};                   // "SubTotal"
    std::optional<InvoiceApprovalCodeGroupRemote> approvalCodeGroup{};
    QORSDK_RECORD(InvoiceOthersRemote)
};

}  // namespace qorsdk::remote
