#pragma once
// The GL codes of an invoice for a category.
#include <string>
#include <vector>

#include "qorsdk/api/invoices/InvoiceAdditionalGlCode.h"
#include "qorsdk/json/Record.h"

namespace qorsdk {

struct InvoiceUpdateInfo {
    std::string defaultGlCode{};
    std::vector<InvoiceAdditionalGlCode> additionalGlCodes{};
    QORSDK_RECORD(InvoiceUpdateInfo)
};

}  // namespace qorsdk
