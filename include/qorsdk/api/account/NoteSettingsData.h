#pragma once
#include <cstdint>

#include "qorsdk/json/Record.h"

namespace qorsdk {

/// The note settings of one dashboard setup as the local store keeps them.
struct NoteSettingsData {
    std::int32_t setupId = 0;  // the key of the record
    bool isMaskEmail = false;
    bool isMaskMoney = false;
    bool isMaskPhone = false;
    QORSDK_RECORD(NoteSettingsData)
};

}  // namespace qorsdk
