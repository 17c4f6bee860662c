/*
 * Converts stored approval codes into the public model in two levels: the outer map handles the
 * list and the answer's error fields, and mapCode handles a code with its options. The numeric
 * value format is the one field that is translated instead of copied.
 */
#include "data/mapper/createworkorder/ApprovalCodesMapper.h"

namespace qorsdk {

namespace {

ApprovalCodes::ApprovalCode mapCode(const ApprovalCodesData::ApprovalCode& data) {
    // Built first so that the finished list can be moved into the result below without copying its
    // texts.
    std::vector<ApprovalCodes::Option> options;
    options.reserve(data.options.size());
    for (const auto& option : data.options)
        options.push_back({.id = option.id,
                           .additionalApprovalCodeId = option.additionalApprovalCodeId,
                           .optionValue = option.optionValue});
    return {.id = data.id,
            .category = data.category,
            .categoryId = data.categoryId,
            .code = data.code,
            .defaultOption = data.defaultOption,
            .defaultOptionId = data.defaultOptionId,
            .editableAtLineItemLevel = data.editableAtLineItemLevel,
            .isEnabled = data.isEnabled,
            .locationId = data.locationId,
            .locationName = data.locationName,
            .locationStoreId = data.locationStoreId,
            .name = data.name,
            .options = std::move(options),
            .orderNumber = data.orderNumber,
            .subscriberId = data.subscriberId,
            .type = ApprovalCodesMapper::typeOf(data.valueFormat)};
}

}  // namespace

// Has no failing input: 1 gives LIST, while 0, 2 or a negative number gives TEXT. The remote
// mapper stores 0 for an absent format, so such a code becomes TEXT.
ApprovalCodeType ApprovalCodesMapper::typeOf(std::int32_t valueFormat) noexcept {
    return valueFormat == 1 ? ApprovalCodeType::LIST : ApprovalCodeType::TEXT;
}

// The error code and message travel along with the codes, even if the list is empty.
ApprovalCodes ApprovalCodesMapper::map(const ApprovalCodesData& data) const {
    ApprovalCodes codes{.approvalCodes = {}, .errorCode = data.errorCode, .message = data.message};
    codes.approvalCodes.reserve(data.approvalCodes.size());
    for (const auto& code : data.approvalCodes) codes.approvalCodes.push_back(mapCode(code));
    return codes;
}

}  // namespace qorsdk
