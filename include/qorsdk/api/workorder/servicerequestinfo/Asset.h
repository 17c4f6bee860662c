#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "qorsdk/json/Record.h"

namespace qorsdk::servicerequestinfo {

/// One asset (a piece of equipment at a store) offered for an issue, with its warranty. Not
/// the short asset of a work order (`SdkWorkOrderAsset`). Dates are the service's texts.
struct Asset {
    /// The provider that holds a warranty.
    struct AssetWarrantyProvider {
        std::string type{};
        std::int32_t value = 0;
        std::string name{};  // the provider's name
        QORSDK_RECORD(AssetWarrantyProvider)
    };

    /// How long a warranty runs.
    struct AssetWarrantyExpiration {
        std::string type{};  // kind of the period
        std::int32_t period = 0;
        QORSDK_RECORD(AssetWarrantyExpiration)
    };

    /// The warranty of an asset.
    struct AssetWarranty {
        std::string expirationDate{};
        std::int32_t providerId = 0;
        std::optional<AssetWarrantyProvider> provider{};
        float nte = 0;  // not-to-exceed amount of warranty work
        std::string priority{};
        std::string category{};
        std::optional<AssetWarrantyExpiration> expiration{};
        QORSDK_RECORD(AssetWarranty)
    };

    std::int32_t id = 0;
    std::string tagId{};
    std::string assetTag{};
    std::int32_t assetTypeId = 0;
    std::string brand{};
    std::string modelNumber{};
    std::string serialNumber{};
    std::string workOrderArea{};
    std::int32_t brandId = 0;
    std::int32_t storeId = 0;  // numeric id of the asset's store (location)
    std::string storeCode{};   // the store's own identifier text
    std::string area{};
    std::string trade{};
    std::int32_t tradeId = 0;
    std::string type{};
    bool isActive = false;
    std::string installDate{};
    std::string purchaseDate{};
    std::optional<AssetWarranty> warranty{};
    std::int32_t usesRefrigerant = 0;  // a number, not a flag
    bool isLeased = false;
    std::int32_t lifeExpectancy = 0;
    float originalValue = 0;
    std::string leaseDate{};
    std::int32_t leasePeriod = 0;
    std::int32_t condition = 0;
    std::string energyEfficiency{};
    std::string capacity{};
    bool hasTagged = false;
    bool clearTag = false;
    bool validationRequired = false;
    bool validated = false;
    std::int32_t tagValidationStatus = 0;
    std::string description{};
    std::string additionalTradesNames{};  // further trade names as one text
    std::int32_t assetTypeGroupId = 0;
    float spend = 0;
    QORSDK_RECORD(Asset)
};

}  // namespace qorsdk::servicerequestinfo
