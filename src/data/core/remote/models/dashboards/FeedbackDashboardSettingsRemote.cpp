/*
 * Describes the feedback settings and the id-and-name element of their exclusion lists as two
 * field tables, each built on its first request and then shared. The outer table names only the
 * list members; the shape of an element comes from the nested type's own table, so a key added
 * there reaches all three lists.
 */
#include "data/core/remote/models/dashboards/FeedbackDashboardSettingsRemote.h"

namespace qorsdk::remote {

namespace j = json;

const j::RecordInfo& FeedbackDashboardSettingsRemote::FeedbackValueRemote::jsonRecord() {
    using T = FeedbackDashboardSettingsRemote::FeedbackValueRemote;
    static const auto info = j::record<T>("com.velmora.qorsdk.data.core.remote.models.response.user.dashboards.FeedbackDashboardSettingsRemote.FeedbackValueRemote",
                                          j::nullableDefaultNull(&T::id, "id", "Id"),
                                          j::nullableDefaultNull(&T::name, "name", "Name"));
    return info;
}

const j::RecordInfo& FeedbackDashboardSettingsRemote::jsonRecord() {
    using T = FeedbackDashboardSettingsRemote;
    // An absent list and an empty one stay apart: a missing key leaves the optional null, while []
    // gives an empty vector.
    static const auto info = j::record<T>(
        "com.velmora.qorsdk.data.core.remote.models.response.user.dashboards.FeedbackDashboardSettingsRemote",
        j::nullableDefaultNull(&T::enableFeedback, "enableFeedback", "EnableFeedback"),
        j::nullableDefaultNull(&T::answeringCustomQuestionOptional, "answeringCustomQuestionOptional",
                               "AnsweringCustomQuestionOptional"),
        j::nullableDefaultNull(&T::categoriesToExclude, "categoriesToExclude", "CategoriesToExclude"),
        j::nullableDefaultNull(&T::tradesToExclude, "tradesToExclude", "TradesToExclude"),
        j::nullableDefaultNull(&T::prioritiesToExclude, "prioritiesToExclude", "PrioritiesToExclude"));
    return info;
}

}  // namespace qorsdk::remote
