/*
 * Copies an asset into its public form, nearly all of it field by field; the warranty is the part
 * that needs more. The source holds it behind a smart pointer, the public asset as an optional
 * value, so publicWarrantyOf turns null into an absent value and anything else into a fresh copy.
 */
#include "data/mapper/siteaudit/AssetMapper.h"

namespace qorsdk {

namespace asset_mapper {

using PublicAsset = servicerequestinfo::Asset;

// Only reads through the pointer during the call and does not keep it, so ownership stays with the
// asset. Null is an accepted argument.
std::optional<PublicAsset::AssetWarranty> publicWarrantyOf(const AssetData::AssetWarranty* warranty) {
    if (warranty == nullptr) return std::nullopt;
    // The provider and expiration start absent and are set below when the source has them. A
    // warranty with neither is still returned as present, with its plain fields. expirationDate is
    // copied as it stands, not worked out from the expiration.
    PublicAsset::AssetWarranty out{.expirationDate = warranty->expirationDate,
                                   .providerId = warranty->providerId,
                                   .provider = std::nullopt,
                                   .nte = warranty->nte,
                                   .priority = warranty->priority,
                                   .category = warranty->category,
                                   .expiration = std::nullopt};
    // Binds to the warranty's own member without copying it; the branch runs only if a provider is
    // there.
    if (const auto& p = warranty->provider)
        out.provider = PublicAsset::AssetWarrantyProvider{.type = p->type, .value = p->value, .name = p->name};
    // Tested apart from the provider, so one may be present without the other. Type and period are
    // passed on separately, not combined into a date.
    if (const auto& e = warranty->expiration)
        out.expiration = PublicAsset::AssetWarrantyExpiration{.type = e->type, .period = e->period};
    return out;
}

}  // namespace asset_mapper

servicerequestinfo::Asset AssetMapper::map(const AssetData& asset) const {
    using asset_mapper::PublicAsset;
    // The initializers must keep the declaration order of the public asset, so a new field goes in
    // at its declared place; one left out would compile and silently take its default. get() only
    // lends the warranty for the length of the call.
    return PublicAsset{.id = asset.id,
                       .tagId = asset.tagId,
                       .assetTag = asset.assetTag,
                       .assetTypeId = asset.assetTypeId,
                       .brand = asset.brand,
                       .modelNumber = asset.modelNumber,
                       .serialNumber = asset.serialNumber,
                       .workOrderArea = asset.workOrderArea,
                       .brandId = asset.brandId,
                       .storeId = asset.storeId,
                       .storeCode = asset.storeCode,
                       .area = asset.area,
                       .trade = asset.trade,
                       .tradeId = asset.tradeId,
                       .type = asset.type,
                       .isActive = asset.isActive,
                       .installDate = asset.installDate,
                       .purchaseDate = asset.purchaseDate,
                       .warranty = asset_mapper::publicWarrantyOf(asset.warranty.get()),
                       .usesRefrigerant = asset.usesRefrigerant,
                       .isLeased = asset.isLeased,
                       .lifeExpectancy = asset.lifeExpectancy,
                       .originalValue = asset.originalValue,
                       .leaseDate = asset.leaseDate,
                       .leasePeriod = asset.leasePeriod,
                       .condition = asset.condition,
                       .energyEfficiency = asset.energyEfficiency,
                       .capacity = asset.capacity,
                       .hasTagged = asset.hasTagged,
                       .clearTag = asset.clearTag,
                       .validationRequired = asset.validationRequired,
                       .validated = asset.validated,
                       .tagValidationStatus = asset.tagValidationStatus,
                       .description = asset.description,
                       .additionalTradesNames = asset.additionalTradesNames,
                       .assetTypeGroupId = asset.assetTypeGroupId,
                       .spend = asset.spend};
}

}  // namespace qorsdk
