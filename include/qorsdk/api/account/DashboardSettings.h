#pragma once
#include "qorsdk/api/account/AppConfirmSettings.h"
#include "qorsdk/api/account/AppSettings.h"
#include "qorsdk/api/account/NoteSettings.h"
#include "qorsdk/json/Record.h"

namespace qorsdk {

/// Everything known about one dashboard setup.
struct DashboardSettings {
    AppSettings appSettings{};
    AppConfirmSettings appConfirmSettings{};
    NoteSettings noteSettings{};
    QORSDK_RECORD(DashboardSettings)
};

}  // namespace qorsdk
