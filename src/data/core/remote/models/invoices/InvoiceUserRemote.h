#pragma once
// A user of the service as the invoice answers name one.
#include <optional>
#include <string>

#include "qorsdk/json/Record.h"

namespace qorsdk::remote {

/// Both keys read as null when absent or null.
struct InvoiceUserRemote {
    std::optional<std::string> userId{};  // the user's id as text ("UserId"), a bare number read as its characters
    std::optional<std::string> name{};
    QORSDK_RECORD(InvoiceUserRemote)
};

}  // namespace qorsdk::remote
