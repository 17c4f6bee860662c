#pragma once
#include "qorsdk/json/Record.h"

namespace qorsdk {

/// The note masking settings of one dashboard setup; all off by default.
struct NoteSettings {
    bool isMaskEmail = false;
    bool isMaskMoney = false;
    bool isMaskPhone = false;
    QORSDK_RECORD(NoteSettings)
};

}  // namespace qorsdk
