#pragma once
#include "data/core/remote/models/dashboards/FeedbackDashboardSettingsRemote.h"
#include "data/model/account/FeedbackDashboardSettingsData.h"

namespace qorsdk {

/// Turns the feedback settings of a dashboard into the record the account keeps: a missing
/// switch is off, a missing list empty, a missing id 0 and a missing name empty. Elements keep
/// their order; none is dropped or merged.
class FeedbackDashboardSettingsRemoteMapper {
public:
    FeedbackDashboardSettingsData map(const remote::FeedbackDashboardSettingsRemote& remote) const;

private:
    static FeedbackDashboardSettingsData::FeedbackValueData mapFeedbackValueData(
        const remote::FeedbackDashboardSettingsRemote::FeedbackValueRemote& value);
};

}  // namespace qorsdk
