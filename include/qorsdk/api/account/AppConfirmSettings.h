/*
 * Holds 21 independent on-off switches as plain public values, with no logic of its own that links
 * one switch to another.
 */
#pragma once
#include "qorsdk/json/Record.h"

namespace qorsdk {

/// The confirmation settings of one dashboard setup; all off by default.
struct AppConfirmSettings {
    // The switches stand in the same order as SHOW_RECIPIENTS to EDIT_WEATHER_TYPE in
    // AppSettingParams, though some spellings differ: isAddCopyRecipient sits where
    // ADD_COPY_RECIPIENTS does.
    bool isShowRecipients = false;
    bool isAddCopyRecipient = false;
    bool isDeleteCopyRecipients = false;
    bool isEmptyProviderEmailNotification = false;
    bool isEnableAdditionalCodes = false;
    bool isChangeableGlCode = false;
    bool isEnableWo = false;
    bool isChangeableCategory = false;
    bool isChangeablePriority = false;
    bool isChangeablePrioritySetDefault = false;
    bool isChangeableNte = false;
    bool isAllowChangeableCurrency = false;
    bool isChangeableScheduledDate = false;
    bool isChangeableProvider = false;
    bool isCreateLinkedRequest = false;
    bool isAvoidDispatching = false;
    bool isEnablePo = false;
    bool isRequirePo = false;
    bool isEnableLabels = false;
    bool isLabelsAsSelectOnly = false;
    bool isEditWeatherType = false;
    QORSDK_RECORD(AppConfirmSettings)
};

}  // namespace qorsdk
