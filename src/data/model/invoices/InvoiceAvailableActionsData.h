#pragma once
// What the signed-in user may do with an invoice.

#include "qorsdk/json/Record.h"

namespace qorsdk {

struct InvoiceAvailableActionsData {
    bool canOpen = false;
    bool canOnHold = false;
    bool canApprove = false;
    bool canReject = false;
    bool canPay = false;
    bool canReturn = false;
    bool canChangeGlCode = false;
    QORSDK_RECORD(InvoiceAvailableActionsData)
};

}  // namespace qorsdk
