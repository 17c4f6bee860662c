#pragma once
#include <memory>

#include "data/datasources/settings/AuthSettings.h"
#include "qorsdk/settings/SettingsStore.h"

namespace qorsdk {

class AuthSettingsImpl final : public AuthSettings {
public:
    explicit AuthSettingsImpl(std::shared_ptr<SettingsStore> settings);

    AccessTokenLocal accessToken() const override;
    std::string authorization() const override;
    std::string currentSubscriberId() const override;
    bool isAuthorized() const override;
    std::string parentAuthorization() const override;
    std::string refreshToken() const override;
    std::string token() const override;

    void setCurrentSubscriberId(std::string_view value) override;
    void setIsAuthorized(bool value) override;

    void clear() override;
    void updateAccessToken(const AccessTokenLocal& token) override;

private:
    std::shared_ptr<SettingsStore> settings_;
};

}  // namespace qorsdk
