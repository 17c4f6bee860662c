#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "qorsdk/json/Record.h"

namespace qorsdk {

/// One asset (a piece of equipment) of a location, as the service-request information offers
/// it. The warranty records are plain objects: each equals only itself, so two assets are
/// equal only when they share the same warranty object (or both have none).
struct AssetData {
    /// The provider that holds a warranty.
    struct AssetWarrantyProvider {
        std::string type{};
        std::int32_t value = 0;
        std::string name{};  // the provider's name
        QORSDK_IDENTITY_RECORD(AssetWarrantyProvider)
    };

    /// How long a warranty runs.
    struct AssetWarrantyExpiration {
        std::string type{};  // the period's unit
        std::int32_t period = 0;
        QORSDK_IDENTITY_RECORD(AssetWarrantyExpiration)
    };

    /// The warranty of an asset.
    struct AssetWarranty {
        std::string expirationDate{};
        std::int32_t providerId = 0;
        std::shared_ptr<const AssetWarrantyProvider> provider{};
        float nte = 0;  // not-to-exceed amount of warranty work
        std::string priority{};
        std::string category{};
        std::shared_ptr<const AssetWarrantyExpiration> expiration{};
        QORSDK_IDENTITY_RECORD(AssetWarranty)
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
    std::int32_t storeId = 0;     // the location's numeric id
    std::string storeCode{};      // the store's own identifier text
    std::string area{};
    std::string trade{};
    std::int32_t tradeId = 0;
    std::string type{};
    bool isActive = false;
    std::string installDate{};
    std::string purchaseDate{};
    std::shared_ptr<const AssetWarranty> warranty{};  // compared and hashed by identity
    std::int32_t usesRefrigerant = 0;  // a number as the service reports it, not a flag
    bool isLeased = false;
    std::int32_t lifeExpectancy = 0;
    float originalValue = 0;
    std::string leaseDate{};
    std::int32_t leasePeriod = 0;
    std::int32_t condition = 0;  // condition code
    std::string energyEfficiency{};
    std::string capacity{};
    bool hasTagged = false;
    bool clearTag = false;
    bool validationRequired = false;
    bool validated = false;
    std::int32_t tagValidationStatus = 0;
    std::string description{};
    std::string additionalTradesNames{};
    std::int32_t assetTypeGroupId = 0;
    float spend = 0;
    QORSDK_RECORD(AssetData)
};

}  // namespace qorsdk
