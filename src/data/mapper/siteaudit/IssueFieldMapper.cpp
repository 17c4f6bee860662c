/*
 * Copies a troubleshooting question into its public form. The decisions are a list of a nested
 * type, so they are converted first into a local list, which is then moved into the result; the
 * other fields are copied directly.
 */
#include "data/mapper/siteaudit/IssueFieldMapper.h"

namespace qorsdk {

servicerequestinfo::IssueField IssueFieldMapper::map(const IssueFieldData& field) const {
    using Public = servicerequestinfo::IssueField;
    std::vector<Public::Decision> decisions;
    decisions.reserve(field.decisions.size());
    // Each decision gives one entry, so the order is kept and repeats stay. The trade, category
    // and priority overrides are only carried along, not applied to anything here.
    for (const IssueFieldData::Decision& d : field.decisions)
        decisions.push_back(Public::Decision{.optionValue = d.optionValue,
                                             .nextQuestion = d.nextQuestion,
                                             .tradeOverride = d.tradeOverride,
                                             .categoryOverride = d.categoryOverride,
                                             .priorityOverride = d.priorityOverride});
    // min, max and step are passed on without being checked against each other. The local
    // decisions list is given up in this statement and must not be read afterwards.
    return Public{.id = field.id,
                  .areaName = field.areaName,
                  .problemType = field.problemType,
                  .problem = field.problem,
                  .item = field.item,
                  .forValue = field.forValue,
                  .header = field.header,
                  .errorText = field.errorText,
                  .exclude = field.exclude,
                  .min = field.min,
                  .max = field.max,
                  .step = field.step,
                  .helptip = field.helptip,
                  .expectedValue = field.expectedValue,
                  .type = field.type,
                  .allow = field.allow,
                  .options = field.options,
                  .isRequired = field.isRequired,
                  .isDisableFilter = field.isDisableFilter,
                  .decisions = std::move(decisions),
                  .mediaUrl = field.mediaUrl};
}

}  // namespace qorsdk
