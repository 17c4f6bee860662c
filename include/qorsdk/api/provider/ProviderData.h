#pragma once
// A service provider with its review summary (not the provider offered for a service request).
#include <cstdint>
#include <string>

#include "qorsdk/json/Record.h"

namespace qorsdk::provider {

struct ProviderData {
    struct ReviewsInfo {
        float averageRating = 0;
        std::string recentReviewDate{};  // date of the most recent review
        std::int32_t reviewsNumber = 0;
        QORSDK_RECORD(ReviewsInfo)
    };

    std::int32_t id = 0;
    std::string city{};
    std::string email{};
    std::string name{};
    std::string phone{};
    ReviewsInfo reviewsInfo{};
    std::string state{};
    std::string zip{};
    QORSDK_RECORD(ProviderData)
};

}  // namespace qorsdk::provider
