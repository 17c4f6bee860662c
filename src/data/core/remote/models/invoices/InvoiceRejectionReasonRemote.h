#pragma once
// One reason a user may give when rejecting an invoice.
#include <cstdint>
#include <optional>
#include <string>

#include "qorsdk/json/Record.h"

namespace qorsdk::remote {

/// "Id", "SubscriberId" and "Retired" are required; "Description" and "ReasonType" read as
/// null when absent or null.
struct InvoiceRejectionReasonRemote {
    std::int32_t id = 0;
    std::int32_t subscriberId = 0;
    std::optional<std::string> description{};
    bool retired = false;
    std::optional<std::int32_t> reasonType{};  // the code of the reason's kind
    QORSDK_RECORD(InvoiceRejectionReasonRemote)
};

}  // namespace qorsdk::remote
