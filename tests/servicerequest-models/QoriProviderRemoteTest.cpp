// The offered provider, its review records and the providers-by-trade answer.
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "data/core/remote/models/servicerequestinfo/QoriProvidersRemote.h"
#include "workorder-models/ReadCases.h"

// Everything of this file lives in a namespace of its own: the build compiles several
// test files as one unit.
namespace qori_provider_remote_test {

using namespace qorsdk;
using namespace qorsdk::remote;
using namespace qorsdk::test;

namespace {

// The one reader and writer behind the direct encode and decode calls below, so those checks run
// under a single JSON configuration.
const json::Json& http = json::httpClientJson();
// Serial name a missing-key failure must report. Nested records are named by adding to it: a
// review without its id is expected under this name plus ".Feedback".
const std::string kProvider =
    "com.velmora.qorsdk.data.core.remote.models.response.workorder.servicerequestinfo.QoriProviderRemote";

using Provider = QoriProviderRemote;
using Reviews = Provider::FeedbackReviewsInfo;
using Feedback = Provider::Feedback;
using Providers = std::vector<Provider>;

}  // namespace

// Three-part rows hold the input, the value it must decode to and the text that value is written
// back as. Two-part rows hold the input and the failure it must cause: MissingKeys lists the
// absent keys, the serial name of the type and, below the root, the path; BadValue holds just the
// path.
TEST(QoriProviderRemoteJson, ReadCases) {
    // Rank is a plain number with default 0, so 0 is left out when written and null is refused.
    // IsDefault is nullable, so false is kept: {"Id":12,"Rank":0,"IsDefault":false} comes back
    // without Rank but with IsDefault. A quoted "3" reads as 3, while 2.5 is refused. Score and
    // Rating are unknown keys and get dropped; StarScore and AverageRating fill the members. Id is
    // the required key: absent, it is a missing key even when the other keys are there, but as
    // null it is a bad value.
    checkReads<Provider>({
        {R"({"Id":12})", Provider{.id = 12}, R"({"Id":12})"},
        {R"({"Id":12,"Rank":0,"ProviderId":null,"IsDefault":false})", Provider{.id = 12, .isDefault = false},
         R"({"Id":12,"IsDefault":false})"},
        {R"({"Id":12,"Rank":"3"})", Provider{.id = 12, .rank = 3}, R"({"Id":12,"Rank":3})"},
        // The two e-mail keys land in their own members and are written at their places.
        {R"({"Email":"to@x","ProcessingEmail":"proc@x","Id":1,"Phone":"555"})",
         Provider{.id = 1, .phone = "555", .email = "proc@x", .recipientEmail = "to@x"},
         R"({"Id":1,"Phone":"555","ProcessingEmail":"proc@x","Email":"to@x"})"},
        {R"({"Id":1,"MyProviderReview":{"Id":0},"AnyMyReviews":false,"DoNotDispatch":true})",
         Provider{.id = 1, .myProviderReview = Feedback{.id = 0}, .isReviewedByMe = false, .doNotDispatch = true},
         R"({"Id":1,"MyProviderReview":{"Id":0},"AnyMyReviews":false,"DoNotDispatch":true})"},
        {R"({"Id":1,"MyFeedback":{"Id":7,"StarScore":4,"Score":1,"Comment":"ok","Date":"2024-01-02","WorkOrderId":9,)"
         R"("ProviderId":3,"UserId":5,"UserName":"u"},"ReviewsInfo":{"AverageRating":4,"ReviewsNumber":0,"Rating":2}})",
         Provider{.id = 1,
                  .reviewsInfo = Reviews{.rating = 4.0f, .count = 0},
                  .feedback = Feedback{.id = 7,
                                       .score = 4,
                                       .comment = "ok",
                                       .date = "2024-01-02",
                                       .workOrderId = 9,
                                       .providerId = 3,
                                       .userId = 5,
                                       .userName = "u"}},
         R"({"Id":1,"ReviewsInfo":{"AverageRating":4.0,"ReviewsNumber":0},"MyFeedback":{"Id":7,"StarScore":4,)"
         R"("Comment":"ok","Date":"2024-01-02","WorkOrderId":9,"ProviderId":3,"UserId":5,"UserName":"u"}})"},

        {R"({"ProviderId":1,"Name":"n","ProviderName":"p","Phone":"1","Rank":1,"ProcessingEmail":"e","IsDefault":true,)"
         R"("Address1":"a","Address2":"b","City":"c","State":"s","Zip":"z","Country":"US","FullName":"f","Email":"m",)"
         R"("ReviewsInfo":{},"MyFeedback":{"Id":1},"MyProviderReview":{"Id":2},"AnyMyReviews":true,"DoNotDispatch":false})",
         MissingKeys{{"Id"}, kProvider}},
        {R"({"Id":1,"MyFeedback":{"StarScore":5}})", MissingKeys{{"Id"}, kProvider + ".Feedback", "$.MyFeedback"}},
        {R"({"Id":1,"MyProviderReview":{}})", MissingKeys{{"Id"}, kProvider + ".Feedback", "$.MyProviderReview"}},
        {R"({"Id":12,"Rank":null})", BadValue{"$.Rank"}},
        {R"({"Id":null})", BadValue{"$.Id"}},
        {R"({"Id":1,"Rank":2.5})", BadValue{"$.Rank"}},
        {R"({"Id":1,"MyFeedback":{"Id":null}})", BadValue{"$.MyFeedback.Id"}},
        {R"({"Id":1,"MyFeedback":{"Id":1,"StarScore":4.5}})", BadValue{"$.MyFeedback.StarScore"}},
        {R"({"Id":1,"ReviewsInfo":{"AverageRating":"NaN"}})", BadValue{"$.ReviewsInfo.AverageRating"}},
        {R"({"Id":1,"City":{}})", BadValue{"$.City"}},
    });
}

TEST(QoriProviderRemoteJson, ValueMembers) {
    // A missing Rank and an explicit 0 give the same value, since 0 is the member's default.
    EXPECT_EQ((Provider{.id = 1, .rank = 0}), (http.decode<Provider>(R"({"Id":1})")));
    // null and false hash alike but differ.
    EXPECT_NE((Provider{.id = 1, .doNotDispatch = false}), (Provider{.id = 1}));
    // Null and false both add 0 to the hash, so equal hashes here do not mean equal values.
    EXPECT_EQ((Provider{.id = 1, .doNotDispatch = false}).hashCode(), (Provider{.id = 1}).hashCode());
    // Member names and order of this text are fixed. The start and the end are compared
    // separately, leaving the address members in between unchecked.
    const std::string text = Provider{.id = 12}.toString();
    // Searching backwards from position 0 can match only at the very start, so the result is 0 for
    // a matching prefix and npos otherwise.
    EXPECT_EQ(text.rfind("QoriProviderRemote(id=12, providerId=null, name=null, providerName=null, phone=null, rank=0, "
                         "email=null, ",
                         0),
              0u)
        << text;
    // The closing bracket belongs to the searched text, which makes doNotDispatch the last member
    // printed.
    EXPECT_NE(text.find(", recipientEmail=null, reviewsInfo=null, feedback=null, myProviderReview=null, "
                        "isReviewedByMe=null, doNotDispatch=null)"),
              std::string::npos)
        << text;
    // The hash starts from the id; rank weighs 31^15.
    std::int32_t h = 12;
    // The id seeds the hash and twenty members follow in the order of the text form: providerId is
    // step 0, name 1, providerName 2, phone 3 and rank 4. Fifteen steps come after rank, hence its
    // weight. Inserting or moving a member changes this index.
    for (int i = 0; i < 20; ++i) h = hashStep(h, i == 4 ? 3 : 0);
    EXPECT_EQ((Provider{.id = 12, .rank = 3}).hashCode(), h);

    // Unlike the provider's rank, a review's score has no number as its default: unset, it prints
    // as null.
    EXPECT_EQ((Feedback{.id = 5}).toString(),
              "Feedback(id=5, score=null, comment=null, date=null, workOrderId=null, providerId=null, userId=null, "
              "userName=null)");
    // The text form also lists recentDate, a member that the read cases above do not fill.
    EXPECT_EQ(Reviews{}.toString(), "FeedbackReviewsInfo(rating=null, count=null, recentDate=null)");
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // NaN differs from itself under the float operator ==, so equality has to treat two NaN
    // ratings as the same value, whatever their sign. The hash must follow, or equal records would
    // hash differently.
    EXPECT_EQ((Reviews{.rating = nan}), (Reviews{.rating = -nan}));
    EXPECT_EQ((Reviews{.rating = nan}).hashCode(), (Reviews{.rating = -nan}).hashCode());
    // The float operator == calls the two zeros equal; the record keeps them apart by their sign
    // bit.
    EXPECT_NE((Reviews{.rating = 0.0f}), (Reviews{.rating = -0.0f}));
    EXPECT_NE((Reviews{.count = 0}), Reviews{});
    // The decimal text must land on the same float as the C++ literal, with digits beyond float
    // precision rounded away.
    EXPECT_EQ(http.decode<Reviews>(R"({"AverageRating":4.123456789})").rating, 4.123456789f);
    // NaN is allowed in memory but has no JSON number form, so writing it throws instead of
    // producing unreadable text.
    EXPECT_THROW(http.encode(Reviews{.rating = nan}), json::JsonEncodingException);
}

TEST(QoriProvidersRemoteJson, ReadCases) {
    // An absent or null list stays null and is left out when written, whereas an empty list is
    // kept as []. The lower-case key does not fill the member. Elements keep their order, with id
    // 2 before id 1. One bad element fails the whole answer, and the path carries its zero-based
    // index: the second provider without an Id is reported at $.Providers[1].
    checkReads<QoriProvidersRemote>({
        {R"({})", QoriProvidersRemote{}, R"({})"},
        {R"({"Providers":null,"providers":[{"Id":1}]})", QoriProvidersRemote{}, R"({})"},
        {R"({"Providers":[]})", QoriProvidersRemote{.providers = Providers{}}, R"({"Providers":[]})"},
        {R"({"Providers":[{"Id":2},{"Id":1,"Rank":1}]})",
         QoriProvidersRemote{.providers = Providers{{.id = 2}, {.id = 1, .rank = 1}}},
         R"({"Providers":[{"Id":2},{"Id":1,"Rank":1}]})"},

        {R"({"Providers":[{"Id":1},{"Name":"x"}]})", MissingKeys{{"Id"}, kProvider, "$.Providers[1]"}},
        {R"({"Providers":[{"Id":1},null]})", BadValue{"$.Providers[1]"}},
        {R"({"Providers":[1]})", BadValue{"$.Providers[0]"}},
        {R"({"Providers":{"Id":1}})", BadValue{"$.Providers"}},
    });
    // The null list adds 0, and there is no other member to add anything.
    EXPECT_EQ(QoriProvidersRemote{}.hashCode(), 0);
    EXPECT_EQ(QoriProvidersRemote{}.toString(), "QoriProvidersRemote(providers=null)");
    // A list hash starts from 1 before its elements are folded in, so an empty list gives 1 and
    // differs from null even by hash.
    EXPECT_EQ(http.decode<QoriProvidersRemote>(R"({"Providers":[]})").hashCode(), 1);
    EXPECT_NE(http.decode<QoriProvidersRemote>(R"({"Providers":[]})"), QoriProvidersRemote{});
    // Equality depends on order: the same two providers swapped are another answer.
    EXPECT_NE((QoriProvidersRemote{.providers = Providers{{.id = 1}, {.id = 2}}}),
              (QoriProvidersRemote{.providers = Providers{{.id = 2}, {.id = 1}}}));
}

}  // namespace qori_provider_remote_test
