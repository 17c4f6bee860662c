#pragma once
// The signed-in user's account row (table AccountLocal): at most one row.
#include <cstdint>
#include <tuple>

#include "db/RowRecord.h"

namespace qorsdk {

struct AccountLocal {
    std::int32_t id = 0;
    bool isUniversalUser = false;
    QORSDK_ROW_RECORD(AccountLocal)

    /// The column values in column order.
    auto columns() const { return std::tie(id, isUniversalUser); }
};

}  // namespace qorsdk
