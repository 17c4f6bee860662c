// The use cases that build the default record of each kind of user setting. The defaults
// themselves are the records' member initializers.
#include "domain/usecase/account/GetDefaultAppConfirmSettingsUseCase.h"
#include "domain/usecase/account/GetDefaultAppSettingsUseCase.h"
#include "domain/usecase/account/GetDefaultNoteSettingsUseCase.h"
#include "domain/usecase/account/GetDefaultPermissionsUseCase.h"
#include "domain/usecase/account/GetDefaultUserFeaturesUseCase.h"
#include "domain/usecase/account/GetDefaultUserSettingsUseCase.h"

namespace qorsdk {

Task<AppSettings> GetDefaultAppSettingsUseCase::execute(Unit) { co_return AppSettings{}; }

Task<AppConfirmSettings> GetDefaultAppConfirmSettingsUseCase::execute(Unit) { co_return AppConfirmSettings{}; }

Task<NoteSettings> GetDefaultNoteSettingsUseCase::execute(Unit) { co_return NoteSettings{}; }

Task<Features> GetDefaultUserFeaturesUseCase::execute(Unit) { co_return Features{}; }

Task<UserSettings> GetDefaultUserSettingsUseCase::execute(Unit) { co_return UserSettings{}; }

Task<UserPermissions> GetDefaultPermissionsUseCase::execute(Unit) { co_return UserPermissions{}; }

}  // namespace qorsdk
