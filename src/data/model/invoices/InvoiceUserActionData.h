#pragma once
// Who did something on an invoice, and when.
#include <optional>
#include <string>

#include "data/model/invoices/InvoiceUserData.h"
#include "qorsdk/json/Record.h"

namespace qorsdk {

struct InvoiceUserActionData {
    std::optional<InvoiceUserData> user{};
    std::string actionDate{};  // as the service sends it
    QORSDK_RECORD(InvoiceUserActionData)
};

}  // namespace qorsdk
