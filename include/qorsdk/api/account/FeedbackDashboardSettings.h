#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "qorsdk/json/Record.h"

namespace qorsdk {

/// The feedback settings of the signed-in user.
struct FeedbackDashboardSettings {
    /// One excluded category, trade or priority.
    struct FeedbackValue {
        std::int32_t id = 0;
        std::string name{};
        QORSDK_RECORD(FeedbackValue)
    };

    bool enableFeedback = false;
    bool answeringCustomQuestionOptional = false;
    std::vector<FeedbackValue> categoriesToExclude{};
    std::vector<FeedbackValue> tradesToExclude{};
    std::vector<FeedbackValue> prioritiesToExclude{};
    QORSDK_RECORD(FeedbackDashboardSettings)
};

}  // namespace qorsdk
