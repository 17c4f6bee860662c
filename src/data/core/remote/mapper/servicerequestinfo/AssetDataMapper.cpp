/*
 * Converts one asset from its wire form, replacing missing values with plain defaults.
 * `AssetDataMapper::map` builds the whole record in one expression and relies on two helpers:
 * `firstPresent` settles which of two keys supplies a field, and `mapWarranty` builds the nested
 * warranty objects. Only the warranty, with its provider and expiration, can be absent in the
 * result, as a null pointer.
 */
#include "data/core/remote/mapper/servicerequestinfo/AssetDataMapper.h"

#include <memory>
#include <optional>
#include <string>

namespace qorsdk {

namespace {

/// The first text when the service sent it (an empty text included), else the second, else "".
std::string firstPresent(const std::optional<std::string>& first, const std::optional<std::string>& second) {
    // Presence decides, not content: a first text of "" with a second of "A7" gives "", and "A7"
    // is used only when the first is absent.
    if (first) return *first;
    return second.value_or("");
}

// The object is filled through a non-const pointer and returned as a pointer to const. Copies of
// the asset share this one warranty, so it must not change after it is handed out.
std::shared_ptr<const AssetData::AssetWarranty> mapWarranty(const remote::AssetRemote::AssetWarranty& w) {
    auto warranty = std::make_shared<AssetData::AssetWarranty>();
    warranty->expirationDate = w.expirationDate.value_or("");
    warranty->providerId = w.providerId.value_or(0);
    // The pointer stays null when the service sent no provider, so readers must test it. A
    // provider sent without details still gives an object, holding "" and 0.
    if (w.provider)
        warranty->provider = std::make_shared<const AssetData::AssetWarrantyProvider>(
            AssetData::AssetWarrantyProvider{.type = w.provider->type.value_or(""),
                                             .value = w.provider->value.value_or(0),
                                             .name = w.provider->providerName.value_or("")});
    warranty->nte = w.nte.value_or(0.0f);
    warranty->priority = w.priority.value_or("");
    warranty->category = w.category.value_or("");
    // Follows the same rule as the provider: null when absent, an object with defaults when
    // present but empty.
    if (w.expiration)
        warranty->expiration = std::make_shared<const AssetData::AssetWarrantyExpiration>(
            AssetData::AssetWarrantyExpiration{.type = w.expiration->type.value_or(""),
                                               .period = w.expiration->period.value_or(0)});
    // Returning converts to the const pointer type; no second object is made.
    return warranty;
}

}  // namespace

// Reads `remote` only and copies its texts, so the result does not depend on how long the wire
// record lives.
AssetData AssetDataMapper::map(const remote::AssetRemote& remote) const {
    // The designated names must stay in the declaration order of `AssetData`, or the code does not
    // compile. Numeric defaults hide absence: a missing original value and one of 0 both give 0.
    // The warranty is null when none was sent.
    return AssetData{
        .id = remote.id,
        .tagId = firstPresent(remote.tag, remote.tagId),
        .assetTag = remote.assetTag.value_or(""),
        .assetTypeId = remote.assetTypeId.value_or(0),
        .brand = firstPresent(remote.manufacturer, remote.brand),
        .modelNumber = firstPresent(remote.modelNo, remote.modelNumber),
        .serialNumber = firstPresent(remote.serialNo, remote.serialNumber),
        .workOrderArea = remote.workOrderArea.value_or(""),
        .brandId = remote.brandId.value_or(0),
        .storeId = remote.storeId.value_or(0),      // read from "LocationId"
        .storeCode = remote.storeCode.value_or(""),  // read from "StoreId"
        .area = remote.area.value_or(""),
        .trade = remote.trade.value_or(""),
        .tradeId = remote.tradeId.value_or(0),
        .type = remote.type.value_or(""),
        .isActive = remote.isActive.value_or(false),
        .installDate = remote.installDate.value_or(""),
        .purchaseDate = remote.purchaseDate.value_or(""),
        .warranty = remote.warranty ? mapWarranty(*remote.warranty) : nullptr,
        .usesRefrigerant = remote.usesRefrigerant.value_or(0),
        .isLeased = remote.isLeased.value_or(false),
        .lifeExpectancy = remote.lifeExpectancy.value_or(0),
        .originalValue = remote.originalValue.value_or(0.0f),
        .leaseDate = remote.leaseDate.value_or(""),
        .leasePeriod = remote.leasePeriod.value_or(0),
        .condition = remote.condition.value_or(0),
        .energyEfficiency = remote.energyEfficiency.value_or(""),
        .capacity = remote.capacity.value_or(""),
        .hasTagged = remote.hasTagged.value_or(false),
        .clearTag = remote.clearTag.value_or(false),
        .validationRequired = remote.validationRequired.value_or(false),
        .validated = remote.validated.value_or(false),
        .tagValidationStatus = remote.tagValidationStatus.value_or(0),
        .description = remote.description.value_or(""),
        .additionalTradesNames = remote.additionalTradesNames.value_or(""),
        .assetTypeGroupId = remote.assetTypeGroupId.value_or(0),
        .spend = remote.spend.value_or(0.0f),
    };
}

}  // namespace qorsdk
