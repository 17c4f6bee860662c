#pragma once
#include "data/core/remote/models/reference/FeedbacksRemote.h"
#include "qorsdk/api/workorder/FeedbackData.h"

namespace qorsdk {

/// Turns one feedback of the feedback list into its data record. Holds no state.
class FeedbackRemoteMapper {
public:
    /// Missing texts become "" and a missing star score 0.
    FeedbackData map(const remote::FeedbacksRemote::Feedback& remote) const;
};

}  // namespace qorsdk
