/*
 * Answers one yes-or-no question about a dashboard setup by loading the setup's whole settings
 * bundle through another use case and picking a single flag out of it. Control runs one way, from
 * the parameter record through the bundle to a bool, and nothing is kept between calls. The switch
 * is the one place that ties each entry to the part of the bundle that holds its flag.
 */
#include "domain/usecase/account/AppSettingsUseCase.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace qorsdk {

const json::RecordInfo& AppSettingsUseCaseParams::jsonRecord() {
    using T = AppSettingsUseCaseParams;
    // Built on the first call and kept for the rest of the program, so the returned reference
    // stays valid. The strings are plain literals: renaming a C++ member does not change them.
    static const auto info = json::record<T>("com.velmora.qorsdk.domain.logic.user.usecase.AppSettingsUseCase.Params",
                                             json::plain(&T::setupId, "setupId"),
                                             json::plain(&T::appSettingParams, "appSettingParams"));
    return info;
}

AppSettingsUseCase::AppSettingsUseCase(std::shared_ptr<GetAllDashboardSettingsUseCase> getAllDashboardSettingsUseCase)
    : getAllDashboardSettingsUseCase_(std::move(getAllDashboardSettingsUseCase)) {}

Task<bool> AppSettingsUseCase::execute(Params params) {
    // An absent setupId is handed on as it is; the called use case replaces it with the user's
    // default setup. A failure there ends the call before the entry is looked at.
    const DashboardSettings settings = co_await getAllDashboardSettingsUseCase_->invoke(params.setupId);
    // These references point into the local bundle, which lives until the coroutine returns; the
    // flag itself is returned by value.
    const AppSettings& app = settings.appSettings;
    const AppConfirmSettings& confirm = settings.appConfirmSettings;
    const NoteSettings& note = settings.noteSettings;

    using P = AppSettingParams;
    // Every case returns, so control passes the switch only when no entry matched. Without a
    // default label, a compiler can warn about an entry that has no case.
    switch (params.appSettingParams) {
        case P::ASSET_FIRST_WORK_ORDER_CREATION: co_return app.isAssetFirstWorkOrderCreation;
        case P::TURN_OFF_DESCRIPTION: co_return app.isTurnOffDescription;
        case P::ENABLE_LOCATION_NOTES: co_return app.isEnableLocationNotes;
        case P::SHOW_PRIVATE_STORE_NOTES: co_return app.isShowPrivateStoreNotes;
        case P::ALWAYS_SHOW_LOCATION_NOTES: co_return app.isAlwaysShowLocationNotes;
        case P::HIDE_PRIORITY: co_return app.isHidePriority;
        case P::SHOW_RECIPIENTS: co_return confirm.isShowRecipients;
        case P::ADD_COPY_RECIPIENTS: co_return confirm.isAddCopyRecipient;
        case P::DELETE_COPY_RECIPIENTS: co_return confirm.isDeleteCopyRecipients;
        case P::EMPTY_PROVIDER_EMAIL_NOTIFICATION: co_return confirm.isEmptyProviderEmailNotification;
        case P::ENABLE_ADDITIONAL_CODES: co_return confirm.isEnableAdditionalCodes;
        case P::ENABLE_CHANGEABLE_GL_CODE: co_return confirm.isChangeableGlCode;
        case P::ENABLE_WO: co_return confirm.isEnableWo;
        case P::CHANGEABLE_CATEGORY: co_return confirm.isChangeableCategory;
        case P::CHANGEABLE_PRIORITY: co_return confirm.isChangeablePriority;
        case P::CHANGEABLE_PRIORITY_SET_DEFAULT: co_return confirm.isChangeablePrioritySetDefault;
        case P::CHANGEABLE_NTE: co_return confirm.isChangeableNte;
        case P::ALLOW_CHANGEABLE_CURRENCY: co_return confirm.isAllowChangeableCurrency;
        case P::CHANGEABLE_SCHEDULED_DATE: co_return confirm.isChangeableScheduledDate;
        case P::CHANGEABLE_PROVIDER: co_return confirm.isChangeableProvider;
        case P::CREATE_LINKED_REQUEST: co_return confirm.isCreateLinkedRequest;
        case P::AVOID_DISPATCHING: co_return confirm.isAvoidDispatching;
        case P::ENABLE_PO: co_return confirm.isEnablePo;
        case P::REQUIRE_PO: co_return confirm.isRequirePo;
        case P::ENABLE_LABELS: co_return confirm.isEnableLabels;
        case P::LABELS_AS_SELECT_ONLY: co_return confirm.isLabelsAsSelectOnly;
        case P::EDIT_WEATHER_TYPE: co_return confirm.isEditWeatherType;
        case P::MASK_EMAIL: co_return note.isMaskEmail;
        case P::MASK_PHONE: co_return note.isMaskPhone;
        case P::MASK_MONEY: co_return note.isMaskMoney;
        // Read from the application part again, although it follows the note entries.
        case P::SHOW_PROVIDER_PHOME_NUMBER: co_return app.showProviderPhoneNumber;
    }
    // An enum can hold a number that names no entry, for example through a cast; the message then
    // carries that number.
    throw std::invalid_argument("No application setting has the value " +
                                std::to_string(static_cast<int>(params.appSettingParams)));
}

}  // namespace qorsdk
