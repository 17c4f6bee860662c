/*
 * Turns the approval-code answer into records in which absent values have been replaced by neutral
 * ones. The outer map handles the list of codes, mapCode one code, and mapOption one option within
 * it. After this step an absent value can no longer be told from one sent as 0, false or empty.
 */
#include "data/mapper/createworkorder/ApprovalCodesRemoteMapper.h"

namespace qorsdk {

namespace {

// An option without an id is kept with id 0, so several options of one code can share that id.
ApprovalCodesData::Option mapOption(const remote::ApprovalCodesRemote::Option& remote) {
    return {.id = remote.id.value_or(0),
            .additionalApprovalCodeId = remote.additionalApprovalCodeId.value_or(0),
            .optionValue = remote.optionValue.value_or("")};
}

// The id and name of a code are copied without a fallback, unlike its other fields.
ApprovalCodesData::ApprovalCode mapCode(const remote::ApprovalCodesRemote::ApprovalCode& remote) {
    std::vector<ApprovalCodesData::Option> options;
    // An absent option list skips the loop and leaves the vector empty, as an empty list does.
    if (remote.options) {
        options.reserve(remote.options->size());
        for (const auto& option : *remote.options) options.push_back(mapOption(option));
    }
    return {.id = remote.id,
            .category = remote.category.value_or(""),
            .categoryId = remote.categoryId.value_or(0),
            .code = remote.code.value_or(""),
            .defaultOption = remote.defaultOption.value_or(""),
            .defaultOptionId = remote.defaultOptionId.value_or(0),
            .editableAtLineItemLevel = remote.editableAtLineItemLevel.value_or(false),
            .isEnabled = remote.isEnabled.value_or(false),
            .locationId = remote.locationId.value_or(0),
            .locationName = remote.locationName.value_or(""),
            .locationStoreId = remote.locationStoreId.value_or(""),
            .name = remote.name,
            .options = std::move(options),
            .orderNumber = remote.orderNumber.value_or(0),
            .subscriberId = remote.subscriberId.value_or(0),
            .valueFormat = remote.valueFormat.value_or(0)};
}

}  // namespace

// The error fields are filled before the list is looked at, so an answer with an error and no
// codes still carries its code and message, and an answer without an error code yields 0.
ApprovalCodesData ApprovalCodesRemoteMapper::map(const remote::ApprovalCodesRemote& remote) const {
    ApprovalCodesData data{.approvalCodes = {}, .errorCode = remote.errorCode.value_or(0), .message = remote.message.value_or("")};
    if (remote.approvalCodes) {
        data.approvalCodes.reserve(remote.approvalCodes->size());
        for (const auto& code : *remote.approvalCodes) data.approvalCodes.push_back(mapCode(code));
    }
    return data;
}

}  // namespace qorsdk
