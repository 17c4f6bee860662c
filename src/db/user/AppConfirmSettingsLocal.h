#pragma once
// The confirmation settings of one dashboard setup (table AppConfirmSettingsLocal): one row
// per setup id.
#include <cstdint>

#include <tuple>

#include "db/RowRecord.h"

/// The 21 flag columns of AppConfirmSettingsLocal after `id`, in column order: X(column) for
/// each, SEP() between two. AppConfirmSettingsData names its flags like the columns.
#define QORSDK_APP_CONFIRM_SETTINGS_FLAGS(X, SEP) \
    X(isShowRecipients) SEP() \
    X(isAddCopyRecipient) SEP() \
    X(isDeleteCopyRecipients) SEP() \
    X(isEmptyProviderEmailNotification) SEP() \
    X(isEnableAdditionalCodes) SEP() \
    X(isChangeableGlCode) SEP() \
    X(isEnableWo) SEP() \
    X(isChangeableCategory) SEP() \
    X(isChangeablePriority) SEP() \
    X(isChangeablePrioritySetDefault) SEP() \
    X(isChangeableNte) SEP() \
    X(isAllowChangeableCurrency) SEP() \
    X(isChangeableScheduledDate) SEP() \
    X(isChangeableProvider) SEP() \
    X(isCreateLinkedRequest) SEP() \
    X(isAvoidDispatching) SEP() \
    X(isEnablePo) SEP() \
    X(isRequirePo) SEP() \
    X(isEnableLabels) SEP() \
    X(isLabelsAsSelectOnly) SEP() \
    X(isEditWeatherType)

namespace qorsdk {

struct AppConfirmSettingsLocal {
    std::int32_t id = 0;  // the setup id
#define QORSDK_CONFIRM_MEMBER(column) bool column = false;
    QORSDK_APP_CONFIRM_SETTINGS_FLAGS(QORSDK_CONFIRM_MEMBER, QORSDK_SQL_NOTHING)
#undef QORSDK_CONFIRM_MEMBER
    QORSDK_ROW_RECORD(AppConfirmSettingsLocal)

    /// The column values in column order.
#define QORSDK_COLUMN_VALUE(column, ...) column
    auto columns() const { return std::tie(id, QORSDK_APP_CONFIRM_SETTINGS_FLAGS(QORSDK_COLUMN_VALUE, QORSDK_SQL_COMMA)); }
#undef QORSDK_COLUMN_VALUE
};

}  // namespace qorsdk
