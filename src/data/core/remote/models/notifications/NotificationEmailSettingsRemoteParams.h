#pragma once
// The body of an e-mail subscription. Every key is required; "NotificationRules" may hold
// null, is then not written, and reads as null when absent.
#include <optional>
#include <string>

#include "data/core/remote/models/notifications/NotificationRulesRemoteParams.h"
#include "qorsdk/json/Record.h"

namespace qorsdk::remote {

struct NotificationEmailSettingsRemoteParams {
    std::string notificationType{};  // "CheckIn", "CheckOut" or "BadgeScanRequired"
    std::string languageCode{};
    std::optional<NotificationRulesRemoteParams> notificationRules{};
    QORSDK_RECORD(NotificationEmailSettingsRemoteParams)
};

}  // namespace qorsdk::remote
