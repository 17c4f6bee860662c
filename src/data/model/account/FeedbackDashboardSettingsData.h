#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "qorsdk/json/Record.h"

namespace qorsdk {

/// The feedback settings of the user's dashboard. Its JSON form is the text the settings
/// store keeps: every member optional, members equal to their defaults left out (so the
/// all-default record is "{}"), read and written with json::defaultJson(), which refuses
/// members it does not know.
struct FeedbackDashboardSettingsData {
    /// One excluded category, trade or priority.
    struct FeedbackValueData {
        std::int32_t id = 0;
        std::string name = "";
        QORSDK_RECORD(FeedbackValueData)
    };

    bool enableFeedback = false;
    bool answeringCustomQuestionOptional = false;
    std::vector<FeedbackValueData> categoriesToExclude{};
    std::vector<FeedbackValueData> tradesToExclude{};
    std::vector<FeedbackValueData> prioritiesToExclude{};
    QORSDK_RECORD(FeedbackDashboardSettingsData)
};

}  // namespace qorsdk
