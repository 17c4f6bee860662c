#pragma once
// One provider (a contractor) offered for a service request, with its review summary and the
// signed-in user's reviews of it. "Id" is required; `rank` is 0 when absent and never null.
#include <cstdint>
#include <optional>
#include <string>

#include "qorsdk/json/Record.h"

namespace qorsdk::remote {

struct QoriProviderRemote {
    /// The provider's review summary.
    struct FeedbackReviewsInfo {
        std::optional<float> rating{};           // "AverageRating"
        std::optional<std::int32_t> count{};     // "ReviewsNumber"
        std::optional<std::string> recentDate{};  // "RecentReviewDate"
        QORSDK_RECORD(FeedbackReviewsInfo)
    };

    /// One review of the provider; "Id" is required.
    struct Feedback {
        std::int32_t id = 0;
        std::optional<std::int32_t> score{};  // "StarScore"
        std::optional<std::string> comment{};
        std::optional<std::string> date{};
        std::optional<std::int32_t> workOrderId{};
        std::optional<std::int32_t> providerId{};
        std::optional<std::int32_t> userId{};
        std::optional<std::string> userName{};
        QORSDK_RECORD(Feedback)
    };

    std::int32_t id = 0;
    std::optional<std::int32_t> providerId{};
    std::optional<std::string> name{};
    std::optional<std::string> providerName{};
    std::optional<std::string> phone{};
    std::int32_t rank = 0;
    std::optional<std::string> email{};  // "ProcessingEmail"
    std::optional<bool> isDefault{};
    std::optional<std::string> address1{};
    std::optional<std::string> address2{};
    std::optional<std::string> city{};
    std::optional<std::string> state{};
    std::optional<std::string> zip{};
    std::optional<std::string> country{};
    std::optional<std::string> fullName{};
    std::optional<std::string> recipientEmail{};  // "Email"
    std::optional<FeedbackReviewsInfo> reviewsInfo{};
    std::optional<Feedback> feedback{};  // "MyFeedback"
    std::optional<Feedback> myProviderReview{};
    std::optional<bool> isReviewedByMe{};  // "AnyMyReviews"
    std::optional<bool> doNotDispatch{};
    QORSDK_RECORD(QoriProviderRemote)
};

}  // namespace qorsdk::remote
