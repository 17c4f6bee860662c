#pragma once
// The line items of one invoice, in five groups: labour, material, travel, other charges and
// freight.
#include <optional>

#include "data/core/remote/models/invoices/InvoiceFreightsRemote.h"
#include "data/core/remote/models/invoices/InvoiceLaborsRemote.h"
#include "data/core/remote/models/invoices/InvoiceMaterialsRemote.h"
#include "data/core/remote/models/invoices/InvoiceOthersRemote.h"
#include "data/core/remote/models/invoices/InvoiceTravelsRemote.h"
#include "qorsdk/json/Record.h"

namespace qorsdk::remote {

/// Every group optional; an absent group stays absent.
struct InvoiceLineItemsInfoRemote {
    std::optional<InvoiceLaborsRemote> labors{};
    std::optional<InvoiceMaterialsRemote> materials{};
    std::optional<InvoiceTravelsRemote> travels{};
    std::optional<InvoiceOthersRemote> others{};
    std::optional<InvoiceFreightsRemote> freights{};
    QORSDK_RECORD(InvoiceLineItemsInfoRemote)
};

}  // namespace qorsdk::remote
