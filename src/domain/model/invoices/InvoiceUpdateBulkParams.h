#pragma once
// What the approval of several invoices at once hands down to the update data source.
#include <cstdint>
#include <string>
#include <vector>

#include "qorsdk/json/Record.h"

namespace qorsdk {

/// One GL code, comment and category name for every invoice; the ids in the caller's order.
struct InvoiceUpdateBulkParams {
    std::vector<std::int32_t> invoiceIds{};
    std::string glCode{};
    std::string comment{};
    std::string category{};  // the category name
    QORSDK_RECORD(InvoiceUpdateBulkParams)
};

}  // namespace qorsdk
