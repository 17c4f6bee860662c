/*
 * Describes how far asset validation has come for one work order: a common status and a rule type
 * for the order, plus a list of entries that each hold an asset's status and reason.
 */
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "qorsdk/json/Record.h"

namespace qorsdk {

/// The asset-validation status of one work order.
struct ValidationStatusData {
    struct UnableToValidateReasonData {
        std::int32_t validationStatusId = 0;
        std::string validationStatusReason{};
        QORSDK_RECORD(UnableToValidateReasonData)
    };

    struct AssetsValidationStatusData {
        std::int32_t assetId = 0;
        std::int32_t trackingNumber = 0;
        // Held by value, not as an optional: by default an asset without a reason carries id 0 and
        // an empty text.
        UnableToValidateReasonData unableToValidateReason{};
        std::int32_t validationStatus = 0;
        QORSDK_RECORD(AssetsValidationStatusData)
    };

    std::vector<AssetsValidationStatusData> assetsValidationStatuses{};  // one per asset
    std::string commonWoValidationStatus{};
    std::int32_t userRuleValidationType = 0;
    std::int32_t workOrderId = 0;
    QORSDK_RECORD(ValidationStatusData)
};

}  // namespace qorsdk
