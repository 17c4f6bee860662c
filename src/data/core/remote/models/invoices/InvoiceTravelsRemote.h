#pragma once
// The travel group of an invoice's line items and its lines.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/core/remote/models/invoices/InvoiceApprovalCodeGroupRemote.h"
#include "qorsdk/json/Record.h"

namespace qorsdk::remote {

/// Every key optional.
struct InvoiceTravelsRemote {
    /// One travel line; only "Id" is required. It ends with the GL code, the discrepancy flag
    /// and its reason.
    struct TravelRemote {
        std::int32_t id = 0;
        std::optional<std::string> description{};
        std::optional<std::int32_t> unitType{};
        std::optional<float> unitPrice{};
        std::optional<float> quantity{};
        std::optional<float> amount{};
        std::optional<bool> isOffShore{};
        std::optional<InvoiceApprovalCodeGroupRemote> approvalCodeGroup{};
        std::optional<bool> isRateDiscrepancy{};
        std::optional<std::string> rateDiscrepancyReason{};
        QORSDK_RECORD(TravelRemote)
    };

    std::optional<std::vector<TravelRemote>> travels{};  // "Items"
    std::optional<float> subtotal{};                     // "SubTotal"
    std::optional<InvoiceApprovalCodeGroupRemote> approvalCodeGroup{};
    QORSDK_RECORD(InvoiceTravelsRemote)
};

}  // namespace qorsdk::remote
