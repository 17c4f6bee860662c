/*
 * Converts one question with its possible answers and follow-up decisions. The plain values and
 * the options are copied in a single initializer, then the decisions are appended in a second step
 * because each needs its own defaults. The result has no absent parts: whatever is missing shows
 * up as an empty text, an empty list, 0 or false.
 */
#include "data/core/remote/mapper/servicerequestinfo/IssueFieldDataMapper.h"

namespace qorsdk {

IssueFieldData IssueFieldDataMapper::map(const remote::QoriIssueFieldRemote& remote) const {
    // `min`, `max` and `step` are not parsed, so an empty text is how a missing bound appears.
    // `decisions` starts empty and is filled below.
    IssueFieldData data{
        .id = remote.id,
        .areaName = remote.areaName.value_or(""),
        .problemType = remote.problemType.value_or(""),
        .problem = remote.problem.value_or(""),
        .item = remote.item.value_or(""),
        .forValue = remote.forr.value_or(""),
        .header = remote.header.value_or(""),
        .errorText = remote.errorText.value_or(""),
        .exclude = remote.exclude.value_or(""),
        .min = remote.min.value_or(""),
        .max = remote.max.value_or(""),
        .step = remote.step.value_or(""),
        .helptip = remote.helptip.value_or(""),
        .expectedValue = remote.expectedValue.value_or(""),
        .type = remote.type.value_or(0),
        .allow = remote.allow.value_or(0),
        .options = remote.options.value_or(std::vector<std::string>{}),
        .isRequired = remote.isRequired.value_or(false),
        .isDisableFilter = remote.isDisableFilter.value_or(false),
        .decisions = {},
        .mediaUrl = remote.mediaUrl.value_or(""),
    };
    // Without decisions the list simply stays empty, the same as for an empty array.
    if (remote.decisions) {
        data.decisions.reserve(remote.decisions->size());
        // Decisions are not filtered or merged: one without an option value is kept with "", and
        // two for the same option both stay, in the order received.
        for (const remote::QoriIssueFieldRemote::Decision& d : *remote.decisions)
            data.decisions.push_back({.optionValue = d.optionValue.value_or(""),
                                      .nextQuestion = d.nextQuestion.value_or(""),
                                      .tradeOverride = d.tradeOverride.value_or(""),
                                      .categoryOverride = d.categoryOverride.value_or(""),
                                      .priorityOverride = d.priorityOverride.value_or("")});
    }
    return data;
}

}  // namespace qorsdk
