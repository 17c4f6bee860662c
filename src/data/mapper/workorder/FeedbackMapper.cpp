/*
 * Copies a feedback record into its public type by field name, without checking the score or text,
 * so the values arrive as received.
 */
#include "qorsdk/api/workorder/FeedbackMapper.h"

namespace qorsdk {

Feedback FeedbackMapper::map(const FeedbackData& remote) const {
    return Feedback{.id = remote.id,
                    .comment = remote.comment,
                    .date = remote.date,
                    .starScore = remote.starScore,
                    .userId = remote.userId,
                    .userName = remote.userName,
                    .workOrderId = remote.workOrderId};
}

}  // namespace qorsdk
