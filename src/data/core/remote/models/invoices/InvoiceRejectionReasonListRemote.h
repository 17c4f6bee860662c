#pragma once
// The reasons offered for rejecting an invoice.
#include <vector>

#include "data/core/remote/models/invoices/InvoiceRejectionReasonRemote.h"
#include "qorsdk/json/Record.h"

namespace qorsdk::remote {

/// "InvoiceRejectionReasons" is required and always written, also when empty.
struct InvoiceRejectionReasonListRemote {
    std::vector<InvoiceRejectionReasonRemote> reasonList{};
    QORSDK_RECORD(InvoiceRejectionReasonListRemote)
};

}  // namespace qorsdk::remote
