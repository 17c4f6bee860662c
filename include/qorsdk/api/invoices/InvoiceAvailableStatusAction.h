#pragma once
// One status action and whether the signed-in user may take it on an invoice.
#include "qorsdk/api/invoices/InvoiceStatusAction.h"
#include "qorsdk/json/Record.h"

namespace qorsdk {

struct InvoiceAvailableStatusAction {
    InvoiceStatusAction action{};
    bool isAvailable = false;
    QORSDK_RECORD(InvoiceAvailableStatusAction)
};

}  // namespace qorsdk
