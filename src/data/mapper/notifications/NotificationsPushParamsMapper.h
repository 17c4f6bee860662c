#pragma once
#include <memory>

#include "data/core/remote/models/notifications/NotificationPushSettingsRemoteParams.h"
#include "data/mapper/notifications/NotificationRulesParamsMapper.h"
#include "domain/model/notifications/NotificationPushSettingsParams.h"

namespace qorsdk {

/// A push subscription request as its body: the token unchanged, the platform, event and
/// application as their service texts, the rules through the rules mapper. The location goes
/// into the address.
class NotificationsPushParamsMapper {
public:
    explicit NotificationsPushParamsMapper(std::shared_ptr<const NotificationRulesParamsMapper> rulesMapper);

    remote::NotificationPushSettingsRemoteParams map(const NotificationPushSettingsParams& params) const;

private:
    std::shared_ptr<const NotificationRulesParamsMapper> rulesMapper_;
};

}  // namespace qorsdk
