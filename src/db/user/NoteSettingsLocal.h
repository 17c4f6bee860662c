#pragma once
// The note settings of one dashboard setup (table NoteSettingsLocal): one row per setup id.
// NoteSettingsData declares the three flags in another order.
#include <cstdint>
#include <tuple>

#include "db/RowRecord.h"

namespace qorsdk {

struct NoteSettingsLocal {
    std::int32_t id = 0;  // the setup id
    bool isMaskMoney = false;
    bool isMaskPhone = false;
    bool isMaskEmail = false;
    QORSDK_ROW_RECORD(NoteSettingsLocal)

    /// The column values in column order.
    auto columns() const { return std::tie(id, isMaskMoney, isMaskPhone, isMaskEmail); }
};

}  // namespace qorsdk
