#pragma once
// The actions the signed-in user may take on one invoice.
#include <optional>

#include "qorsdk/json/Record.h"

namespace qorsdk::remote {

/// Seven flags, each true, false or null (the answer said nothing); false is written back.
struct InvoiceAvailableActionsRemote {
    std::optional<bool> canOpen{};
    std::optional<bool> canOnHold{};
    std::optional<bool> canApprove{};
    std::optional<bool> canReject{};
    std::optional<bool> canPay{};
    std::optional<bool> canReturn{};
    std::optional<bool> canChangeGlCode{};
    QORSDK_RECORD(InvoiceAvailableActionsRemote)
};

}  // namespace qorsdk::remote
