#pragma once
#include "data/model/account/FeedbackDashboardSettingsData.h"
#include "qorsdk/api/account/FeedbackDashboardSettings.h"

namespace qorsdk {

/// Copies the two switches and the three exclusion lists, in order.
class FeedbackDashboardSettingsMapper {
public:
    FeedbackDashboardSettings map(const FeedbackDashboardSettingsData& data) const;
};

}  // namespace qorsdk
