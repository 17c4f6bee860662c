// Field tables of the feedback list.
#include "data/core/remote/models/reference/FeedbacksRemote.h"

namespace qorsdk::remote {

namespace j = qorsdk::json;

const j::RecordInfo& FeedbacksRemote::Feedback::jsonRecord() {
    using T = Feedback;
    // The three ids are plain integers that start at 0. Requiring their keys keeps a feedback
    // without "UserId" from passing as one by user 0. A missing score stays null and so differs
    // from a score of 0.
    static const auto info =
        j::record<T>("com.velmora.qorsdk.data.core.remote.models.response.workorder.FeedbacksRemote.Feedback",
                     j::nullableDefaultNull(&T::comment, "comment", "Comment"),
                     j::nullableDefaultNull(&T::date, "date", "Date"),
                     j::required(&T::id, "id", "Id"),
                     j::nullableDefaultNull(&T::starScore, "starScore", "StarScore"),
                     j::required(&T::userId, "userId", "UserId"),
                     j::nullableDefaultNull(&T::userName, "userName", "UserName"),
                     j::required(&T::workOrderId, "workOrderId", "WorkOrderId"));
    return info;
}

const j::RecordInfo& FeedbacksRemote::jsonRecord() {
    using T = FeedbacksRemote;
    // The key is lower-case here but capitalised in the elements, so the two styles must not be
    // evened out.
    static const auto info =
        j::record<T>("com.velmora.qorsdk.data.core.remote.models.response.workorder.FeedbacksRemote",
                     j::required(&T::feedbacks, "feedbacks", "feedbacks"));
    return info;
}

}  // namespace qorsdk::remote
