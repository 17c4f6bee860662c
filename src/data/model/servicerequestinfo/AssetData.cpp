// Field tables of the asset records of the service-request information: the assets block, the
// asset and its three plain warranty records.
#include "data/model/servicerequestinfo/AssetData.h"

#include "data/model/servicerequestinfo/AssetsInfoData.h"

namespace qorsdk {

namespace j = json;
// The member's own spelling becomes the field name, so one token keeps pointer and name in step; a
// misspelt member does not compile.
#define F(member) j::plain(&T::member, #member)
// The prefix is a fixed text that follows neither the C++ namespace nor the folder, so moving a
// type leaves its serial name unchanged.
#define DATA(Name) "com.velmora.qorsdk.data.model.siteaudit.workorder.asset." Name

// Nested types write their outer type into the serial name by hand, here
// "AssetData.AssetWarrantyProvider"; renaming the C++ type does not update that text.
const j::RecordInfo& AssetData::AssetWarrantyProvider::jsonRecord() {
    using T = AssetData::AssetWarrantyProvider;
    static const auto info = j::record<T>(DATA("AssetData.AssetWarrantyProvider"), F(type), F(value), F(name));
    return info;
}

const j::RecordInfo& AssetData::AssetWarrantyExpiration::jsonRecord() {
    using T = AssetData::AssetWarrantyExpiration;
    static const auto info = j::record<T>(DATA("AssetData.AssetWarrantyExpiration"), F(type), F(period));
    return info;
}

// provider and expiration are shared pointers to const records and may be null, so the table lists
// the pointers themselves, not the fields behind them.
const j::RecordInfo& AssetData::AssetWarranty::jsonRecord() {
    using T = AssetData::AssetWarranty;
    static const auto info = j::record<T>(DATA("AssetData.AssetWarranty"),
        F(expirationDate),
        F(providerId),
        F(provider),
        F(nte),
        F(priority),
        F(category),
        F(expiration));
    return info;
}

// The list follows the order of the declarations in the struct. The compiler does not notice a
// member that is left out, so a new member of AssetData needs its own F line here.
const j::RecordInfo& AssetData::jsonRecord() {
    using T = AssetData;
    static const auto info = j::record<T>(DATA("AssetData"),
        F(id),
        F(tagId),
        F(assetTag),
        F(assetTypeId),
        F(brand),
        F(modelNumber),
        F(serialNumber),
        F(workOrderArea),
        F(brandId),
        F(storeId),
        F(storeCode),
        F(area),
        F(trade),
        F(tradeId),
        F(type),
        F(isActive),
        F(installDate),
        F(purchaseDate),
        F(warranty),
        F(usesRefrigerant),
        F(isLeased),
        F(lifeExpectancy),
        F(originalValue),
        F(leaseDate),
        F(leasePeriod),
        F(condition),
        F(energyEfficiency),
        F(capacity),
        F(hasTagged),
        F(clearTag),
        F(validationRequired),
        F(validated),
        F(tagValidationStatus),
        F(description),
        F(additionalTradesNames),
        F(assetTypeGroupId),
        F(spend));
    return info;
}

// Declared in a header of its own but defined here, where it shares the asset prefix; it has to
// stay above the #undef lines.
const j::RecordInfo& AssetsInfoData::jsonRecord() {
    using T = AssetsInfoData;
    static const auto info = j::record<T>(DATA("AssetsInfoData"), F(assets), F(assetRequired), F(assetEntry));
    return info;
}

}  // namespace qorsdk

#undef F
#undef DATA
