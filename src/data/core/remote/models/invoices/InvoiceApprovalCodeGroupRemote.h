#pragma once
// A GL code with an amount: the GL-code record of every line-item group and line, and the
// line of the freight group.
#include <optional>
#include <string>

#include "qorsdk/json/Record.h"

namespace qorsdk::remote {

/// Both keys optional.
struct InvoiceApprovalCodeGroupRemote {
    std::optional<std::string> glCode{};  // "ApprovalCode"
    std::optional<float> amount{};
    QORSDK_RECORD(InvoiceApprovalCodeGroupRemote)
};

}  // namespace qorsdk::remote
