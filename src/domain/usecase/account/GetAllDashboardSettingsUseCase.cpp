/*
 * Gathers the three settings parts of one dashboard setup into a single bundle. The setup id is
 * settled first, then each part is looked up in the repository and, when absent, taken from its
 * own defaults use case. The lookups run one after another, and a failure in any of them ends the
 * call without a partial bundle.
 */
#include "domain/usecase/account/GetAllDashboardSettingsUseCase.h"

#include <utility>

namespace qorsdk {

GetAllDashboardSettingsUseCase::GetAllDashboardSettingsUseCase(
    std::shared_ptr<UserRepository> userRepository, std::shared_ptr<GetDefaultAppSettingsUseCase> getDefaultAppSettingsUseCase,
    std::shared_ptr<GetDefaultAppConfirmSettingsUseCase> getDefaultAppConfirmSettingsUseCase,
    std::shared_ptr<GetDefaultNoteSettingsUseCase> getDefaultNoteSettingsUseCase)
    : userRepository_(std::move(userRepository)), getDefaultAppSettingsUseCase_(std::move(getDefaultAppSettingsUseCase)),
      getDefaultAppConfirmSettingsUseCase_(std::move(getDefaultAppConfirmSettingsUseCase)),
      getDefaultNoteSettingsUseCase_(std::move(getDefaultNoteSettingsUseCase)) {}

Task<DashboardSettings> GetAllDashboardSettingsUseCase::execute(std::optional<std::int32_t> setupId) {
    // The profile is read on every call, also when a setup is named: no settings are answered
    // while no profile is stored.
    const User user = co_await userRepository_->getUser();
    const std::int32_t id = setupId.value_or(user.defaultQoUserSetupId);

    // Each part falls back on its own: a setup with stored application settings but no note
    // settings gets the stored former and the default latter.
    std::optional<AppSettings> appSettings = co_await userRepository_->getAppSettingsById(id);
    if (!appSettings) appSettings = co_await getDefaultAppSettingsUseCase_->invoke(Unit{});
    std::optional<AppConfirmSettings> appConfirmSettings = co_await userRepository_->getAppConfirmSettingsById(id);
    if (!appConfirmSettings) appConfirmSettings = co_await getDefaultAppConfirmSettingsUseCase_->invoke(Unit{});
    std::optional<NoteSettings> noteSettings = co_await userRepository_->getNoteSettingsById(id);
    if (!noteSettings) noteSettings = co_await getDefaultNoteSettingsUseCase_->invoke(Unit{});

    // All three optionals hold a value by now, so dereferencing them is valid; they are locals
    // with no later use, so their contents are moved out.
    co_return DashboardSettings{std::move(*appSettings), std::move(*appConfirmSettings), std::move(*noteSettings)};
}

}  // namespace qorsdk
