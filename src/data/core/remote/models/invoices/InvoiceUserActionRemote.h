#pragma once
// Who did something on an invoice or its work order, and when.
#include <optional>
#include <string>

#include "data/core/remote/models/invoices/InvoiceUserRemote.h"
#include "qorsdk/json/Record.h"

namespace qorsdk::remote {

/// Both keys read as null when absent or null.
struct InvoiceUserActionRemote {
    std::optional<InvoiceUserRemote> user{};
    std::optional<std::string> actionDate{};  // "ActionDateTimeDto", the service's text, unparsed
    QORSDK_RECORD(InvoiceUserActionRemote)
};

}  // namespace qorsdk::remote
