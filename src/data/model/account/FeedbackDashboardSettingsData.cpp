// The JSON form of the feedback settings kept in the settings store.
#include "data/model/account/FeedbackDashboardSettingsData.h"

namespace qorsdk {

namespace j = json;

// The nested record has its own table, which describes the elements of the three exclusion lists
// below.
const j::RecordInfo& FeedbackDashboardSettingsData::FeedbackValueData::jsonRecord() {
    using T = FeedbackDashboardSettingsData::FeedbackValueData;
    // Here the names are written out instead of being taken from the member, so a C++ rename need
    // not touch text already stored.
    static const auto info =
        j::record<T>("com.velmora.qorsdk.data.model.user.FeedbackDashboardSettingsData.FeedbackValueData",
                     j::withDefault(&T::id, "id"),
                     j::withDefault(&T::name, "name"));
    return info;
}

const j::RecordInfo& FeedbackDashboardSettingsData::jsonRecord() {
    using T = FeedbackDashboardSettingsData;
    // Members at their default are left out: a record with only enableFeedback set is stored as
    // {"enableFeedback":true}. Changing a default in the header would thus change what already
    // stored texts mean wherever that member is missing.
    static const auto info = j::record<T>("com.velmora.qorsdk.data.model.user.FeedbackDashboardSettingsData",
                                          j::withDefault(&T::enableFeedback, "enableFeedback"),
                                          j::withDefault(&T::answeringCustomQuestionOptional,
                                                         "answeringCustomQuestionOptional"),
                                          j::withDefault(&T::categoriesToExclude, "categoriesToExclude"),
                                          j::withDefault(&T::tradesToExclude, "tradesToExclude"),
                                          j::withDefault(&T::prioritiesToExclude, "prioritiesToExclude"));
    return info;
}

}  // namespace qorsdk
