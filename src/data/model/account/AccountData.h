#pragma once
#include <cstdint>

#include "qorsdk/json/Record.h"

namespace qorsdk {

/// The account of the signed-in user as the local store keeps it.
struct AccountData {
    std::int32_t accountId = 0;
    bool isUniversal = false;
    QORSDK_RECORD(AccountData)
};

}  // namespace qorsdk
