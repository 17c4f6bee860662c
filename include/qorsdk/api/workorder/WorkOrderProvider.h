#pragma once
#include <cstdint>
#include <string>

#include "qorsdk/json/Record.h"

namespace qorsdk {

/// The provider (contractor) assigned to a work order, with the summary of its reviews.
struct WorkOrderProvider {
    /// The summary of a provider's reviews.
    struct ReviewsInfo {
        float averageRating = 0;         // compared by bit pattern: 0.0 and -0.0 differ
        std::string recentReviewDate{};  // the service's date text, unparsed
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
    QORSDK_RECORD(WorkOrderProvider)
};

}  // namespace qorsdk
