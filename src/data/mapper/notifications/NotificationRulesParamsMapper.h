#pragma once
#include <optional>
#include <vector>

#include "data/core/remote/models/notifications/NotificationRulesRemoteParams.h"
#include "domain/model/notifications/NotificationRule.h"

namespace qorsdk {

/// The rules of a subscription request as the body's rule set: none for absent or empty rules,
/// otherwise each rule's key and value as their service texts, in order.
class NotificationRulesParamsMapper {
public:
    std::optional<remote::NotificationRulesRemoteParams> map(
        const std::optional<std::vector<NotificationRule>>& rules) const;
};

}  // namespace qorsdk
