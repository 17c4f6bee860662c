// The service-request information, its troubleshooting questions and its assets copied field
// for field into the records handed to the host. The data and public records share their field
// names, so their text forms must read the same once the record names are aligned.
#include <gtest/gtest.h>

#include "data/mapper/siteaudit/ServiceRequestInfoMapper.h"

namespace qorsdk::test {
namespace service_request_info_mapper_test {

// The suffix s goes into every text after a prefix for its field, such as "pt1" and "pb1", so
// texts swapped between two fields or two questions show up in the comparison. The two numbers
// differ as well, n for type and n + 1 for allow.
IssueFieldData question(const std::string& s, std::int32_t n) {
    return {.id = "q" + s,
            .areaName = "an" + s,
            .problemType = "pt" + s,
            .problem = "pb" + s,
            .item = "it" + s,
            .forValue = "fv" + s,
            .header = "h" + s,
            .errorText = "e" + s,
            .exclude = "x" + s,
            .min = "1" + s,
            .max = "9" + s,
            .step = "2" + s,
            .helptip = "ht" + s,
            .expectedValue = "ev" + s,
            .type = n,
            .allow = n + 1,
            .options = {"a" + s, "b" + s},
            .isRequired = true,
            .isDisableFilter = true,
            .decisions = {{"a" + s, "next" + s, "to" + s, "co" + s, "po" + s},
                          {"b" + s, "n2" + s, "t2" + s, "c2" + s, "p2" + s}},
            .mediaUrl = "m" + s};
}

// The whole numbers run from n to n + 10, one for each field. Called with 10 and 30, the two
// assets use 10 to 20 and 30 to 40, so no number occurs twice and a mix-up of fields or assets is
// visible.
AssetData asset(const std::string& s, std::int32_t n) {
    // The warranty stays null here. The warranty test below assigns it where it needs one and
    // relies on the null for its third asset.
    return {.id = n,
            .tagId = "tg" + s,
            .assetTag = "at" + s,
            .assetTypeId = n + 1,
            .brand = "b" + s,
            .modelNumber = "mn" + s,
            .serialNumber = "sn" + s,
            .workOrderArea = "wa" + s,
            .brandId = n + 2,
            .storeId = n + 3,
            .storeCode = "sc" + s,
            .area = "ar" + s,
            .trade = "tr" + s,
            .tradeId = n + 4,
            .type = "ty" + s,
            .isActive = true,
            .installDate = "id" + s,
            .purchaseDate = "pd" + s,
            .warranty = nullptr,
            .usesRefrigerant = n + 5,
            .isLeased = true,
            .lifeExpectancy = n + 6,
            .originalValue = 12.75f + n,
            .leaseDate = "ld" + s,
            .leasePeriod = n + 7,
            .condition = n + 8,
            .energyEfficiency = "ee" + s,
            .capacity = "ca" + s,
            .hasTagged = true,
            .clearTag = true,
            .validationRequired = true,
            .validated = true,
            .tagValidationStatus = n + 9,
            .description = "de" + s,
            .additionalTradesNames = "atn" + s,
            .assetTypeGroupId = n + 10,
            .spend = 17.5f + n};
}

/// Every field of the information with a value that is not its default, providers aside.
ServiceRequestInfoData everyField() {
    // Providers are left out because a mapper of their own converts them, and a separate test
    // covers that. A field added to the data record should get a value here, or the text
    // comparison cannot tell whether it is copied.
    ServiceRequestInfoData data;
    data.issueChoice = ServiceRequestInfoData::IssueChoice{.type = "t",
                                                           .equipmentType = "et",
                                                           .problem = "p",
                                                           .trade = "tr",
                                                           .priority = "pr",
                                                           .equipmentEntry = "ee",
                                                           .category = "c",
                                                           .comments = "cm",
                                                           .troubleshootingMessage = "tm",
                                                           .currency = "USD",
                                                           .approvalCode = "ac",
                                                           .isRequireAttachment = true,
                                                           .isRequireEquipment = true,
                                                           .providerRank = 2,
                                                           .additionalFields = {question("1", 3), question("2", 7)},
                                                           .nte = 12.5f,
                                                           .mediaUrl = "mu"};
    data.providersNotFoundMessage = "none";
    data.callerName = "Ann";
    data.scheduledDateOffsetFromCallDate = 3;
    data.assetsInfo =
        AssetsInfoData{.assets = {asset("1", 10), asset("2", 30)}, .assetRequired = true, .assetEntry = "scan"};
    data.setupRequestConfirm = ServiceRequestInfoData::SetupRequestConfirm{true, true, true, true, true, true, true};
    data.setupRequest = ServiceRequestInfoData::SetupRequest{true, true, true};
    data.setupGeneral = ServiceRequestInfoData::SetupGeneral{true, true};
    // The keys are deliberately not ascending: a map sorted by key would put 2 before 5, so a loss
    // of the service's order becomes visible.
    data.categories = {{5, "Repair"}, {2, "Install"}};
    data.priorities = {{4, "High", "sd", "4h"}, {1, "Low", "sd2", "2d"}};
    data.currency = ServiceRequestInfoData::Currency{840, "USD"};
    data.userSettings = ServiceRequestInfoData::UserSettings{500.5f};
    return data;
}

/// The data record's text form with the public record names.
std::string asPublicText(std::string text) {
    // Each name includes its opening parenthesis, so only the start of a record's text matches.
    // "AssetData(" does not occur inside "AssetsInfoData(", which is why the order of the pairs
    // does not matter.
    const std::pair<std::string, std::string> names[] = {{"ServiceRequestInfoData(", "ServiceRequestInfo("},
                                                         {"IssueFieldData(", "IssueField("},
                                                         {"AssetsInfoData(", "AssetsInfo("},
                                                         {"AssetData(", "Asset("}};
    // The search goes on behind the inserted name, so replaced text is not looked at again and the
    // loop ends. "AssetData(" has 10 characters and "Asset(" has 6, so after a match at position p
    // it resumes at p + 6.
    for (const auto& [from, to] : names)
        for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
            text.replace(at, from.size(), to);
    return text;
}

// Comparing the complete text forms checks names, values and order of the fields at once, without
// listing them. This relies on both toString() forms printing the fields in the same way.
TEST(ServiceRequestInfoMapper, CopiesEveryFieldUnderItsNameInOrder) {
    const ServiceRequestInfoData data = everyField();
    const servicerequestinfo::ServiceRequestInfo info = ServiceRequestInfoMapper().map(data);
    EXPECT_TRUE(info.weatherTypes.empty()) << "the information carries no weather types";
    std::string publicText = info.toString();
    // The weather types exist only in the public record, so this piece has to be cut out before
    // the texts can match. The separator in front belongs to it, otherwise a stray comma would
    // remain.
    const std::string noWeather = ", weatherTypes={}";
    // Stops the test if the piece is absent, because erase() with npos as its position would throw
    // out_of_range.
    ASSERT_NE(publicText.find(noWeather), std::string::npos) << publicText;
    publicText.erase(publicText.find(noWeather), noWeather.size());
    EXPECT_EQ(publicText, asPublicText(data.toString()));
    // The comparison above would also pass if both records sorted their categories. This literal
    // check fixes the order 5, 2 itself.
    EXPECT_NE(publicText.find("categories={5=Repair, 2=Install}"), std::string::npos) << "in the service's order";
}

TEST(ServiceRequestInfoMapper, ProvidersGoThroughTheProviderMapperInOrder) {
    ServiceRequestInfoData data;
    // The second provider has no providerId, so a partly filled one goes through the mapper too,
    // and the two differ enough to reveal a changed order.
    data.providerList = {servicerequestinfo::ProviderData{.id = 4, .providerId = 40, .name = "Fixers"},
                         servicerequestinfo::ProviderData{.id = 2, .name = "Cool air"}};
    const servicerequestinfo::ServiceRequestInfo info = ServiceRequestInfoMapper().map(data);
    const servicerequestinfo::ProviderMapper providers;
    EXPECT_EQ(info.providerList, (std::vector<servicerequestinfo::Provider>{providers.map(data.providerList[0]),
                                                                            providers.map(data.providerList[1])}));
    // The expected list above is made by ProviderMapper itself, so it only proves that this mapper
    // is used. The literal name shows that a value really arrives.
    EXPECT_EQ(info.providerList[0].name, "Fixers");
}

// In the data records a warranty and its nested parts are pointers that may be null, while the
// public asset holds optional values. The test checks that null becomes absent at each level and
// that present parts are copied by value.
TEST(ServiceRequestInfoMapper, AWarrantyIsCopiedAndAbsentBlocksStayAbsent) {
    // A default data record has to map to a default public record, so the mapper may not create
    // empty blocks for parts that are missing.
    EXPECT_EQ(ServiceRequestInfoMapper().map(ServiceRequestInfoData{}), servicerequestinfo::ServiceRequestInfo{});

    using Warranty = AssetData::AssetWarranty;
    AssetData full = asset("1", 1);
    full.warranty = std::make_shared<const Warranty>(Warranty{
        .expirationDate = "ed",
        .providerId = 6,
        .provider =
            std::make_shared<const AssetData::AssetWarrantyProvider>(AssetData::AssetWarrantyProvider{"pt", 7, "pn"}),
        .nte = 8.25f,
        .priority = "wp",
        .category = "wc",
        .expiration = std::make_shared<const AssetData::AssetWarrantyExpiration>(
            AssetData::AssetWarrantyExpiration{"months", 9})});
    AssetData partial = asset("2", 2);
    // Provider and expiration are not set here, so their pointers stay null although the warranty
    // itself exists. The mapper has to check each one separately before reading through it.
    partial.warranty = std::make_shared<const Warranty>(Warranty{.expirationDate = "ed2", .providerId = 3});
    ServiceRequestInfoData data;
    // The list holds a full, a partial and a missing warranty side by side, so the result also
    // shows that the state of one asset does not carry over to the next.
    data.assetsInfo = AssetsInfoData{.assets = {full, partial, asset("3", 3)}};

    const servicerequestinfo::ServiceRequestInfo info = ServiceRequestInfoMapper().map(data);
    // Both assertions stop the test early, since the lines after them read through the optional
    // and index up to the third asset.
    ASSERT_TRUE(info.assetsInfo.has_value());
    ASSERT_EQ(info.assetsInfo->assets.size(), 3u);
    using PublicAsset = servicerequestinfo::Asset;
    EXPECT_EQ(info.assetsInfo->assets[0].warranty,
              (PublicAsset::AssetWarranty{"ed", 6, PublicAsset::AssetWarrantyProvider{"pt", 7, "pn"}, 8.25f, "wp", "wc",
                                          PublicAsset::AssetWarrantyExpiration{"months", 9}}));
    EXPECT_EQ(info.assetsInfo->assets[1].warranty,
              (PublicAsset::AssetWarranty{.expirationDate = "ed2", .providerId = 3}));
    EXPECT_FALSE(info.assetsInfo->assets[2].warranty.has_value());
    // Only the assets were set, so the other optional blocks must remain absent even when a
    // neighbouring block is filled.
    EXPECT_FALSE(info.issueChoice.has_value());
    EXPECT_FALSE(info.currency.has_value());
}

}  // namespace service_request_info_mapper_test
}  // namespace qorsdk::test
