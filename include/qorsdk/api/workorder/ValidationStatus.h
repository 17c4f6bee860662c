#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "qorsdk/json/Record.h"

namespace qorsdk {

/// The validation status of the assets of one work order.
struct ValidationStatus {
    /// Why validating an asset failed.
    struct UnableToValidateReason {
        std::int32_t validationStatusId = 0;
        std::string validationStatusReason{};
        QORSDK_RECORD(UnableToValidateReason)
    };

    /// The validation status of one asset of the work order.
    struct AssetsValidationStatus {
        std::int32_t assetId = 0;
        std::int32_t trackingNumber = 0;
        UnableToValidateReason unableToValidateReason{};
        std::int32_t validationStatus = 0;  // validation status code
        QORSDK_RECORD(AssetsValidationStatus)
    };

    std::vector<AssetsValidationStatus> assetsValidationStatuses{};  // one per asset, in the service's order
    std::string commonWoValidationStatus{};  // the work order's overall status
    std::int32_t userRuleValidationType = 0;
    std::int32_t workOrderId = 0;
    QORSDK_RECORD(ValidationStatus)
};

}  // namespace qorsdk
