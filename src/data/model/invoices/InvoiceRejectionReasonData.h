#pragma once
// A reason a subscriber may give for rejecting an invoice.
#include <cstdint>
#include <string>
#include "qorsdk/json/Record.h"

namespace qorsdk {

struct InvoiceRejectionReasonData {
    std::int32_t id = 0;
    std::int32_t subscriberId = 0;
    std::string description{};
    bool retired = false;
    std::int32_t reasonType = 0;  // the service's numeric kind of the reason
    QORSDK_RECORD(InvoiceRejectionReasonData)
};

}  // namespace qorsdk
