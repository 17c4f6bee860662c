/*
 * Builds the account's feedback settings from the dashboard answer, running the three exclusion
 * lists through one shared conversion, which hands the elements to mapFeedbackValueData.
 */
#include "data/mapper/account/FeedbackDashboardSettingsRemoteMapper.h"

#include <optional>
#include <vector>

namespace qorsdk {

using Remote = remote::FeedbackDashboardSettingsRemote;
using Data = FeedbackDashboardSettingsData;

FeedbackDashboardSettingsData FeedbackDashboardSettingsRemoteMapper::map(const Remote& remote) const {
    // Captures nothing: the element conversion it calls is static and needs no mapper object.
    const auto values = [](const std::optional<std::vector<Remote::FeedbackValueRemote>>& list) {
        std::vector<Data::FeedbackValueData> out;
        // An absent list must leave here, before it is dereferenced below; afterwards it looks the
        // same as an empty one.
        if (!list) return out;
        out.reserve(list->size());
        for (const Remote::FeedbackValueRemote& value : *list) out.push_back(mapFeedbackValueData(value));
        return out;
    };
    return Data{
        .enableFeedback = remote.enableFeedback.value_or(false),
        .answeringCustomQuestionOptional = remote.answeringCustomQuestionOptional.value_or(false),
        .categoriesToExclude = values(remote.categoriesToExclude),
        .tradesToExclude = values(remote.tradesToExclude),
        .prioritiesToExclude = values(remote.prioritiesToExclude),
    };
}

// An element lacking both parts still yields a record, with id 0 and an empty name.
Data::FeedbackValueData FeedbackDashboardSettingsRemoteMapper::mapFeedbackValueData(
    const Remote::FeedbackValueRemote& value) {
    return {.id = value.id.value_or(0), .name = value.name.value_or("")};
}

}  // namespace qorsdk
