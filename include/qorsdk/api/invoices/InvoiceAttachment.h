#pragma once
// One file attached to an invoice.
#include <string>

#include "qorsdk/json/Record.h"

namespace qorsdk {

struct InvoiceAttachment {
    std::string name{};
    std::string uri{};
    std::string date{};  // as the service sends it
    QORSDK_RECORD(InvoiceAttachment)
};

}  // namespace qorsdk
