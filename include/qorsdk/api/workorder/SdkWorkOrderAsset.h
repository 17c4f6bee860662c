#pragma once
#include <cstdint>
#include <string>

#include "qorsdk/json/Record.h"

namespace qorsdk {

/// One asset (piece of equipment) attached to a work order.
struct SdkWorkOrderAsset {
    std::int32_t id = 0;
    std::string tagId{};
    std::string assetTag{};
    std::string serial{};  // serial number
    std::string model{};   // model number
    std::string brand{};   // manufacturer
    bool assetValidated = false;
    bool validationRequired = false;
    std::int32_t validationStatus = 0;     // validation status code of the asset
    std::int32_t tagValidationStatus = 0;  // validation status code of its tag
    QORSDK_RECORD(SdkWorkOrderAsset)
};

}  // namespace qorsdk
