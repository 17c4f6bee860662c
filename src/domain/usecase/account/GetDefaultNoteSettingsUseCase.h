#pragma once
#include "domain/usecase/UseCase.h"
#include "qorsdk/api/account/NoteSettings.h"

namespace qorsdk {

/// The note settings of a setup for which none are stored: a new record on every call.
class GetDefaultNoteSettingsUseCase final : public UseCase<Unit, NoteSettings> {
public:
    Task<NoteSettings> execute(Unit) override;
};

}  // namespace qorsdk
