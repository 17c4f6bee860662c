#pragma once
// One asset (a piece of equipment at a location) as the service-request information answer
// describes it, with its warranty. Only `Id` is required. The warranty records are plain
// objects, not values: each read makes objects that equal only themselves, and an asset
// compares and hashes its warranty by identity.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "qorsdk/json/Record.h"

namespace qorsdk::remote {

struct AssetRemote {
    /// The provider that holds a warranty.
    struct AssetWarrantyProvider {
        std::optional<std::string> type{};
        std::optional<std::int32_t> value{};
        std::optional<std::string> providerName{};
        QORSDK_IDENTITY_RECORD(AssetWarrantyProvider)
    };

    /// The expiration rule of a warranty.
    struct AssetWarrantyExpiration {
        std::optional<std::string> type{};
        std::optional<std::int32_t> period{};
        QORSDK_IDENTITY_RECORD(AssetWarrantyExpiration)
    };

    /// The warranty of an asset; `nte` is the not-to-exceed amount.
    struct AssetWarranty {
        std::optional<std::string> expirationDate{};
        std::optional<std::int32_t> providerId{};
        std::shared_ptr<const AssetWarrantyProvider> provider{};
        std::optional<float> nte{};
        std::optional<std::string> priority{};
        std::optional<std::string> category{};
        std::shared_ptr<const AssetWarrantyExpiration> expiration{};
        QORSDK_IDENTITY_RECORD(AssetWarranty)
    };

    // Paired keys ("Tag"/"TagId", "Manufacturer"/"Brand", "ModelNo"/"ModelNumber",
    // "SerialNo"/"SerialNumber") fill separate members; the record never merges them.
    // "LocationId" fills `storeId` and "StoreId" fills `storeCode`.
    std::int32_t id = 0;
    std::optional<std::string> tag{};
    std::optional<std::string> tagId{};
    std::optional<std::string> assetTag{};
    std::optional<std::int32_t> assetTypeId{};
    std::optional<std::string> manufacturer{};
    std::optional<std::string> brand{};
    std::optional<std::string> modelNo{};
    std::optional<std::string> modelNumber{};
    std::optional<std::string> serialNo{};
    std::optional<std::string> serialNumber{};
    std::optional<std::string> workOrderArea{};
    std::optional<std::int32_t> brandId{};
    std::optional<std::int32_t> storeId{};
    std::optional<std::string> storeCode{};
    std::optional<std::string> area{};
    std::optional<std::string> trade{};
    std::optional<std::int32_t> tradeId{};
    std::optional<std::string> type{};
    std::optional<bool> isActive{};
    std::optional<std::string> installDate{};
    std::optional<std::string> purchaseDate{};
    std::shared_ptr<const AssetWarranty> warranty{};
    std::optional<std::int32_t> usesRefrigerant{};
    std::optional<bool> isLeased{};
    std::optional<std::int32_t> lifeExpectancy{};
    std::optional<float> originalValue{};
    std::optional<std::string> leaseDate{};
    std::optional<std::int32_t> leasePeriod{};
    std::optional<std::int32_t> condition{};
    std::optional<std::string> energyEfficiency{};
    std::optional<std::string> capacity{};
    std::optional<bool> hasTagged{};
    std::optional<bool> clearTag{};
    std::optional<bool> validationRequired{};
    std::optional<bool> validated{};
    std::optional<std::int32_t> tagValidationStatus{};
    std::optional<std::string> description{};
    std::optional<std::string> additionalTradesNames{};
    std::optional<std::int32_t> assetTypeGroupId{};
    std::optional<float> spend{};
    QORSDK_RECORD(AssetRemote)
};

}  // namespace qorsdk::remote
