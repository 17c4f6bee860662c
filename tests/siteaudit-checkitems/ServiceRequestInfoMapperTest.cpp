// The service-request information, its troubleshooting questions and its assets copied field
// for field into the records handed to the host. The data and public records share their field
// names, so a record written with the field tables must read the same on both sides.
#include <gtest/gtest.h>

#include "data/mapper/siteaudit/ServiceRequestInfoMapper.h"
#include "qorsdk/json/Record.h"

namespace qorsdk::test {
namespace service_request_info_mapper_test {

// Every field of the data record with a value that is not its default; providers aside.
constexpr const char* kEveryField = R"({
  "issueChoice": {"type": "t", "equipmentType": "et", "problem": "p", "trade": "tr", "priority": "pr",
    "equipmentEntry": "ee", "category": "c", "comments": "cm", "troubleshootingMessage": "tm", "currency": "USD",
    "approvalCode": "ac", "isRequireAttachment": true, "isRequireEquipment": true, "providerRank": 2,
    "additionalFields": [
      {"id": "q1", "areaName": "an", "problemType": "pt", "problem": "pb", "item": "it", "forValue": "fv",
       "header": "h", "errorText": "e", "exclude": "x", "min": "1", "max": "9", "step": "2", "helptip": "ht",
       "expectedValue": "ev", "type": 3, "allow": 4, "options": ["a", "b"], "isRequired": true,
       "isDisableFilter": true,
       "decisions": [{"optionValue": "a", "nextQuestion": "q2", "tradeOverride": "to", "categoryOverride": "co",
                      "priorityOverride": "po"},
                     {"optionValue": "b", "nextQuestion": "q3", "tradeOverride": "t2", "categoryOverride": "c2",
                      "priorityOverride": "p2"}],
       "mediaUrl": "m1"},
      {"id": "q2", "areaName": "an2", "problemType": "pt2", "problem": "pb2", "item": "it2", "forValue": "fv2",
       "header": "h2", "errorText": "e2", "exclude": "x2", "min": "0", "max": "5", "step": "1", "helptip": "ht2",
       "expectedValue": "ev2", "type": 1, "allow": 2, "options": ["c"], "isRequired": true, "isDisableFilter": true,
       "decisions": [{"optionValue": "c", "nextQuestion": "q1", "tradeOverride": "t3", "categoryOverride": "c3",
                      "priorityOverride": "p3"}],
       "mediaUrl": "m2"}],
    "nte": 12.5, "mediaUrl": "mu"},
  "providersNotFoundMessage": "none", "callerName": "Ann", "scheduledDateOffsetFromCallDate": 3,
  "assetsInfo": {"assets": [
      {"id": 1, "tagId": "tg", "assetTag": "at", "assetTypeId": 2, "brand": "b", "modelNumber": "mn",
       "serialNumber": "sn", "workOrderArea": "wa", "brandId": 3, "storeId": 4, "storeCode": "sc", "area": "ar",
       "trade": "tr", "tradeId": 5, "type": "ty", "isActive": true, "installDate": "id", "purchaseDate": "pd",
       "warranty": {"expirationDate": "ed", "providerId": 6,
                    "provider": {"type": "pt", "value": 7, "name": "pn"}, "nte": 8.25, "priority": "wp",
                    "category": "wc", "expiration": {"type": "months", "period": 9}},
       "usesRefrigerant": 10, "isLeased": true, "lifeExpectancy": 11, "originalValue": 12.75, "leaseDate": "ld",
       "leasePeriod": 13, "condition": 14, "energyEfficiency": "ee", "capacity": "ca", "hasTagged": true,
       "clearTag": true, "validationRequired": true, "validated": true, "tagValidationStatus": 15,
       "description": "de", "additionalTradesNames": "atn", "assetTypeGroupId": 16, "spend": 17.5},
      {"id": 21, "tagId": "tg2", "assetTag": "at2", "assetTypeId": 22, "brand": "b2", "modelNumber": "mn2",
       "serialNumber": "sn2", "workOrderArea": "wa2", "brandId": 23, "storeId": 24, "storeCode": "sc2",
       "area": "ar2", "trade": "tr2", "tradeId": 25, "type": "ty2", "isActive": true, "installDate": "id2",
       "purchaseDate": "pd2",
       "warranty": {"expirationDate": "ed2", "providerId": 26,
                    "provider": {"type": "pt2", "value": 27, "name": "pn2"}, "nte": 1.5, "priority": "wp2",
                    "category": "wc2", "expiration": {"type": "years", "period": 2}},
       "usesRefrigerant": 1, "isLeased": true, "lifeExpectancy": 2, "originalValue": 3.5, "leaseDate": "ld2",
       "leasePeriod": 4, "condition": 5, "energyEfficiency": "ee2", "capacity": "ca2", "hasTagged": true,
       "clearTag": true, "validationRequired": true, "validated": true, "tagValidationStatus": 6,
       "description": "de2", "additionalTradesNames": "atn2", "assetTypeGroupId": 7, "spend": 8.5}],
    "assetRequired": true, "assetEntry": "scan"},
  "setupRequestConfirm": {"isChangeableCategory": true, "isChangeablePriority": true, "isChangeableNte": true,
    "isChangeableScheduledDate": true, "isChangeableProvider": true, "isEnablePo": true, "isPoRequired": true},
  "setupRequest": {"isNteToZeroForRecalls": true, "isOriginalVendorForRecalls": true, "isEnableEquipment": true},
  "setupGeneral": {"isAllowAddingAttachments": true, "isRequireAttachments": true},
  "categories": {"5": "Repair", "2": "Install"},
  "priorities": [{"id": 4, "name": "High", "scheduledDate": "sd", "eta": "4h"},
                 {"id": 1, "name": "Low", "scheduledDate": "sd2", "eta": "2d"}],
  "currency": {"id": 840, "alphabeticalCode": "USD"},
  "userSettings": {"maximumNteAmount": 500.5}
})";

