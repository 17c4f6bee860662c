#pragma once
#include "qorsdk/json/Record.h"

namespace qorsdk {

/// The invoice settings of the user.
struct InvoicesSettingsData {
    bool isMliUser = false;
    bool isTaxValidation = false;
    QORSDK_RECORD(InvoicesSettingsData)
};

}  // namespace qorsdk
