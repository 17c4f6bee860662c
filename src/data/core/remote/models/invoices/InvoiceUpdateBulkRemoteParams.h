#pragma once
// The body of the approval of several invoices at once.
#include <cstdint>
#include <string>
#include <vector>

#include "qorsdk/json/Record.h"

namespace qorsdk::remote {

/// Every key is required and always written; the ids keep their order and repeats, [] included.
struct InvoiceUpdateBulkRemoteParams {
    std::vector<std::int32_t> invoiceIds{};
    std::string glCode{};  // "ApprovalCode"
    std::string comment{};
    std::string category{};  // the category name
    QORSDK_RECORD(InvoiceUpdateBulkRemoteParams)
};

}  // namespace qorsdk::remote
