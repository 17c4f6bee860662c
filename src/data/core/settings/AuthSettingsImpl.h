/*
 * Declares the session settings kept over a shared settings store, with getters that read it and
 * operations that start, switch, renew or clear a session. The private helpers build up one group
 * of changes, which is then applied as a whole.
 */
#pragma once
#include <memory>

#include "data/datasources/settings/AuthSettings.h"
#include "qorsdk/settings/SettingsStore.h"

namespace qorsdk {

class AuthSettingsImpl final : public AuthSettings {
public:
    // The store must not be null, since the methods use it without a test.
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

    std::uint64_t accountGeneration() const override;
    void startSession(const AccessTokenLocal& token) override;
    void switchSession(const AccessTokenLocal& token, std::string_view subscriberId) override;

    void clear() override;
    void clearAccount() override;
    void updateAccessToken(const AccessTokenLocal& token) override;

    /// Adds the removal of every key of the signed-in account: the eight session keys, the
    /// user's names, the dashboard id and the feedback settings.
    static void removeAccountKeys(SettingsChanges& changes);

private:
    // Call it before building the changes; it throws SettingsValidationException on a control
    // character.
    static void requireStorable(const AccessTokenLocal& token);
    static void addTokens(SettingsChanges& changes, const AccessTokenLocal& token);
    static void removeSessionKeys(SettingsChanges& changes);
    // Applies the group as well as raising the generation, so it has to be the last step.
    void writeRaisingGeneration(SettingsChanges& changes);

    // Shared with other settings objects, whose writes show up at the next read.
    std::shared_ptr<SettingsStore> settings_;
};

}  // namespace qorsdk
