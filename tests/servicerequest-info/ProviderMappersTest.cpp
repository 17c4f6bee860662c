// The offered provider from its JSON form to its data record, and from there to its public form.
#include <string>

#include "Support.h"
#include "data/mapper/servicerequestinfo/ProviderMapper.h"

// Everything of this file lives in a namespace of its own: the build compiles several
// test files as one unit.
namespace provider_mappers_test {

using namespace qorsdk;
using namespace qorsdk::test;
using qorsdk::servicerequestinfo::Provider;
using qorsdk::servicerequestinfo::ProviderData;
using qorsdk::servicerequestinfo::ProviderMapper;

namespace {

// Covers both steps from text to data record: the HTTP client's Json decodes the remote record,
// then the mapper turns it into ProviderData. A failing expectation below can therefore come from
// either step, a wrong JSON key as well as a wrong assignment.
ProviderData mapProvider(const std::string& text) {
    return ProviderDataMapper().map(json::httpClientJson().decode<remote::QoriProviderRemote>(text));
}

}  // namespace

TEST(ProviderDataMapper, OnlyIdAndRankGiveEveryDefault) {
    const ProviderData data = mapProvider(R"({"Id":12,"Rank":3})");
    // Members left out of the expected value take ProviderData's own defaults, so this comparison
    // alone would still pass if a default changed in the record. The lines after it pin several of
    // them to literal values for that reason.
    EXPECT_EQ(data, (ProviderData{.id = 12, .rank = 3}));
    EXPECT_EQ(data.providerId, 0);
    EXPECT_EQ(data.name, "");
    EXPECT_EQ(data.recipientEmail, "");
    EXPECT_FALSE(data.isDefault || data.isReviewedByMe || data.doNotDispatch);
    // An absent block must stay unset instead of turning into a record of zeros. The difference
    // matters because a present but empty "ReviewsInfo" does give a record, as the last check of
    // the next test shows.
    EXPECT_FALSE(data.reviewsInfo);
    EXPECT_FALSE(data.feedback);
    EXPECT_FALSE(data.myProviderReview);
    // Null values read as absent.
    EXPECT_EQ(mapProvider(R"({"Id":12,"Rank":3,"Name":null,"IsDefault":null,"ReviewsInfo":null,"MyFeedback":null})"),
              data);
}

// The texts all differ, and so do the numbers within each record (12, 3400 and 2 for the
// provider), so two values swapped by the mapper would break the comparison.
TEST(ProviderDataMapper, CopiesEveryValueAndDropsTheProcessingAddress) {
    // Both address keys are present with different values, which proves that the recipient comes
    // from "Email" and that "ProcessingEmail" does not override it.
    const ProviderData data = mapProvider(
        R"({"Id":12,"ProviderId":3400,"Name":"Cool Air","ProviderName":"Cool Air LLC","Phone":"555-0100","Rank":2,)"
        R"("ProcessingEmail":"dispatch@x.io","IsDefault":true,"Address1":"1 Main","Address2":"Unit 2","City":"Austin",)"
        R"("State":"TX","Zip":"78701","Country":"US","FullName":"Cool Air Services","Email":"office@x.io",)"
        R"("ReviewsInfo":{"AverageRating":4.5,"ReviewsNumber":31,"RecentReviewDate":"2024-04-30"},)"
        R"("MyFeedback":{"Id":5,"StarScore":4,"Comment":"Ok","Date":"2024-01-02","WorkOrderId":9,"ProviderId":3400,)"
        R"("UserId":8,"UserName":"ann"},"MyProviderReview":{"Id":6},"AnyMyReviews":true,"DoNotDispatch":true})");
    // Several members do not carry the name of their key: "AverageRating" becomes rating,
    // "ReviewsNumber" becomes count, and "AnyMyReviews" becomes isReviewedByMe. The nested records
    // are filled by position, so reordering their members changes what this expects: the
    // feedback's 5 is its id, 4 its score, 9 the work order and 8 the user.
    EXPECT_EQ(data, (ProviderData{.id = 12,
                                  .providerId = 3400,
                                  .name = "Cool Air",
                                  .providerName = "Cool Air LLC",
                                  .phone = "555-0100",
                                  .rank = 2,
                                  .isDefault = true,
                                  .address1 = "1 Main",
                                  .address2 = "Unit 2",
                                  .city = "Austin",
                                  .state = "TX",
                                  .zip = "78701",
                                  .country = "US",
                                  .fullName = "Cool Air Services",
                                  .recipientEmail = "office@x.io",
                                  .reviewsInfo = ProviderData::FeedbackReviewsInfo{4.5f, 31, "2024-04-30"},
                                  .feedback = ProviderData::Feedback{5, 4, "Ok", "2024-01-02", 9, 3400, 8, "ann"},
                                  .myProviderReview = ProviderData::Feedback{.id = 6},
                                  .isReviewedByMe = true,
                                  .doNotDispatch = true}));

    // A processing address without a recipient address leaves the recipient empty.
    EXPECT_EQ(mapProvider(R"({"Id":1,"ProcessingEmail":"dispatch@x.io"})").recipientEmail, "");
    // A review summary without values.
    EXPECT_EQ(mapProvider(R"({"Id":1,"ReviewsInfo":{}})").reviewsInfo,
              (ProviderData::FeedbackReviewsInfo{.rating = 0.0f, .count = 0, .recentDate = ""}));
}

// The second step on its own, without JSON: the input is built directly, so a failure here points
// at ProviderMapper or at the records' comparison.
TEST(ProviderMapper, KeepsEveryValue) {
    // The rating is -0.0f on purpose. Ordinary float comparison holds -0.0 and 0.0 equal, so only
    // a comparison by bit pattern notices if the sign is lost on the way.
    const ProviderData data{.id = 12,
                            .providerId = 3400,
                            .name = "Cool Air",
                            .providerName = "Cool Air LLC",
                            .phone = "555-0100",
                            .rank = 2,
                            .isDefault = true,
                            .address1 = "1 Main",
                            .address2 = "Unit 2",
                            .city = "Austin",
                            .state = "TX",
                            .zip = "78701",
                            .country = "US",
                            .fullName = "Cool Air Services",
                            .recipientEmail = "office@x.io",
                            .reviewsInfo = ProviderData::FeedbackReviewsInfo{-0.0f, 31, "2024-04-30"},
                            .feedback = ProviderData::Feedback{5, 4, "Ok", "2024-01-02", 9, 3400, 8, "ann"},
                            .myProviderReview = std::nullopt,
                            .isReviewedByMe = true,
                            .doNotDispatch = true};
    // Written out in full in the public type, not derived from the input, so a member the mapper
    // forgets shows up as a default against a real value here.
    const Provider expected{.id = 12,
                            .providerId = 3400,
                            .name = "Cool Air",
                            .providerName = "Cool Air LLC",
                            .phone = "555-0100",
                            .rank = 2,
                            .isDefault = true,
                            .address1 = "1 Main",
                            .address2 = "Unit 2",
                            .city = "Austin",
                            .state = "TX",
                            .zip = "78701",
                            .country = "US",
                            .fullName = "Cool Air Services",
                            .recipientEmail = "office@x.io",
                            .reviewsInfo = Provider::FeedbackReviewsInfo{-0.0f, 31, "2024-04-30"},
                            .feedback = Provider::Feedback{5, 4, "Ok", "2024-01-02", 9, 3400, 8, "ann"},
                            .myProviderReview = std::nullopt,
                            .isReviewedByMe = true,
                            .doNotDispatch = true};
    const Provider provider = ProviderMapper().map(data);
    EXPECT_EQ(provider, expected);  // floats by bit pattern: the rating keeps its sign
    // An unset review must not become a review of defaults in the public form.
    EXPECT_FALSE(provider.myProviderReview);

    // The other way round: a review present, the summary and the feedback absent.
    const Provider other = ProviderMapper().map({.id = 1, .myProviderReview = ProviderData::Feedback{.id = 6}});
    // This input reverses the first one, where the summary and the feedback were set and the
    // review was not. Between the two, each of the three optional members is mapped once set and
    // once unset.
    EXPECT_EQ(other, (Provider{.id = 1, .myProviderReview = Provider::Feedback{.id = 6}}));
    EXPECT_FALSE(other.reviewsInfo);
    EXPECT_FALSE(other.feedback);
}

}  // namespace provider_mappers_test
