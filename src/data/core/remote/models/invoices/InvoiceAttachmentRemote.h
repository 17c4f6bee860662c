#pragma once
// One attachment of an invoice; the answer is a bare array of them.
#include <optional>
#include <string>

#include "qorsdk/json/Record.h"

namespace qorsdk::remote {

/// "Name" and "Uri" are required; "Date" reads as null when absent or null. The texts stay as
/// they came: the date is not parsed, the address not checked.
struct InvoiceAttachmentRemote {
    std::string name{};
    std::string uri{};
    std::optional<std::string> date{};
    QORSDK_RECORD(InvoiceAttachmentRemote)
};

}  // namespace qorsdk::remote
