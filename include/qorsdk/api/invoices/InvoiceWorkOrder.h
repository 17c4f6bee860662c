#pragma once
// The work order that an invoice bills.
#include <cstdint>
#include <optional>
#include <string>

#include "qorsdk/api/invoices/InvoiceUserAction.h"
#include "qorsdk/json/Record.h"

namespace qorsdk {

struct InvoiceWorkOrder {
    std::int32_t id = 0;
    std::string trackingNumber{};
    std::string description{};
    std::string completedDate{};  // as the service sends it
    float nte = 0;                // not-to-exceed amount
    std::string purchaseOrder{};
    std::optional<InvoiceUserAction> calledBy{};
    QORSDK_RECORD(InvoiceWorkOrder)
};

}  // namespace qorsdk
