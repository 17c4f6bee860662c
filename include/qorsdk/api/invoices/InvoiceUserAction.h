#pragma once
// Who did something to an invoice or its work order, and when.
#include <optional>
#include <string>

#include "qorsdk/json/Record.h"

namespace qorsdk {

struct InvoiceUserAction {
    std::optional<std::string> userName{};
    std::optional<std::string> userId{};  // the user's id, as text
    std::string actionDate{};             // as the service sends it
    QORSDK_RECORD(InvoiceUserAction)
};

}  // namespace qorsdk
