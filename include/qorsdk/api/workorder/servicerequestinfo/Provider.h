#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "qorsdk/json/Record.h"

namespace qorsdk::servicerequestinfo {

/// A provider (contractor) offered for a service request, with its review summary and the
/// signed-in user's own reviews of it. Not the provider assigned to a work order
/// (`WorkOrderProvider`).
struct Provider {
    /// The provider's review summary.
    struct FeedbackReviewsInfo {
        float rating = 0;  // average rating; compared by bit pattern
        std::int32_t count = 0;
        std::string recentDate{};  // the service's date text of the latest review, unparsed
        QORSDK_RECORD(FeedbackReviewsInfo)
    };

    /// One review of the provider.
    struct Feedback {
        std::int32_t id = 0;
        std::int32_t score = 0;  // star score
        std::string comment{};
        std::string date{};  // the service's date text, unparsed
        std::int32_t workOrderId = 0;
        std::int32_t providerId = 0;
        std::int32_t userId = 0;
        std::string userName{};
        QORSDK_RECORD(Feedback)
    };

    std::int32_t id = 0;
    std::int32_t providerId = 0;
    std::string name{};
    std::string providerName{};
    std::string phone{};
    std::int32_t rank = 0;
    bool isDefault = false;  // the default provider
    std::string address1{};
    std::string address2{};
    std::string city{};
    std::string state{};
    std::string zip{};
    std::string country{};
    std::string fullName{};
    std::string recipientEmail{};
    std::optional<FeedbackReviewsInfo> reviewsInfo{};
    std::optional<Feedback> feedback{};          // the signed-in user's feedback on the provider
    std::optional<Feedback> myProviderReview{};  // the signed-in user's review of the provider
    bool isReviewedByMe = false;
    bool doNotDispatch = false;  // the provider must not be dispatched
    QORSDK_RECORD(Provider)
};

}  // namespace qorsdk::servicerequestinfo
