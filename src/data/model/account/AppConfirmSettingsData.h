/*
 * Holds the confirmation switches of one dashboard setup as plain values, with no logic that ties
 * one switch to another. A fresh object has the key 0 and all switches off, so a switch that
 * nobody sets reads as false.
 */
#pragma once
#include <cstdint>

#include "qorsdk/json/Record.h"

namespace qorsdk {

/// The confirmation settings of one dashboard setup.
struct AppConfirmSettingsData {
    std::int32_t setupId = 0;  // the key of the record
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
    // The matching field table is in AppSettingsData.cpp; a new member has to be listed there too.
    QORSDK_RECORD(AppConfirmSettingsData)
};

}  // namespace qorsdk
