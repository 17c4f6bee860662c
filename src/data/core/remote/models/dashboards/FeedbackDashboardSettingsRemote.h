#pragma once
// The answer of the feedback-setup request of one dashboard setup
// ("/dashboardsettings/feedbacksetup/<setup>").
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "qorsdk/json/Record.h"

namespace qorsdk::remote {

/// Every key is optional and null when absent. The elements of the three lists may not be null.
struct FeedbackDashboardSettingsRemote {
    /// One excluded category, trade or priority; an empty object is a valid element.
    struct FeedbackValueRemote {
        std::optional<std::int32_t> id{};
        std::optional<std::string> name{};
        QORSDK_RECORD(FeedbackValueRemote)
    };

    std::optional<bool> enableFeedback{};
    std::optional<bool> answeringCustomQuestionOptional{};
    std::optional<std::vector<FeedbackValueRemote>> categoriesToExclude{};
    std::optional<std::vector<FeedbackValueRemote>> tradesToExclude{};
    std::optional<std::vector<FeedbackValueRemote>> prioritiesToExclude{};
    QORSDK_RECORD(FeedbackDashboardSettingsRemote)
};

}  // namespace qorsdk::remote
