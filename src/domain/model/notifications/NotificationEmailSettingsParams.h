#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "domain/model/notifications/NotificationRule.h"
#include "qorsdk/api/notifications/NotificationType.h"
#include "qorsdk/json/Record.h"

namespace qorsdk {

/// One e-mail subscription request.
struct NotificationEmailSettingsParams {
    std::int32_t locationId = 0;
    NotificationType notificationType{};
    std::string languageCode{};  // the language of the e-mails
    /// Absent or empty: no conditions. The two differ as values.
    std::optional<std::vector<NotificationRule>> notificationRules{};
    QORSDK_RECORD(NotificationEmailSettingsParams)
};

}  // namespace qorsdk
