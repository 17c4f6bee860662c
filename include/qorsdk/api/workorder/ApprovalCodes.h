#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "qorsdk/api/workorder/ApprovalCodeType.h"
#include "qorsdk/json/Record.h"

namespace qorsdk {

/// The additional approval codes of a location and category, offered when a work order is
/// created, with the error code and message that the service reported with them. A non-zero
/// `errorCode` does not make the lookup fail: what it means is the host's to decide.
struct ApprovalCodes {
    /// One selectable value of an approval code.
    struct Option {
        std::int32_t id = 0;
        std::int32_t additionalApprovalCodeId = 0;  // the approval code that offers it
        std::string optionValue{};
        QORSDK_RECORD(Option)
    };

    struct ApprovalCode {
        std::int32_t id = 0;
        std::string category{};
        std::int32_t categoryId = 0;
        std::string code{};
        std::string defaultOption{};  // the value of the default option
        std::int32_t defaultOptionId = 0;
        bool editableAtLineItemLevel = false;
        bool isEnabled = false;
        std::int32_t locationId = 0;
        std::string locationName{};
        std::string locationStoreId{};
        std::string name{};
        std::vector<Option> options{};  // in the service's order
        std::int32_t orderNumber = 0;
        std::int32_t subscriberId = 0;
        ApprovalCodeType type = ApprovalCodeType::TEXT;  // LIST exactly when the service's value format is 1
        QORSDK_RECORD(ApprovalCode)
    };

    std::vector<ApprovalCode> approvalCodes{};  // in the service's order
    std::int32_t errorCode = 0;
    std::string message{};
    QORSDK_RECORD(ApprovalCodes)
};

}  // namespace qorsdk
