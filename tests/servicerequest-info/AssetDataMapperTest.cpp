// Assets of the service-request information: alternative keys, crossed store names, warranties
// and the identity of the warranty objects.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Support.h"

// Everything of this file lives in a namespace of its own: the build compiles several
// test files as one unit.
namespace asset_data_mapper_test {

using namespace qorsdk;
using namespace qorsdk::test;

namespace {

// Runs the path under test in two steps: the JSON text is decoded into the remote record, then the
// mapper turns that into AssetData. A failing check can therefore come from either the key names
// or the mapping.
AssetData mapAsset(const std::string& assetJson) {
    // The local variable has the same name as the namespace. This compiles because lookup of a
    // name before :: ignores variables, so remote::AssetRemote still finds the namespace.
    const auto remote = json::httpClientJson().decode<remote::AssetRemote>(assetJson);
    return AssetDataMapper().map(remote);
}

}  // namespace

// Several fields can be filled from two keys: Manufacturer before Brand, Tag before TagId, ModelNo
// before ModelNumber, SerialNo before SerialNumber. The second key is used when the first is
// absent or null, but not when it is an empty string. With "Manufacturer":null and "Brand":"B" the
// brand is "B"; with "Manufacturer":"" it stays "".
TEST(AssetDataMapper, StoreKeysCrossAndTheFirstOfTwoKeysWinsWhenPresent) {
    struct Case {
        std::string json;
        AssetData expected;
    };
    // The first row also shows the crossed store names: LocationId 12 ends up in storeId, while
    // the JSON key StoreId, "S-40", ends up in storeCode. Mapping by matching names would swap
    // them.
    const std::vector<Case> cases = {
        {R"({"Id":1,"LocationId":12,"StoreId":"S-40","Manufacturer":"M","Brand":"B"})",
         {.id = 1, .brand = "M", .storeId = 12, .storeCode = "S-40"}},
        {R"({"Id":1,"Brand":"B"})", {.id = 1, .brand = "B"}},
        {R"({"Id":1,"Manufacturer":null,"Brand":"B"})", {.id = 1, .brand = "B"}},
        {R"({"Id":1,"Manufacturer":"","Brand":"B"})", {.id = 1, .brand = ""}},
        {R"({"Id":1,"Tag":"","TagId":"T"})", {.id = 1, .tagId = ""}},  // a present empty text does not fall through
        {R"({"Id":1,"TagId":"T"})", {.id = 1, .tagId = "T"}},
        {R"({"Id":1,"Tag":"A","TagId":"T"})", {.id = 1, .tagId = "A"}},
        {R"({"Id":1,"ModelNumber":"MN","SerialNumber":"SN"})", {.id = 1, .modelNumber = "MN", .serialNumber = "SN"}},
        {R"({"Id":1,"ModelNo":"m","ModelNumber":"MN","SerialNo":"s","SerialNumber":"SN"})",
         {.id = 1, .modelNumber = "m", .serialNumber = "s"}},
        {R"({"Id":1,"ModelNo":null,"SerialNo":null})", {.id = 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        // The whole record is compared, so a row also fails when the mapping fills a field that
        // the row does not list.
        EXPECT_EQ(mapAsset(c.json), c.expected);
    }
}

TEST(AssetDataMapper, CopiesEveryOtherKeyAndDefaultsTheAbsentOnes) {
    // Nearly every key here has a distinct value, so two crossed fields of the same type show up
    // as a difference. The booleans are all true and cannot reveal a swap among themselves; they
    // only prove that each one is copied instead of left at its default.
    const AssetData full = mapAsset(
        R"({"Id":7,"AssetTag":"AT","AssetTypeId":3,"WorkOrderArea":"Roof","BrandId":4,"Area":"North","Trade":"HVAC",)"
        R"("TradeId":5,"Type":"RTU","Active":true,"InstallDate":"2020-01-01","PurchaseDate":"2019-12-01",)"
        R"("UsesRefrigerant":2,"IsLeased":true,"LifeExpectancy":15,"OriginalValue":999.5,"LeaseDate":"2021-02-02",)"
        R"("LeasePeriod":36,"Condition":1,"EnergyEfficiency":"A","Capacity":"5t","HasTagged":true,"ClearAssetTag":true,)"
        R"("ValidationRequired":true,"AssetValidated":true,"AssetTagValidationStatus":6,"Description":"Unit",)"
        R"("AdditionalTradesNames":"PLB, ELE","AssetTypeGroupId":8,"Spend":12.25})");
    // The extra parentheses are needed because the preprocessor does not treat braces as grouping
    // and would split the initializer at its commas. The designated fields must stay in
    // declaration order. Comparing floats for equality works because 999.5 and 12.25 have exact
    // binary representations.
    EXPECT_EQ(full, (AssetData{.id = 7,
                               .assetTag = "AT",
                               .assetTypeId = 3,
                               .workOrderArea = "Roof",
                               .brandId = 4,
                               .area = "North",
                               .trade = "HVAC",
                               .tradeId = 5,
                               .type = "RTU",
                               .isActive = true,
                               .installDate = "2020-01-01",
                               .purchaseDate = "2019-12-01",
                               .usesRefrigerant = 2,
                               .isLeased = true,
                               .lifeExpectancy = 15,
                               .originalValue = 999.5f,
                               .leaseDate = "2021-02-02",
                               .leasePeriod = 36,
                               .condition = 1,
                               .energyEfficiency = "A",
                               .capacity = "5t",
                               .hasTagged = true,
                               .clearTag = true,
                               .validationRequired = true,
                               .validated = true,
                               .tagValidationStatus = 6,
                               .description = "Unit",
                               .additionalTradesNames = "PLB, ELE",
                               .assetTypeGroupId = 8,
                               .spend = 12.25f}));
    // Only the id: every other field at its default, no warranty.
    EXPECT_EQ(mapAsset(R"({"Id":7,"Active":null,"Spend":null,"Warranty":null})"), AssetData{.id = 7});
}

// Presence of the JSON object decides whether an object is built, at both levels: an empty
// Warranty gives a warranty with default fields, and empty Provider and Expiration blocks inside
// it give objects as well. Code reading the result has to check each pointer before using it.
TEST(AssetDataMapper, WarrantyBlocksBecomeObjectsOnlyWhenPresent) {
    const AssetData bare = mapAsset(R"({"Id":1,"Warranty":{}})");
    // ASSERT_TRUE leaves the test at once when there is no warranty; an EXPECT here would carry on
    // and dereference a null pointer below.
    ASSERT_TRUE(bare.warranty);
    EXPECT_EQ(bare.warranty->expirationDate, "");
    EXPECT_EQ(bare.warranty->providerId, 0);
    // The warranty exists but its nested blocks were not sent, so both inner pointers stay null.
    EXPECT_FALSE(bare.warranty->provider);
    EXPECT_EQ(bare.warranty->nte, 0.0f);
    EXPECT_EQ(bare.warranty->priority, "");
    EXPECT_EQ(bare.warranty->category, "");
    EXPECT_FALSE(bare.warranty->expiration);

    const AssetData full = mapAsset(
        R"({"Id":1,"Warranty":{"ExpirationDate":"2026-01-31","ProviderId":44,"NTE":250.5,"Priority":"P2",)"
        R"("Category":"Warranty","Provider":{"Type":"Vendor","Value":9,"ProviderName":"Acme"},)"
        R"("Expiration":{"Type":"Months","Period":24}}})");
    ASSERT_TRUE(full.warranty);
    // Refers to the object owned by full, which has to outlive this reference.
    const AssetData::AssetWarranty& w = *full.warranty;
    EXPECT_EQ(w.expirationDate, "2026-01-31");
    EXPECT_EQ(w.providerId, 44);
    EXPECT_EQ(w.nte, 250.5f);
    EXPECT_EQ(w.priority, "P2");
    EXPECT_EQ(w.category, "Warranty");
    ASSERT_TRUE(w.provider);
    EXPECT_EQ(w.provider->type, "Vendor");
    EXPECT_EQ(w.provider->value, 9);
    EXPECT_EQ(w.provider->name, "Acme");
    ASSERT_TRUE(w.expiration);
    EXPECT_EQ(w.expiration->type, "Months");
    EXPECT_EQ(w.expiration->period, 24);

    const AssetData empties = mapAsset(R"({"Id":1,"Warranty":{"Provider":{},"Expiration":{}}})");
    // All three pointers are tested from the outside in; the short-circuit keeps a null warranty
    // from being dereferenced.
    ASSERT_TRUE(empties.warranty && empties.warranty->provider && empties.warranty->expiration);
    EXPECT_EQ(empties.warranty->provider->name, "");
    EXPECT_EQ(empties.warranty->expiration->period, 0);
}

// The warranty is held by pointer and compared by address, while plain fields such as id and brand
// are compared by value. Two assets with identical content are therefore equal only if they share
// the same warranty object or both have none.
TEST(AssetData, ComparesAndHashesItsWarrantyByIdentity) {
    // Every call allocates a new object with the same values, which separates equal content from
    // the same identity.
    const auto makeWarranty = [] {
        return std::make_shared<const AssetData::AssetWarranty>(
            AssetData::AssetWarranty{.expirationDate = "2026-01-31", .providerId = 44, .nte = 10.0f});
    };
    const auto shared = makeWarranty();
    const AssetData first{.id = 1, .brand = "M", .warranty = shared};
    const AssetData sameObject{.id = 1, .brand = "M", .warranty = shared};
    const AssetData sameValues{.id = 1, .brand = "M", .warranty = makeWarranty()};

    EXPECT_EQ(first, sameObject);
    // Equal assets must have equal hashes. Nothing is asserted about the hash of sameValues,
    // because unequal values are allowed to collide.
    EXPECT_EQ(first.hashCode(), sameObject.hashCode());
    EXPECT_NE(first, sameValues);
    EXPECT_EQ(AssetData{.id = 1}, AssetData{.id = 1});  // both without a warranty
    // A warranty on one side only also makes the assets differ, even though id and brand match.
    EXPECT_NE(first, (AssetData{.id = 1, .brand = "M"}));

    // Mapping the same answer twice builds two warranties, so the two assets differ.
    const std::string text = R"({"Id":1,"Warranty":{"ProviderId":44}})";
    EXPECT_NE(mapAsset(text), mapAsset(text));
    // The plain warranty shows as its class and identity, not as its values.
    EXPECT_THAT(first.toString(),
                ::testing::HasSubstr(
                    "warranty=com.velmora.qorsdk.data.model.siteaudit.workorder.asset.AssetData.AssetWarranty@"));
}

}  // namespace asset_data_mapper_test
