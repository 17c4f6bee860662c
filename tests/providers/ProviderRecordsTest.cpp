// The provider details and the assigned-provider list as JSON, and the host-facing details
// records.
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "data/core/remote/models/providers/ShortProviderListRemote.h"
#include "qorsdk/api/provider/ProviderRemote.h"
#include "workorder-models/ReadCases.h"

// Everything of this file lives in a namespace of its own: the build compiles several
// test files as one unit.
namespace provider_records_test {

using namespace qorsdk;
using namespace qorsdk::remote;
using namespace qorsdk::test;

namespace {

const json::Json& http = json::httpClientJson();
// Ends in a dot because record names are appended to it directly; the checks compare the full
// serial name.
const std::string kPackage = "com.velmora.qorsdk.data.core.remote.models.response.providers.";

using Reviews = ProviderRemote::ReviewsInfo;
using ShortProvider = ShortProviderListRemote::ShortProviderRemote;

}  // namespace

// Covers both directions: a row gives the input text, then either the expected record with the
// text it is written back as, or the expected failure. Key order in the input is free, an unknown
// key such as "MyProviderReview" is dropped, and null members are left out on writing.
TEST(ProviderRemoteJson, ReadCases) {
    const ProviderRemote full{.id = 7,
                              .city = "Springfield",
                              .email = "desk@fixers.test",
                              .name = "Fixers",
                              .phone = "555-0100",
                              .reviewsInfo = Reviews{.averageRating = 4.5F, .recentReviewDate = "2024-03-01", .reviewsNumber = 12},
                              .state = "IL",
                              .zip = "62701"};
    // Quoted numbers are accepted and come back unquoted: "7" is read as 7 and "4.5" as 4.5. Key
    // names are case-sensitive, so "id" counts as a missing "Id", whereas "Id":null is a bad value
    // at $.Id and not a missing key. A whole-number member refuses 1.5, and the path names the
    // nested member.
    checkReads<ProviderRemote>({
        {R"({"Id":7})", ProviderRemote{.id = 7}, R"({"Id":7})"},
        {R"({"Zip":"62701","State":"IL","ReviewsInfo":{"ReviewsNumber":12,"RecentReviewDate":"2024-03-01","AverageRating":4.5},)"
         R"("Phone":"555-0100","Name":"Fixers","Email":"desk@fixers.test","City":"Springfield","Id":7,)"
         R"("MyProviderReview":{"Id":3,"Score":5}})",
         full,
         R"({"Id":7,"City":"Springfield","Email":"desk@fixers.test","Name":"Fixers","Phone":"555-0100",)"
         R"("ReviewsInfo":{"AverageRating":4.5,"RecentReviewDate":"2024-03-01","ReviewsNumber":12},"State":"IL","Zip":"62701"})"},
        // A summary of three nulls is written as {}; a null summary not at all.
        {R"({"Id":7,"ReviewsInfo":{}})", ProviderRemote{.id = 7, .reviewsInfo = Reviews{}}, R"({"Id":7,"ReviewsInfo":{}})"},
        {R"({"Id":7,"ReviewsInfo":null,"Name":null})", ProviderRemote{.id = 7}, R"({"Id":7})"},
        {R"({"Id":"7","ReviewsInfo":{"AverageRating":"4.5","ReviewsNumber":"12"}})",
         ProviderRemote{.id = 7, .reviewsInfo = Reviews{.averageRating = 4.5F, .reviewsNumber = 12}},
         R"({"Id":7,"ReviewsInfo":{"AverageRating":4.5,"ReviewsNumber":12}})"},
        {R"({"Name":"Fixers"})", MissingKeys{{"Id"}, kPackage + "ProviderRemote"}},
        {R"({"id":7})", MissingKeys{{"Id"}, kPackage + "ProviderRemote"}},
        {R"({"Id":null})", BadValue{"$.Id"}},
        {R"({"Id":7,"ReviewsInfo":[]})", BadValue{"$.ReviewsInfo"}},
        {R"({"Id":7,"ReviewsInfo":{"ReviewsNumber":1.5}})", BadValue{"$.ReviewsInfo.ReviewsNumber"}},
    });
}

TEST(ShortProviderListRemoteJson, ReadCases) {
    // The list keeps its order and its duplicates: Id 3 stands twice in the second row, and
    // folding by id is not done at this level. Failures inside an element carry its zero-based
    // index, so a fault in the second element is reported at $.value[1].
    checkReads<ShortProviderListRemote>({
        {R"({"value":[]})", ShortProviderListRemote{}, R"({"value":[]})"},
        {R"({"@odata.context":"x","value":[{"Id":3,"Name":"A"},{"Id":1},{"Id":3,"Name":null}]})",
         ShortProviderListRemote{.value = {{.id = 3, .name = "A"}, {.id = 1}, {.id = 3}}},
         R"({"value":[{"Id":3,"Name":"A"},{"Id":1},{"Id":3}]})"},
        {R"({})", MissingKeys{{"value"}, kPackage + "ShortProviderListRemote"}},
        {R"({"Value":[]})", MissingKeys{{"value"}, kPackage + "ShortProviderListRemote"}},
        {R"({"value":null})", BadValue{"$.value"}},
        {R"({"value":[{"Id":1},null]})", BadValue{"$.value[1]"}},
        {R"({"value":[{"Id":1},{"Name":"B"}]})",
         MissingKeys{{"Id"}, kPackage + "ShortProviderListRemote.ShortProviderRemote", "$.value[1]"}},
    });
    // An absent name prints as the bare word null, the same as any null member of the larger
    // record below.
    EXPECT_EQ((ShortProvider{.id = 3}).toString(), "ShortProviderRemote(id=3, name=null)");
}

TEST(ProviderRemote, HostFacingValueForms) {
    // The date is left unset so that the text and the hash below both cover a null member.
    const Reviews reviews{.averageRating = 4.5F, .reviewsNumber = 12};
    EXPECT_EQ(reviews.toString(), "ReviewsInfo(averageRating=4.5, recentReviewDate=null, reviewsNumber=12)");
    // Worked through: the bits of 4.5F are 1083179008; times 31 plus 0 for the null date, times 31
    // plus 12 for the count, wrapped to 32 bits, gives 1552941068. Reordering the members or
    // changing how null hashes would alter the number.
    EXPECT_EQ(reviews.hashCode(), 1552941068);
    EXPECT_EQ((ProviderRemote{.id = 7, .reviewsInfo = reviews}).toString(),
              "ProviderRemote(id=7, city=null, email=null, name=null, phone=null, "
              "reviewsInfo=ReviewsInfo(averageRating=4.5, recentReviewDate=null, reviewsNumber=12), state=null, zip=null)");

    // A copy with one member changed differs; written and read back it is equal again.
    const ProviderRemote original{.id = 7, .name = "Fixers", .reviewsInfo = reviews};
    // The copy must be independent: changing its name may not reach the original, which is
    // compared and encoded afterwards.
    ProviderRemote renamed = original;
    renamed.name = "Menders";
    EXPECT_FALSE(renamed == original);
    // The unset members are absent from the encoded text and must be read back as null for the two
    // records to be equal.
    const ProviderRemote back = http.decode<ProviderRemote>(http.encode(original));
    EXPECT_TRUE(back == original);
    EXPECT_EQ(back.hashCode(), original.hashCode());

    // Ratings compare by bit pattern: 0.0 and -0.0 differ, NaN equals NaN.
    EXPECT_FALSE((Reviews{.averageRating = 0.0F}) == (Reviews{.averageRating = -0.0F}));
    // Negating NaN flips its sign bit, so the pair below has different raw bits. They must still
    // be equal, which means all NaNs are folded into one pattern before comparing; a plain float
    // == would call them different.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_TRUE((Reviews{.averageRating = nan}) == (Reviews{.averageRating = -nan}));
    // Equal records must hash alike, so the hash has to fold NaNs in the same way as the
    // comparison.
    EXPECT_EQ((Reviews{.averageRating = nan}).hashCode(), (Reviews{.averageRating = -nan}).hashCode());
}

TEST(ProviderRemote, OneSharedSerializerPerRecord) {
    // Addresses are compared, not contents: two calls have to return the very same object, and
    // serializer() and jsonRecord() are two ways to reach it.
    EXPECT_EQ(&ProviderRemote::serializer(), &ProviderRemote::serializer());
    EXPECT_EQ(&ProviderRemote::serializer(), &ProviderRemote::jsonRecord());
    EXPECT_EQ(&Reviews::serializer(), &Reviews::jsonRecord());
    EXPECT_EQ(ProviderRemote::serializer().serialName(), kPackage + "ProviderRemote");
    // A nested record's serial name is the outer record's name, a dot and its own name.
    EXPECT_EQ(Reviews::serializer().serialName(), kPackage + "ProviderRemote.ReviewsInfo");
}

}  // namespace provider_records_test
