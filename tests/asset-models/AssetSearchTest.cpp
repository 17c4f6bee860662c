// The filtered asset search: its request body and its answer page.
#include <string>
#include <vector>

#include "data/core/remote/models/asset/AssetsRemote.h"
#include "data/core/remote/models/asset/FilteredAssetsRemoteParams.h"
#include "workorder-models/ReadCases.h"

// Everything of this file lives in a namespace of its own: the build compiles several
// test files as one unit.
namespace asset_search_test {

using namespace qorsdk;
using namespace qorsdk::remote;
using namespace qorsdk::test;

namespace {

const json::Json& http = json::httpClientJson();
// Serial name that missing-key errors must quote for the page; appending ".Asset" gives the name
// expected for an item of its list.
const std::string kPage = "com.velmora.qorsdk.data.core.remote.models.response.asset.AssetsRemote";

using Ints = std::vector<std::int32_t>;
using Texts = std::vector<std::string>;

}  // namespace

// Unset members are left out of the body, but a set empty text or list is written, as is pageSize
// 0. startIndex is the exception: 0 is not written, and an absent StartIndex reads back as 0, so
// {.startIndex = 0, .pageSize = 20} becomes {"PageSize":20} and still survives the round trip.
TEST(FilteredAssetsRemoteParamsJson, Writing) {
    struct Case {
        FilteredAssetsRemoteParams body;
        std::string json;
    };
    // Several keys differ from their members: filter goes out as SearchByText, recId as RecIds,
    // assetRepairStatus as AssetStatus and tradesIds as TradeIds. The last row sets every member,
    // each with a value of its own, so a swapped key or a changed order shows.
    const std::vector<Case> cases = {
        {{}, R"({})"},
        {{.startIndex = 40, .pageSize = 20}, R"({"StartIndex":40,"PageSize":20})"},
        {{.startIndex = 0, .pageSize = 20}, R"({"PageSize":20})"},
        {{.pageSize = 0}, R"({"PageSize":0})"},
        {{.filter = "", .assetIds = Ints{}}, R"({"SearchByText":"","AssetIds":[]})"},
        // What the work order's asset list sends.
        {{.filter = "", .recId = Ints{1234}, .pageSize = 20}, R"({"SearchByText":"","RecIds":[1234],"PageSize":20})"},
        {{.filter = "pump",
          .assetIds = Ints{1, 2},
          .locationIds = Ints{3},
          .assetTags = Texts{"a"},
          .subscriberId = 7,
          .providerTrades = Texts{"HVAC"},
          .recId = Ints{9},
          .searchAdditionalTrades = false,
          .includeDeactivated = true,
          .assetRepairStatus = "Open",
          .startIndex = -1,
          .pageSize = 5,
          .tradesIds = Ints{4}},
         R"({"SearchByText":"pump","AssetIds":[1,2],"LocationIds":[3],"AssetTags":["a"],"SubscriberId":7,)"
         R"("ProviderTrades":["HVAC"],"RecIds":[9],"SearchAdditionalTrades":false,"IncludeDeactivated":true,)"
         R"("AssetStatus":"Open","StartIndex":-1,"PageSize":5,"TradeIds":[4]})"},
    };
    for (const Case& c : cases) {
        // Compared as exact text, so key order and the lack of spaces count too.
        EXPECT_EQ(http.encode(c.body), c.json);
        EXPECT_EQ(http.decode<FilteredAssetsRemoteParams>(c.json), c.body) << c.json;
    }
    const FilteredAssetsRemoteParams body{.filter = "", .startIndex = 40};
    // toString uses member names, not JSON keys. An empty filter prints as nothing after the
    // equals sign, while an unset member prints null.
    EXPECT_EQ(body.toString(),
              "FilteredAssetsRemoteParams(filter=, assetIds=null, locationIds=null, assetTags=null, subscriberId=null, "
              "providerTrades=null, recId=null, searchAdditionalTrades=null, includeDeactivated=null, "
              "assetRepairStatus=null, startIndex=40, pageSize=null, tradesIds=null)");
}

TEST(FilteredAssetsRemoteParamsJson, ReadCases) {
    // Rows that should read give the input, the value and the text written back; rows that should
    // fail give the path of the offending value. Null is accepted for SubscriberId and PageSize
    // but not for StartIndex. A repeated key replaces the earlier list instead of adding to it:
    // [1,2] then [3] leaves [3]. 2147483648 is one past the largest 32-bit signed integer, so it
    // is refused.
    checkReads<FilteredAssetsRemoteParams>({
        {R"({"SubscriberId":null,"PageSize":null})", FilteredAssetsRemoteParams{}, R"({})"},
        {R"({"RecIds":[1,2],"RecIds":[3]})", FilteredAssetsRemoteParams{.recId = Ints{3}}, R"({"RecIds":[3]})"},
        // Property names are not keys.
        {R"({"filter":"x","recId":[1],"startIndex":4})", FilteredAssetsRemoteParams{}, R"({})"},
        {R"({"StartIndex":"40"})", FilteredAssetsRemoteParams{.startIndex = 40}, R"({"StartIndex":40})"},

        {R"({"StartIndex":null})", BadValue{"$.StartIndex"}},
        {R"({"AssetIds":[1,null]})", BadValue{"$.AssetIds[1]"}},
        {R"({"AssetTags":[null]})", BadValue{"$.AssetTags[0]"}},
        {R"({"TradeIds":[2147483648]})", BadValue{"$.TradeIds[0]"}},
    });
}

// AssetsCount is required and so is Id in each item, but Assets may be missing or null; both read
// as no list and are not written, while an empty list stays []. A missing Id is reported at the
// item's path, $.Assets[1] for the second item, under the item's own serial name.
TEST(AssetsRemoteJson, ReadCases) {
    using Asset = AssetsRemote::Asset;
    // false and 0 must come back as set values, not as null. The two statuses differ, 0 and 2, so
    // swapping their keys would be noticed; the input's TagValidationStatus of 1 must be ignored,
    // since tagValidationStatus reads from AssetTagValidationStatus.
    const Asset full{.id = 5,
                     .tagId = "T-5",
                     .assetTag = "A-5",
                     .serial = "SN",
                     .model = "M",
                     .brand = "Acme",
                     .assetValidated = false,
                     .validationRequired = true,
                     .validationStatus = 0,
                     .tagValidationStatus = 2};
    checkReads<AssetsRemote>({
        {R"({"AssetsCount":7})", AssetsRemote{.count = 7}, R"({"AssetsCount":7})"},
        {R"({"AssetsCount":7,"Assets":null})", AssetsRemote{.count = 7}, R"({"AssetsCount":7})"},
        {R"({"AssetsCount":0,"Assets":[]})", AssetsRemote{.count = 0, .assets = std::vector<Asset>{}},
         R"({"AssetsCount":0,"Assets":[]})"},
        // The count and the items are independent; unknown keys skipped at both levels.
        {R"({"Assets":[{"TagValidationStatus":1,"AssetTagValidationStatus":2,"AssetValidationStatus":0,)"
         R"("ValidationRequired":true,"AssetValidated":false,"Manufacturer":"Acme","ModelNo":"M","SerialNo":"SN",)"
         R"("AssetTag":"A-5","Tag":"T-5","Id":5},{"Id":6}],"AssetsCount":40,"Page":1})",
         AssetsRemote{.count = 40, .assets = std::vector<Asset>{full, {.id = 6}}},
         R"({"AssetsCount":40,"Assets":[{"Id":5,"Tag":"T-5","AssetTag":"A-5","SerialNo":"SN","ModelNo":"M",)"
         R"("Manufacturer":"Acme","AssetValidated":false,"ValidationRequired":true,"AssetValidationStatus":0,)"
         R"("AssetTagValidationStatus":2},{"Id":6}]})"},
        {R"({"AssetsCount":1,"Assets":[{"Id":1}],"Assets":[{"Id":2}]})",
         AssetsRemote{.count = 1, .assets = std::vector<Asset>{{.id = 2}}}, R"({"AssetsCount":1,"Assets":[{"Id":2}]})"},

        {R"({})", MissingKeys{{"AssetsCount"}, kPage}},
        {R"({"Assets":[]})", MissingKeys{{"AssetsCount"}, kPage}},
        {R"({"AssetsCount":2,"Assets":[{"Id":1},{"Tag":"x"}]})", MissingKeys{{"Id"}, kPage + ".Asset", "$.Assets[1]"}},
        {R"({"AssetsCount":null})", BadValue{"$.AssetsCount"}},
        {R"({"AssetsCount":1,"Assets":[null]})", BadValue{"$.Assets[0]"}},
        {R"({"AssetsCount":1,"Assets":[{"Id":null}]})", BadValue{"$.Assets[0].Id"}},
    });

    try {
        http.decode<AssetsRemote>(R"({"Assets":[]})");
        ADD_FAILURE() << "accepted";
    } catch (const json::MissingFieldException& e) {
        // rfind with start position 0 can only match at the beginning, so this is a prefix test
        // and the message may carry more text after it.
        EXPECT_EQ(std::string(e.what()).rfind("Field 'AssetsCount' is required for type with serial name '" + kPage +
                                                  "', but it was missing",
                                              0),
                  0u)
            << e.what();
    }
}

TEST(AssetsRemoteJson, ValueMembers) {
    using Asset = AssetsRemote::Asset;
    EXPECT_EQ((Asset{.id = 3}).toString(),
              "Asset(id=3, tagId=null, assetTag=null, serial=null, model=null, brand=null, assetValidated=null, "
              "validationRequired=null, validationStatus=null, tagValidationStatus=null)");
    EXPECT_EQ((AssetsRemote{.count = 2}).toString(), "AssetsRemote(count=2, assets=null)");
    EXPECT_EQ((AssetsRemote{.count = 2, .assets = std::vector<Asset>{{.id = 1, .brand = "b"}}}).toString(),
              "AssetsRemote(count=2, assets=[Asset(id=1, tagId=null, assetTag=null, serial=null, model=null, brand=b, "
              "assetValidated=null, validationRequired=null, validationStatus=null, tagValidationStatus=null)])");
    // 31 x count + the list's hash (0 for null, 1 for empty).
    EXPECT_EQ((AssetsRemote{.count = 2}).hashCode(), 62);
    EXPECT_EQ((AssetsRemote{.count = 2, .assets = std::vector<Asset>{}}).hashCode(), 63);
    EXPECT_NE((AssetsRemote{.count = 2}), (AssetsRemote{.count = 2, .assets = std::vector<Asset>{}}));
    EXPECT_NE((Asset{.id = 1, .assetValidated = false}), (Asset{.id = 1}));
    // An unset flag and false hash alike although the values are unequal, so a hash match alone
    // must not be taken as equality.
    EXPECT_EQ((Asset{.id = 1, .assetValidated = false}).hashCode(), (Asset{.id = 1}).hashCode());
}

}  // namespace asset_search_test
