#pragma once
#include "qorsdk/api/workorder/Feedback.h"
#include "qorsdk/api/workorder/FeedbackData.h"

namespace qorsdk {

/// Turns the feedback of a work order into its public form. Holds no state.
class FeedbackMapper {
public:
    /// Copies the seven fields unchanged.
    Feedback map(const FeedbackData& remote) const;
};

}  // namespace qorsdk
