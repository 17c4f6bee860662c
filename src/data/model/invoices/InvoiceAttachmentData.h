#pragma once
// A file attached to an invoice.
#include <string>
#include "qorsdk/json/Record.h"

namespace qorsdk {

struct InvoiceAttachmentData {
    std::string name{};
    std::string uri{};  // where the file can be fetched
    std::string date{};
    QORSDK_RECORD(InvoiceAttachmentData)
};

}  // namespace qorsdk
