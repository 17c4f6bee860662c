#pragma once
// The rules of a subscription body: {"Rules":[{"Field":..,"Value":..}, ...]}, in the request's
// order. Every key is required.
#include <string>
#include <vector>

#include "qorsdk/json/Record.h"

namespace qorsdk::remote {

struct NotificationRulesRemoteParams {
    struct RulesRemoteParams {
        std::string field{};  // "WorkOrderStatus"
        std::string value{};  // "COMPLETED"
        QORSDK_RECORD(RulesRemoteParams)
    };

    std::vector<RulesRemoteParams> rules{};
    QORSDK_RECORD(NotificationRulesRemoteParams)
};

}  // namespace qorsdk::remote
