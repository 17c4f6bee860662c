#pragma once
// The feedback that users gave on work orders: the answer of the feedback list request.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "qorsdk/json/Record.h"

namespace qorsdk::remote {

/// The answer; its one key is the lower-case "feedbacks", required and never null.
struct FeedbacksRemote {
    /// One feedback on one work order; the three ids are required.
    struct Feedback {
        std::optional<std::string> comment{};
        std::optional<std::string> date{};  // as the service sends it, not parsed
        std::int32_t id = 0;
        std::optional<std::int32_t> starScore{};
        std::int32_t userId = 0;
        std::optional<std::string> userName{};
        std::int32_t workOrderId = 0;
        QORSDK_RECORD(Feedback)
    };

    std::vector<Feedback> feedbacks{};
    QORSDK_RECORD(FeedbacksRemote)
};

}  // namespace qorsdk::remote
