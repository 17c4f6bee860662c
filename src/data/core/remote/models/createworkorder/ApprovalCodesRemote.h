#pragma once
// The answer of the approval-code lookup of a location and category: the additional approval
// codes with their options, and an error code and message that the service reports inside a
// successful answer.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "qorsdk/json/Record.h"

namespace qorsdk::remote {

/// Every key may be absent or null except "Id" and "Name" of each approval code.
struct ApprovalCodesRemote {
    /// One selectable value of an approval code.
    struct Option {
        std::optional<std::int32_t> additionalApprovalCodeId{};  // the code that offers it
        std::optional<std::int32_t> id{};
        std::optional<std::string> optionValue{};
        QORSDK_RECORD(Option)
    };

    struct ApprovalCode {
        std::int32_t id = 0;
        std::optional<std::string> category{};
        std::optional<std::int32_t> categoryId{};
        std::optional<std::string> code{};
        std::optional<std::string> defaultOption{};
        std::optional<std::int32_t> defaultOptionId{};
        std::optional<bool> editableAtLineItemLevel{};
        std::optional<bool> isEnabled{};
        std::optional<std::int32_t> locationId{};
        std::optional<std::string> locationName{};
        std::optional<std::string> locationStoreId{};
        std::string name{};
        std::optional<std::vector<Option>> options{};
        std::optional<std::int32_t> orderNumber{};
        std::optional<std::int32_t> subscriberId{};
        std::optional<std::int32_t> valueFormat{};  // 1: a choice among the options; otherwise free text
        QORSDK_RECORD(ApprovalCode)
    };

    std::optional<std::vector<ApprovalCode>> approvalCodes{};
    std::optional<std::int32_t> errorCode{};
    std::optional<std::string> message{};
    QORSDK_RECORD(ApprovalCodesRemote)
};

}  // namespace qorsdk::remote
