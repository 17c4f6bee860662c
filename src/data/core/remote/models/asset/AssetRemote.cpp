// Field tables of the asset record and its warranty records.
#include "data/core/remote/models/asset/AssetRemote.h"

namespace qorsdk::remote {

namespace j = qorsdk::json;

// Builds the tables by which the JSON layer fills an asset and the warranty below it. In each row
// the first text is the member's name and the second the key it is read from. The asset refers to
// its warranty, and the warranty to its provider and expiration, through shared pointers to const,
// so a missing object is a null pointer and copies of an asset share the same objects. Each table
// is a function-local static, built on the first call and returned by reference from then on.
const j::RecordInfo& AssetRemote::AssetWarrantyProvider::jsonRecord() {
    using T = AssetWarrantyProvider;
    // The language initializes this static exactly once, even when several threads make the first
    // call together, so no lock is needed around it.
    static const auto info = j::record<T>(
        "com.velmora.qorsdk.data.core.remote.models.response.workorder.asset.AssetRemote.AssetWarrantyProvider",
        j::nullableDefaultNull(&T::type, "type", "Type"),
        j::nullableDefaultNull(&T::value, "value", "Value"),
        j::nullableDefaultNull(&T::providerName, "providerName", "ProviderName"));
    return info;
}

const j::RecordInfo& AssetRemote::AssetWarrantyExpiration::jsonRecord() {
    using T = AssetWarrantyExpiration;
    // Neither key is needed: with only "Type" sent, type is set and period stays empty.
    static const auto info = j::record<T>(
        "com.velmora.qorsdk.data.core.remote.models.response.workorder.asset.AssetRemote.AssetWarrantyExpiration",
        j::nullableDefaultNull(&T::type, "type", "Type"),
        j::nullableDefaultNull(&T::period, "period", "Period"));
    return info;
}

const j::RecordInfo& AssetRemote::AssetWarranty::jsonRecord() {
    using T = AssetWarranty;
    // "ProviderId" and "Provider" fill separate members, so an id can be present while the
    // provider pointer is null. The key "NTE" is in capitals throughout.
    static const auto info = j::record<T>(
        "com.velmora.qorsdk.data.core.remote.models.response.workorder.asset.AssetRemote.AssetWarranty",
        j::nullableDefaultNull(&T::expirationDate, "expirationDate", "ExpirationDate"),
        j::nullableDefaultNull(&T::providerId, "providerId", "ProviderId"),
        j::nullableDefaultNull(&T::provider, "provider", "Provider"),
        j::nullableDefaultNull(&T::nte, "nte", "NTE"),
        j::nullableDefaultNull(&T::priority, "priority", "Priority"),
        j::nullableDefaultNull(&T::category, "category", "Category"),
        j::nullableDefaultNull(&T::expiration, "expiration", "Expiration"));
    return info;
}

// Reading the same JSON twice gives assets whose warranties do not match, because they are
// compared by identity. A copy of an asset points to the same warranty object and does match on
// that member.
const j::RecordInfo& AssetRemote::jsonRecord() {
    using T = AssetRemote;
    // A key is not always the member's name with a capital: "Active" fills isActive,
    // "ClearAssetTag" fills clearTag and "AssetValidated" fills validated. Take most care with
    // location and store: "LocationId" 12 and "StoreId" "A7" give storeId 12 and storeCode "A7".
    // One is a number and the other a text, so swapping the two keys would feed each member the
    // wrong type.
    static const auto info = j::record<T>(
        "com.velmora.qorsdk.data.core.remote.models.response.workorder.asset.AssetRemote",
        j::required(&T::id, "id", "Id"),
        j::nullableDefaultNull(&T::tag, "tag", "Tag"),
        j::nullableDefaultNull(&T::tagId, "tagId", "TagId"),
        j::nullableDefaultNull(&T::assetTag, "assetTag", "AssetTag"),
        j::nullableDefaultNull(&T::assetTypeId, "assetTypeId", "AssetTypeId"),
        j::nullableDefaultNull(&T::manufacturer, "manufacturer", "Manufacturer"),
        j::nullableDefaultNull(&T::brand, "brand", "Brand"),
        j::nullableDefaultNull(&T::modelNo, "modelNo", "ModelNo"),
        j::nullableDefaultNull(&T::modelNumber, "modelNumber", "ModelNumber"),
        j::nullableDefaultNull(&T::serialNo, "serialNo", "SerialNo"),
        j::nullableDefaultNull(&T::serialNumber, "serialNumber", "SerialNumber"),
        j::nullableDefaultNull(&T::workOrderArea, "workOrderArea", "WorkOrderArea"),
        j::nullableDefaultNull(&T::brandId, "brandId", "BrandId"),
        j::nullableDefaultNull(&T::storeId, "storeId", "LocationId"),
        j::nullableDefaultNull(&T::storeCode, "storeCode", "StoreId"),
        j::nullableDefaultNull(&T::area, "area", "Area"),
        j::nullableDefaultNull(&T::trade, "trade", "Trade"),
        j::nullableDefaultNull(&T::tradeId, "tradeId", "TradeId"),
        j::nullableDefaultNull(&T::type, "type", "Type"),
        j::nullableDefaultNull(&T::isActive, "isActive", "Active"),
        j::nullableDefaultNull(&T::installDate, "installDate", "InstallDate"),
        j::nullableDefaultNull(&T::purchaseDate, "purchaseDate", "PurchaseDate"),
        j::nullableDefaultNull(&T::warranty, "warranty", "Warranty"),
        j::nullableDefaultNull(&T::usesRefrigerant, "usesRefrigerant", "UsesRefrigerant"),
        j::nullableDefaultNull(&T::isLeased, "isLeased", "IsLeased"),
        j::nullableDefaultNull(&T::lifeExpectancy, "lifeExpectancy", "LifeExpectancy"),
        j::nullableDefaultNull(&T::originalValue, "originalValue", "OriginalValue"),
        j::nullableDefaultNull(&T::leaseDate, "leaseDate", "LeaseDate"),
        j::nullableDefaultNull(&T::leasePeriod, "leasePeriod", "LeasePeriod"),
        j::nullableDefaultNull(&T::condition, "condition", "Condition"),
        j::nullableDefaultNull(&T::energyEfficiency, "energyEfficiency", "EnergyEfficiency"),
        j::nullableDefaultNull(&T::capacity, "capacity", "Capacity"),
        j::nullableDefaultNull(&T::hasTagged, "hasTagged", "HasTagged"),
        j::nullableDefaultNull(&T::clearTag, "clearTag", "ClearAssetTag"),
        j::nullableDefaultNull(&T::validationRequired, "validationRequired", "ValidationRequired"),
        j::nullableDefaultNull(&T::validated, "validated", "AssetValidated"),
        j::nullableDefaultNull(&T::tagValidationStatus, "tagValidationStatus", "AssetTagValidationStatus"),
        j::nullableDefaultNull(&T::description, "description", "Description"),
        j::nullableDefaultNull(&T::additionalTradesNames, "additionalTradesNames", "AdditionalTradesNames"),
        j::nullableDefaultNull(&T::assetTypeGroupId, "assetTypeGroupId", "AssetTypeGroupId"),
        j::nullableDefaultNull(&T::spend, "spend", "Spend"));
    return info;
}

}  // namespace qorsdk::remote
