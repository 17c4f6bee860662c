#pragma once
// The billed lines of an invoice: one optional group per kind of line.
#include <optional>

#include "qorsdk/api/invoices/InvoiceFreightInfo.h"
#include "qorsdk/api/invoices/InvoiceLaborInfo.h"
#include "qorsdk/api/invoices/InvoiceMaterialInfo.h"
#include "qorsdk/api/invoices/InvoiceOtherInfo.h"
#include "qorsdk/api/invoices/InvoiceTravelInfo.h"
#include "qorsdk/json/Record.h"

namespace qorsdk {

struct InvoiceLineItems {
    std::optional<InvoiceLaborInfo> laborsInfo{};
    std::optional<InvoiceMaterialInfo> materialsInfo{};
    std::optional<InvoiceTravelInfo> travelsInfo{};
    std::optional<InvoiceOtherInfo> othersInfo{};
    std::optional<InvoiceFreightInfo> freightsInfo{};
    QORSDK_RECORD(InvoiceLineItems)
};

}  // namespace qorsdk
