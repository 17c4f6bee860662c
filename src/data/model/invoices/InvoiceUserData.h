#pragma once
// A user named on an invoice.
#include <optional>
#include <string>
#include "qorsdk/json/Record.h"

namespace qorsdk {

struct InvoiceUserData {
    std::optional<std::string> userId{};
    std::optional<std::string> userName{};
    QORSDK_RECORD(InvoiceUserData)
};

}  // namespace qorsdk
