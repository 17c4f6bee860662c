#pragma once
#include "qorsdk/core/ValueTraits.h"

namespace qorsdk {

/// The application settings with a value that the host can ask about.
enum class AppSettingWithValueParams { DAYS_OF_HISTORY_TO_DISPLAY, CONFIRMATION_MESSAGE, CUSTOM_DUPLICATE_MESSAGE };

/// The entries in declaration order, with their names.
inline const auto& enumNames(AppSettingWithValueParams) {
    static constexpr EnumName<AppSettingWithValueParams> names[] = {
        {AppSettingWithValueParams::DAYS_OF_HISTORY_TO_DISPLAY, "DAYS_OF_HISTORY_TO_DISPLAY"},
        {AppSettingWithValueParams::CONFIRMATION_MESSAGE, "CONFIRMATION_MESSAGE"},
        {AppSettingWithValueParams::CUSTOM_DUPLICATE_MESSAGE, "CUSTOM_DUPLICATE_MESSAGE"},
    };
    return names;
}

}  // namespace qorsdk
