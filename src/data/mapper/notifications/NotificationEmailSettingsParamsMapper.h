#pragma once
#include <memory>

#include "data/core/remote/models/notifications/NotificationEmailSettingsRemoteParams.h"
#include "data/mapper/notifications/NotificationRulesParamsMapper.h"
#include "domain/model/notifications/NotificationEmailSettingsParams.h"

namespace qorsdk {

/// An e-mail subscription request as its body: the event's service text, the language code
/// unchanged, the rules through the rules mapper. The location goes into the address.
class NotificationEmailSettingsParamsMapper {
public:
    explicit NotificationEmailSettingsParamsMapper(std::shared_ptr<const NotificationRulesParamsMapper> rulesMapper);

    remote::NotificationEmailSettingsRemoteParams map(const NotificationEmailSettingsParams& params) const;

private:
    std::shared_ptr<const NotificationRulesParamsMapper> rulesMapper_;
};

}  // namespace qorsdk
