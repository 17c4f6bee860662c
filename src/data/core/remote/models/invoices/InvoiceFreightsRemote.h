#pragma once
// The freight group of an invoice's line items: each line is a GL code with an amount.
#include <optional>
#include <vector>

#include "data/core/remote/models/invoices/InvoiceApprovalCodeGroupRemote.h"
#include "qorsdk/json/Record.h"

namespace qorsdk::remote {

/// Every key optional.
struct InvoiceFreightsRemote {
    std::optional<std::vector<InvoiceApprovalCodeGroupRemote>> freights{};  // "Items"
    std::optional<float> subtotal{};                                        // "SubTotal"
    std::optional<InvoiceApprovalCodeGroupRemote> approvalCodeGroup{};
    QORSDK_RECORD(InvoiceFreightsRemote)
};

}  // namespace qorsdk::remote