TEST(ServiceRequestInfoMapper, CopiesEveryFieldUnderItsNameInOrder) {
    const json::Json plain;
    json::JsonConfig withDefaults;
    withDefaults.encodeDefaults = true;
    ServiceRequestInfoData data = plain.decode<ServiceRequestInfoData>(kEveryField);
    std::string everything = json::Json(withDefaults).encode(data);
    const std::string noProviders = R"("providerList":[],)";
    ASSERT_NE(everything.find(noProviders), std::string::npos) << everything;
    everything.erase(everything.find(noProviders), noProviders.size());
    ASSERT_EQ(plain.encode(data), everything) << "a field of the fixture is at its default";
    data.providerList = {servicerequestinfo::ProviderData{.id = 4, .name = "Fixers"},
                         servicerequestinfo::ProviderData{.id = 2, .name = "Cool air"}};

    servicerequestinfo::ServiceRequestInfo info = ServiceRequestInfoMapper().map(data);
    ASSERT_EQ(info.providerList.size(), 2u);
    EXPECT_EQ(info.providerList[0].id, 4);
    EXPECT_EQ(info.providerList[0].name, "Fixers");
    EXPECT_EQ(info.providerList[1].id, 2);
    EXPECT_TRUE(info.weatherTypes.empty()) << "the information carries no weather types";

    data.providerList.clear();
    info.providerList.clear();
    EXPECT_EQ(plain.encode(info), plain.encode(data));
    // The map keeps the service's order, which the JSON comparison does not show.
    const std::vector<std::pair<std::int32_t, std::string>> categories(info.categories.begin(), info.categories.end());
    EXPECT_EQ(categories, (std::vector<std::pair<std::int32_t, std::string>>{{5, "Repair"}, {2, "Install"}}));
}

TEST(ServiceRequestInfoMapper, AbsentBlocksStayAbsent) {
    const servicerequestinfo::ServiceRequestInfo bare = ServiceRequestInfoMapper().map(ServiceRequestInfoData{});
    EXPECT_EQ(bare, servicerequestinfo::ServiceRequestInfo{});

    AssetData withoutWarranty{.id = 1};
    AssetData partialWarranty{.id = 2};
    partialWarranty.warranty = std::make_shared<const AssetData::AssetWarranty>(
        AssetData::AssetWarranty{.expirationDate = "ed", .providerId = 6});
    ServiceRequestInfoData data;
    data.assetsInfo = AssetsInfoData{.assets = {withoutWarranty, partialWarranty}};
    const servicerequestinfo::ServiceRequestInfo info = ServiceRequestInfoMapper().map(data);
    ASSERT_TRUE(info.assetsInfo.has_value());
    ASSERT_EQ(info.assetsInfo->assets.size(), 2u);
    EXPECT_FALSE(info.assetsInfo->assets[0].warranty.has_value());
    ASSERT_TRUE(info.assetsInfo->assets[1].warranty.has_value());
    EXPECT_EQ(*info.assetsInfo->assets[1].warranty,
              (servicerequestinfo::Asset::AssetWarranty{.expirationDate = "ed", .providerId = 6}));
    EXPECT_FALSE(info.issueChoice.has_value());
    EXPECT_FALSE(info.currency.has_value());
}

}  // namespace service_request_info_mapper_test
}  // namespace qorsdk::test
