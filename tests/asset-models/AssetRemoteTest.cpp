// The asset record, its warranty records and the assets block.
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "data/core/remote/models/asset/AssetRemote.h"
#include "data/core/remote/models/asset/AssetsInfoRemote.h"
#include "workorder-models/ReadCases.h"

// Everything of this file lives in a namespace of its own: the build compiles several
// test files as one unit.
namespace asset_remote_test {

using namespace qorsdk;
using namespace qorsdk::remote;
using namespace qorsdk::test;

namespace {

// The reader and writer used throughout these tests. It accepts quoted numbers and Booleans, and
// skips undeclared keys, but matches keys with their case.
const json::Json& http = json::httpClientJson();
const std::string kPackage = "com.velmora.qorsdk.data.core.remote.models.response.workorder.asset.";
// Built from kPackage, so it must stay below it. A missing key is reported with this full name of
// the record, not the short one.
const std::string kAsset = kPackage + "AssetRemote";

using Warranty = AssetRemote::AssetWarranty;

}  // namespace

// A row that succeeds gives the input, the record it must become and the text written back; a row
// that fails gives the input and the expected error. The written text often differs from the
// input, because keys are put in table order, nulls are left out and quoted numbers lose their
// quotes.
TEST(AssetRemoteJson, ReadCases) {
    // Some rows sit right at a limit. 2147483648 is one above the largest 32-bit integer, and 1e39
    // is beyond the range of a 32-bit float. A key spelled id does not match Id, so the record
    // counts as having no Id at all. Capacity is a text member, so 12.50 keeps its final zero,
    // while 1234.5678 is stored as a float and comes back as 1234.5677.
    checkReads<AssetRemote>({
        // Lenient reading: a quoted Boolean, a bare number under a text key; LocationId and
        // StoreId fill two different members.
        {R"({"Id":1,"LocationId":17,"StoreId":"S-9","Active":"true","Capacity":12.50})",
         AssetRemote{.id = 1, .storeId = 17, .storeCode = "S-9", .isActive = true, .capacity = "12.50"},
         R"({"Id":1,"LocationId":17,"StoreId":"S-9","Active":true,"Capacity":"12.50"})"},
        // Paired keys stay apart, whatever their order; undeclared keys are skipped.
        {R"({"SerialNumber":"s2","SerialNo":"s1","ModelNumber":"m2","ModelNo":"m1","Brand":"b","Manufacturer":"m",)"
         R"("TagId":"t2","Tag":"t1","AssetTag":"t3","Id":9,"Extra":{"Tag":"x"}})",
         AssetRemote{.id = 9, .tag = "t1", .tagId = "t2", .assetTag = "t3", .manufacturer = "m", .brand = "b",
                     .modelNo = "m1", .modelNumber = "m2", .serialNo = "s1", .serialNumber = "s2"},
         R"({"Id":9,"Tag":"t1","TagId":"t2","AssetTag":"t3","Manufacturer":"m","Brand":"b","ModelNo":"m1",)"
         R"("ModelNumber":"m2","SerialNo":"s1","SerialNumber":"s2"})"},
        // 0, false and the empty text are values, written back; nulls read as absent.
        {R"({"Id":0,"Tag":"","Active":false,"Condition":0,"OriginalValue":0,"Spend":-0.0,"Warranty":null,"Trade":null})",
         AssetRemote{.id = 0, .tag = "", .isActive = false, .originalValue = 0.0f, .condition = 0, .spend = -0.0f},
         R"({"Id":0,"Tag":"","Active":false,"OriginalValue":0.0,"Condition":0,"Spend":-0.0})"},
        // Floats keep the nearest 32-bit value; quoted numbers are numbers.
        {R"({"Id":"4","OriginalValue":"1234.5678","Spend":0.1,"UsesRefrigerant":"2","LeasePeriod":-3})",
         AssetRemote{.id = 4, .usesRefrigerant = 2, .originalValue = 1234.5678f, .leasePeriod = -3, .spend = 0.1f},
         R"({"Id":4,"UsesRefrigerant":2,"OriginalValue":1234.5677,"LeasePeriod":-3,"Spend":0.1})"},
        // The later of a repeated key wins.
        {R"({"Id":1,"Id":2,"Description":"a","Description":"b"})", AssetRemote{.id = 2, .description = "b"},
         R"({"Id":2,"Description":"b"})"},

        {R"({})", MissingKeys{{"Id"}, kAsset}},
        {R"({"id":1,"Tag":"t"})", MissingKeys{{"Id"}, kAsset}},
        {R"({"Id":null})", BadValue{"$.Id"}},
        {R"({"Id":2147483648})", BadValue{"$.Id"}},
        {R"({"Id":1,"Tag":{}})", BadValue{"$.Tag"}},
        {R"({"Id":1,"Condition":1.5})", BadValue{"$.Condition"}},
        {R"({"Id":1,"IsLeased":"maybe"})", BadValue{"$.IsLeased"}},
        {R"({"Id":1,"Spend":1e39})", BadValue{"$.Spend"}},
        {R"({"Id":1,"Warranty":[]})", BadValue{"$.Warranty"}},
        {R"({"Id":1,"Warranty":{"Provider":{"Value":2147483648}}})", BadValue{"$.Warranty.Provider.Value"}},
    });
}

TEST(AssetRemoteJson, WritingFollowsTheTableOrder) {
    // Absent members are skipped in the written text, and Id is the one key an asset cannot be
    // read without.
    EXPECT_EQ(http.encode(AssetRemote{.id = 3, .tag = "T", .spend = 2.5f}), R"({"Id":3,"Tag":"T","Spend":2.5})");
    EXPECT_EQ(http.encode(AssetRemote{.id = 3}), R"({"Id":3})");
    // A warranty is written even when it holds nothing.
    EXPECT_EQ(http.encode(AssetRemote{.id = 3, .warranty = std::make_shared<const Warranty>()}),
              R"({"Id":3,"Warranty":{}})");

    const AssetRemote onlyId{.id = 5};
    const std::string text = onlyId.toString();
    // Searching backwards from position 0 can match only at the start, so this tests for a prefix.
    EXPECT_EQ(text.rfind("AssetRemote(id=5, tag=null, tagId=null, assetTag=null, assetTypeId=null, ", 0), 0u) << text;
    EXPECT_NE(text.find(", storeId=null, storeCode=null, "), std::string::npos);
    EXPECT_NE(text.find(", warranty=null, "), std::string::npos);
    // Everything but the id is absent, so this counts the other members. A member added to the
    // record changes this number and also the number of steps in the hash check of
    // WarrantiesAreEqualOnlyToThemselves.
    EXPECT_EQ(countOf(text, "=null"), 40u);
    // The ending compared is 13 characters long, and it shows that spend is the last member
    // printed.
    EXPECT_EQ(text.substr(text.size() - 13), ", spend=null)");
}

TEST(AssetWarrantyJson, ReadsEveryKeyIntoObjectsOfItsOwn) {
    // The text mixes several oddities on purpose: an unquoted date, a number under a text key, a
    // null, a repeated Type and a second nte in lower case.
    const auto asset = http.decode<AssetRemote>(
        R"({"Id":1,"Warranty":{"ExpirationDate":2025-01-31,"ProviderId":2147483647,"NTE":1.5,"Priority":1,)"
        R"("Category":"HVAC","Provider":{"Type":null,"Value":5},"Expiration":{"Type":"m","Type":"y","Period":0},)"
        R"("nte":9}})");
    // The warranty is held by pointer and is dereferenced next, so the test must stop if it is
    // missing.
    ASSERT_TRUE(asset.warranty);
    const Warranty& w = *asset.warranty;
    EXPECT_EQ(w.expirationDate, "2025-01-31");  // a bare token reads as its text
    EXPECT_EQ(w.providerId, std::numeric_limits<std::int32_t>::max());
    // The lower-case nte with the value 9 is another key and is skipped, so it does not replace
    // 1.5.
    EXPECT_EQ(w.nte, 1.5f);
    EXPECT_EQ(w.priority, "1");
    EXPECT_EQ(w.category, "HVAC");
    ASSERT_TRUE(w.provider && w.expiration);
    // A null and a key that is not there, as with ProviderName below, both leave the member
    // absent.
    EXPECT_FALSE(w.provider->type);
    EXPECT_EQ(w.provider->value, 5);
    EXPECT_FALSE(w.provider->providerName);
    // The later of the two Type values wins inside a nested record too.
    EXPECT_EQ(w.expiration->type, "y");
    // Zero is a value here and is written back, unlike an absent period.
    EXPECT_EQ(w.expiration->period, 0);
    // The keys come out in the order of the table, not of the input, and Priority gains quotes
    // because it is a text member.
    EXPECT_EQ(http.encode(asset),
              R"({"Id":1,"Warranty":{"ExpirationDate":"2025-01-31","ProviderId":2147483647,"Provider":{"Value":5},)"
              R"("NTE":1.5,"Priority":"1","Category":"HVAC","Expiration":{"Type":"y","Period":0}}})");

    // Empty objects are records whose members are all null; null blocks build no record.
    const auto empty = http.decode<AssetRemote>(R"({"Id":1,"Warranty":{"Provider":{},"Expiration":null,"NTE":null}})");
    ASSERT_TRUE(empty.warranty && empty.warranty->provider);
    // An optional in a condition tests whether it holds something, so even a value of 0 would fail
    // this check.
    EXPECT_FALSE(empty.warranty->expiration || empty.warranty->nte || empty.warranty->provider->value);
    // The empty provider is written back as an empty object, while the null expiration and NTE
    // disappear.
    EXPECT_EQ(http.encode(empty), R"({"Id":1,"Warranty":{"Provider":{}}})");

    // A repeated nested record is replaced whole.
    const auto twice = http.decode<AssetRemote>(
        R"({"Id":1,"Warranty":{"Provider":{"Type":"a","Value":1},"Provider":{"ProviderName":"p"}}})");
    // The second Provider names neither Type nor Value; had the two objects been merged, a and 1
    // from the first would still be here.
    EXPECT_FALSE(twice.warranty->provider->type || twice.warranty->provider->value);
    EXPECT_EQ(twice.warranty->provider->providerName, "p");

    struct Bad {
        std::string text;
        std::string path;
    };
    // The expected path leads to the innermost key that could not be read, not just to the
    // warranty that contains it.
    for (const Bad& bad : std::vector<Bad>{
             {R"({"Id":1,"Warranty":{"ProviderId":2147483648}})", "$.Warranty.ProviderId"},
             {R"({"Id":1,"Warranty":{"NTE":"1,5"}})", "$.Warranty.NTE"},
             {R"({"Id":1,"Warranty":{"NTE":NaN}})", "$.Warranty.NTE"},
             {R"({"Id":1,"Warranty":{"Expiration":{"Period":2147483648}}})", "$.Warranty.Expiration.Period"},
             {R"({"Id":1,"Warranty":{"Provider":{"ProviderName":[]}}})", "$.Warranty.Provider.ProviderName"},
         }) {
        SCOPED_TRACE(bad.text);
        try {
            http.decode<AssetRemote>(bad.text);
            // Reached when the text was read without an exception. It records the failure and lets
            // the loop go on to the next text.
            ADD_FAILURE() << "accepted";
        } catch (const json::JsonDecodingException& e) {
            EXPECT_EQ(e.path(), bad.path) << e.what();
        }
    }
}

TEST(AssetWarrantyJson, WarrantiesAreEqualOnlyToThemselves) {
    // Both assets come from the same text, but each reading builds a warranty object of its own.
    const auto a = http.decode<AssetRemote>(R"({"Id":1,"Warranty":{}})");
    const auto b = http.decode<AssetRemote>(R"({"Id":1,"Warranty":{}})");
    EXPECT_NE(a, b);
    // This compares the pointers, which differ although both warranties are empty. The assets
    // above are unequal for this reason alone.
    EXPECT_NE(a.warranty, b.warranty);
    const AssetRemote copy = a;  // a copy holds the same warranty object
    EXPECT_EQ(copy, a);
    EXPECT_EQ(copy.hashCode(), a.hashCode());

    // Without a warranty both pointers are null, so the assets compare by their values again.
    const auto c = http.decode<AssetRemote>(R"({"Id":1})");
    const auto d = http.decode<AssetRemote>(R"({"Id":1})");
    EXPECT_EQ(c, d);
    EXPECT_EQ(c.hashCode(), d.hashCode());
    std::int32_t onlyId = 1;  // Id, then 40 nulls
    // An absent member adds 0 but still takes a step, which multiplies what came before. The
    // number of steps must therefore match the number of members after Id.
    for (int i = 0; i < 40; ++i) onlyId = hashStep(onlyId, 0);
    EXPECT_EQ(c.hashCode(), onlyId);

    // Text forms: the qualified name, '@' and the identity hash in lower-case hexadecimal.
    const auto e = http.decode<AssetRemote>(R"({"Id":1,"Warranty":{"Provider":{"Value":1},"Expiration":{}}})");
    // Each pair holds the actual text and the part that can be known beforehand. The hash after
    // the @ belongs to the object, so only its form is checked.
    const std::vector<std::pair<std::string, std::string>> forms = {
        {e.warranty->provider->toString(), kPackage + "AssetRemote.AssetWarrantyProvider@"},
        {e.warranty->expiration->toString(), kPackage + "AssetRemote.AssetWarrantyExpiration@"},
        {e.warranty->toString(), kPackage + "AssetRemote.AssetWarranty@"},
    };
    for (const auto& [text, prefix] : forms) {
        // Must hold before the text is cut at the length of the prefix, since what follows would
        // otherwise not be the hash.
        ASSERT_EQ(text.rfind(prefix, 0), 0u) << text;
        const std::string hex = text.substr(prefix.size());
        // Needed beside the next check, which finds no wrong character in an empty text and would
        // let it through.
        EXPECT_FALSE(hex.empty());
        EXPECT_EQ(hex.find_first_not_of("0123456789abcdef"), std::string::npos) << text;
    }
    EXPECT_NE(e.toString().find(", warranty=" + e.warranty->toString() + ", "), std::string::npos);
    // The asset hashes its warranty by identity.
    AssetRemote withoutWarranty = e;
    // The copy shared its warranty with e until this line. Resetting the copy's pointer leaves e
    // unchanged, and the warranty is then the single difference between them.
    withoutWarranty.warranty = nullptr;
    EXPECT_NE(e.hashCode(), withoutWarranty.hashCode());
    // The hash is taken from the object's identity, so changing what the warranty holds would not
    // change it.
    EXPECT_EQ(e.warranty->hashCode(), identityHashCode(e.warranty.get()));
}

TEST(AssetsInfoRemoteJson, ReadCases) {
    // Null and missing blocks both read as absent, whereas an empty list, false and an empty text
    // are kept and written back. A repeated Assets key replaces the earlier list instead of
    // extending it, so only the asset with Id 3 remains. Errors inside the list carry an index
    // counted from 0: the second asset has no Id and is reported at $.Assets[1]. The number 1 is
    // refused as a Boolean, while the quoted TRUE is accepted.
    checkReads<AssetsInfoRemote>({
        {R"({})", AssetsInfoRemote{}, R"({})"},
        {R"({"Assets":null,"AssetRequired":null,"AssetEntry":null})", AssetsInfoRemote{}, R"({})"},
        {R"({"Assets":[],"AssetRequired":false,"AssetEntry":""})",
         AssetsInfoRemote{.assets = std::vector<AssetRemote>{}, .assetRequired = false, .assetEntry = ""},
         R"({"Assets":[],"AssetRequired":false,"AssetEntry":""})"},
        {R"({"AssetEntry":"Pick one","Assets":[{"Id":2,"Tag":"b"},{"Id":1}],"AssetRequired":"TRUE"})",
         AssetsInfoRemote{.assets = std::vector<AssetRemote>{{.id = 2, .tag = "b"}, {.id = 1}},
                          .assetRequired = true,
                          .assetEntry = "Pick one"},
         R"({"Assets":[{"Id":2,"Tag":"b"},{"Id":1}],"AssetRequired":true,"AssetEntry":"Pick one"})"},
        {R"({"Assets":[{"Id":1}],"Assets":[{"Id":3}]})", AssetsInfoRemote{.assets = std::vector<AssetRemote>{{.id = 3}}},
         R"({"Assets":[{"Id":3}]})"},

        {R"({"Assets":[{"Id":1},{"Tag":"x"}]})", MissingKeys{{"Id"}, kAsset, "$.Assets[1]"}},
        {R"({"Assets":[null]})", BadValue{"$.Assets[0]"}},
        {R"({"Assets":{"Id":1}})", BadValue{"$.Assets"}},
        {R"({"Assets":[1]})", BadValue{"$.Assets[0]"}},
        {R"({"AssetRequired":1})", BadValue{"$.AssetRequired"}},
        {R"({"AssetEntry":[]})", BadValue{"$.AssetEntry"}},
    });
}

TEST(AssetsInfoRemoteJson, ValueMembers) {
    const AssetsInfoRemote none{};
    EXPECT_EQ(none.toString(), "AssetsInfoRemote(assets=null, assetRequired=null, assetEntry=null)");
    // Three absent members contribute 0 each, and an absent list counts as 0 too, unlike an empty
    // one, which starts from 1.
    EXPECT_EQ(none.hashCode(), 0);
    // null and false hash alike but differ.
    const AssetsInfoRemote no{.assetRequired = false};
    // A shared hash therefore does not prove equality, and the comparison has to tell null from
    // false itself.
    EXPECT_EQ(no.hashCode(), none.hashCode());
    EXPECT_NE(no, none);
    // Order of the assets matters.
    const AssetsInfoRemote ab{.assets = std::vector<AssetRemote>{{.id = 1}, {.id = 2}}};
    const AssetsInfoRemote ba{.assets = std::vector<AssetRemote>{{.id = 2}, {.id = 1}}};
    EXPECT_NE(ab, ba);
    // The two inner steps fold the assets into the hash of the list, starting from 1. The list is
    // the first member, so its hash is taken over as it is, and the two outer steps add the absent
    // assetRequired and assetEntry.
    EXPECT_EQ(ab.hashCode(), hashStep(hashStep(hashStep(hashStep(1, AssetRemote{.id = 1}.hashCode()),
                                                         AssetRemote{.id = 2}.hashCode()),
                                                0),
                                       0));
    // Blocks read from the same text are equal only while no asset carries a warranty.
    const std::string plain = R"({"Assets":[{"Id":1,"Tag":"t"}],"AssetEntry":"e"})";
    // The two sides are separate readings, so this equality rests on content alone.
    EXPECT_EQ(http.decode<AssetsInfoRemote>(plain), http.decode<AssetsInfoRemote>(plain));
    EXPECT_EQ(http.decode<AssetsInfoRemote>(plain).hashCode(), http.decode<AssetsInfoRemote>(plain).hashCode());
    const std::string warranted = R"({"Assets":[{"Id":1,"Warranty":{"NTE":5}}]})";
    // Each reading makes a new warranty object, and the inequality of the assets carries up
    // through the list to the whole block. Code that compares blocks to detect changes would see
    // one on each new reading.
    EXPECT_NE(http.decode<AssetsInfoRemote>(warranted), http.decode<AssetsInfoRemote>(warranted));
}

}  // namespace asset_remote_test
