#pragma once
// One e-mail or push subscription of a location as the service reports it: the element of
// the answers of the two settings reads. Every key is required; "Email" and "Name" may hold
// null and read as null when absent.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "qorsdk/json/Record.h"

namespace qorsdk::remote {

struct NotificationSettingsRemote {
    /// One rule: "CheckinAction" names the event, "WorkOrderStatus" the completed-only limit.
    struct NotificationRulesRemote {
        std::string field{};
        std::string value{};
        QORSDK_RECORD(NotificationRulesRemote)
    };

    std::int32_t id = 0;
    std::optional<std::string> email{};  // absent, empty or blank for a push subscription
    bool isEnabled = false;              // "Enabled"
    std::optional<std::string> name{};
    std::vector<NotificationRulesRemote> rules{};
    QORSDK_RECORD(NotificationSettingsRemote)
};

}  // namespace qorsdk::remote
