#pragma once
#include <cstdint>

#include "qorsdk/json/Record.h"

namespace qorsdk {

/// The account (subscriber) the signed-in user acts for.
struct Account {
    std::int32_t accountId = 0;
    bool isUniversal = false;  // a universal account works on one of its subsidiaries at a time
    QORSDK_RECORD(Account)
};

}  // namespace qorsdk
