#pragma once
// The answer of the invoice common-data request ("/invoices/commondata"): two switches of the
// user's invoice settings.
#include <optional>

#include "qorsdk/json/Record.h"

namespace qorsdk::remote {

/// Both keys are optional. The tax switch is read only under "IsTaxValidationEnabled".
struct InvoicesCommonDataRemote {
    std::optional<bool> isMliUser{};
    std::optional<bool> isTaxValidation{};
    QORSDK_RECORD(InvoicesCommonDataRemote)
};

}  // namespace qorsdk::remote
