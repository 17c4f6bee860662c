/*
 * Four single-field records form the closed set of alternatives that the value class at the end
 * can hold. Its inherited constructor accepts exactly these types, so a bare number or string does
 * not convert. Callers pick the kind with is() or getIf(), since get() throws on a mismatch.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "qorsdk/api/account/SealedValue.h"
#include "qorsdk/json/Record.h"

namespace qorsdk {

struct AppSettingWithValueDaysOfHistoryToDisplay {
    std::int32_t days = 0;
    QORSDK_RECORD(AppSettingWithValueDaysOfHistoryToDisplay)
};

struct AppSettingWithValueConfirmationMessage {
    std::optional<std::string> confirmationMessage{};
    QORSDK_RECORD(AppSettingWithValueConfirmationMessage)
};

// Has the same shape as the confirmation record but must stay a separate type: the same text held
// under the two kinds compares unequal.
struct AppSettingWithValueCustomDuplicateMessage {
    std::optional<std::string> customDuplicateMessage{};
    QORSDK_RECORD(AppSettingWithValueCustomDuplicateMessage)
};

struct AppSettingWithValueShowProviderPhoneNumber {
    // Starts false, whereas the AppSettings field of this name starts true.
    bool showProviderPhoneNumber = false;
    QORSDK_RECORD(AppSettingWithValueShowProviderPhoneNumber)
};

/// The value of one application setting of a dashboard setup. An absent message is not the
/// same as an empty one.
class AppSettingWithValue
    : public detail::SealedValue<AppSettingWithValueDaysOfHistoryToDisplay, AppSettingWithValueConfirmationMessage,
                                 AppSettingWithValueCustomDuplicateMessage,
                                 AppSettingWithValueShowProviderPhoneNumber> {
public:
    using DaysOfHistoryToDisplay = AppSettingWithValueDaysOfHistoryToDisplay;
    using ConfirmationMessage = AppSettingWithValueConfirmationMessage;
    using CustomDuplicateMessage = AppSettingWithValueCustomDuplicateMessage;
    using ShowProviderPhoneNumber = AppSettingWithValueShowProviderPhoneNumber;
    using SealedValue::SealedValue;
};

}  // namespace qorsdk
