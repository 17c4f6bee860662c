#pragma once
// The additional approval (GL) codes offered for a new work order.
#include <cstdint>
#include <string>
#include <vector>

#include "qorsdk/json/Record.h"

namespace qorsdk {

struct ApprovalCodesData {
    struct Option {
        std::int32_t id = 0;
        std::int32_t additionalApprovalCodeId = 0;  // the code the option belongs to
        std::string optionValue{};
        QORSDK_RECORD(Option)
    };

    struct ApprovalCode {
        std::int32_t id = 0;
        std::string category{};
        std::int32_t categoryId = 0;
        std::string code{};
        std::string defaultOption{};
        std::int32_t defaultOptionId = 0;
        bool editableAtLineItemLevel = false;
        bool isEnabled = false;
        std::int32_t locationId = 0;
        std::string locationName{};
        std::string locationStoreId{};
        std::string name{};
        std::vector<Option> options{};
        std::int32_t orderNumber = 0;  // position in the display order
        std::int32_t subscriberId = 0;
        std::int32_t valueFormat = 0;  // 1: the value is one of `options`; anything else: free text
        QORSDK_RECORD(ApprovalCode)
    };

    std::vector<ApprovalCode> approvalCodes{};
    std::int32_t errorCode = 0;  // reported by the server with the answer
    std::string message{};
    QORSDK_RECORD(ApprovalCodesData)
};

}  // namespace qorsdk
