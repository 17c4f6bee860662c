#pragma once
#include "qorsdk/api/account/NoteSettings.h"
#include "qorsdk/api/account/NoteSettingsData.h"

namespace qorsdk {

/// The three masking switches; the setup id stays behind.
class NoteSettingsMapper {
public:
    NoteSettings map(const NoteSettingsData& data) const {
        return NoteSettings{.isMaskEmail = data.isMaskEmail, .isMaskMoney = data.isMaskMoney, .isMaskPhone = data.isMaskPhone};
    }
};

}  // namespace qorsdk
