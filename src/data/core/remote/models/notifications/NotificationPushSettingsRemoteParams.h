#pragma once
// The body of a push subscription. Every key is required; "NotificationRules" may hold null,
// is then not written, and reads as null when absent.
#include <optional>
#include <string>

#include "data/core/remote/models/notifications/NotificationRulesRemoteParams.h"
#include "qorsdk/json/Record.h"

namespace qorsdk::remote {

struct NotificationPushSettingsRemoteParams {
    std::string deviceToken{};  // a secret: the request that carries it keeps its body out of the log
    std::string deviceType{};        // "Android", "iOS" or "Amazon"
    std::string notificationType{};  // "CheckIn", "CheckOut" or "BadgeScanRequired"
    std::string application{};       // "DiZizeva"
    std::optional<NotificationRulesRemoteParams> notificationRules{};
    QORSDK_RECORD(NotificationPushSettingsRemoteParams)
};

}  // namespace qorsdk::remote
