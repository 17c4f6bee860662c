#pragma once
// Asset-validation statuses of work orders: the request body naming the work orders and the
// answer's element, one status per work order with the status of each of its assets.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "qorsdk/json/Record.h"

namespace qorsdk::remote {

/// The request body: the ids of the work orders, sent unchanged and in their order.
struct ValidationStatusesRemoteParams {
    std::vector<std::int32_t> workorderIds{};  // "Ids", required
    QORSDK_RECORD(ValidationStatusesRemoteParams)
};

/// The asset-validation status of one work order; only "WorkOrderId" is required.
struct ValidationStatusRemote {
    /// Why an asset cannot be validated; both keys may be absent.
    struct UnableToValidateReasonRemote {
        std::optional<std::int32_t> validationStatusId{};       // "Id"
        std::optional<std::string> validationStatusReason{};    // "Reason"
        QORSDK_RECORD(UnableToValidateReasonRemote)
    };

    /// The validation status of one asset; only "AssetID" is required.
    struct AssetsValidationStatusRemote {
        std::int32_t assetId = 0;                                // "AssetID"
        std::optional<std::int32_t> trackingNumber{};
        std::optional<UnableToValidateReasonRemote> unableToValidateReason{};
        std::optional<std::int32_t> validationStatus{};
        QORSDK_RECORD(AssetsValidationStatusRemote)
    };

    std::optional<std::vector<AssetsValidationStatusRemote>> assetsValidationStatuses{};
    std::optional<std::string> commonWoValidationStatus{};      // "CommonWOValidationStatus"
    std::optional<std::int32_t> userRuleValidationType{};
    std::int32_t workOrderId = 0;
    QORSDK_RECORD(ValidationStatusRemote)
};

}  // namespace qorsdk::remote
