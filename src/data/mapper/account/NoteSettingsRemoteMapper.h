#pragma once
#include "qorsdk/api/account/NoteSettingsData.h"
#include "qorsdk/api/account/NoteSettingsRemote.h"

namespace qorsdk {

/// Keeps the setup id and the three masking switches of the note settings (a missing switch is
/// off); the other note keys are dropped.
class NoteSettingsRemoteMapper {
public:
    NoteSettingsData map(const remote::NoteSettingsRemote& remote) const;
};

}  // namespace qorsdk
