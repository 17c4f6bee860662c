/*
 * Reads one application setting that carries a value, not just a flag, for a chosen or default
 * dashboard setup. The stored profile supplies the default setup id, the repository supplies that
 * setup's settings, and the defaults use case steps in when there are none. The switch then wraps
 * the requested field in its own result type.
 */
#include "domain/usecase/account/AppSettingsWithValueUseCase.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace qorsdk {

const json::RecordInfo& AppSettingsWithValueUseCaseParams::jsonRecord() {
    using T = AppSettingsWithValueUseCaseParams;
    static const auto info = json::record<T>("com.velmora.qorsdk.domain.logic.user.usecase.AppSettingsWithValueUseCase.Params",
                                             json::plain(&T::setupId, "setupId"),
                                             json::plain(&T::appSettingParams, "appSettingParams"));
    return info;
}

AppSettingsWithValueUseCase::AppSettingsWithValueUseCase(std::shared_ptr<UserRepository> userRepository,
                                                         std::shared_ptr<GetDefaultAppSettingsUseCase> getDefaultAppSettingsUseCase)
    : userRepository_(std::move(userRepository)), getDefaultAppSettingsUseCase_(std::move(getDefaultAppSettingsUseCase)) {}

Task<AppSettingWithValue> AppSettingsWithValueUseCase::execute(Params params) {
    const User user = co_await userRepository_->getUser();
    // A given id wins, even 0: setupId 7 with a default of 3 reads setup 7, and an absent setupId
    // reads setup 3.
    const std::int32_t id = params.setupId.value_or(user.defaultQoUserSetupId);
    std::optional<AppSettings> settings = co_await userRepository_->getAppSettingsById(id);
    // From here on the optional holds a value, which the arrow accesses below rely on. The
    // defaults are used for this answer and are not stored here.
    if (!settings) settings = co_await getDefaultAppSettingsUseCase_->invoke(Unit{});

    switch (params.appSettingParams) {
        case AppSettingWithValueParams::DAYS_OF_HISTORY_TO_DISPLAY:
            co_return AppSettingWithValue(AppSettingWithValue::DaysOfHistoryToDisplay{settings->daysOfHistoryToDisplay});
        case AppSettingWithValueParams::CONFIRMATION_MESSAGE:
            co_return AppSettingWithValue(AppSettingWithValue::ConfirmationMessage{settings->confirmationMessage});
        case AppSettingWithValueParams::CUSTOM_DUPLICATE_MESSAGE:
            co_return AppSettingWithValue(AppSettingWithValue::CustomDuplicateMessage{settings->customDuplicateMessage});
    }
    // Reached only after the profile and settings reads succeeded, so a failure of either hides a
    // bad entry value.
    throw std::invalid_argument("No valued application setting has the value " +
                                std::to_string(static_cast<int>(params.appSettingParams)));
}

}  // namespace qorsdk
