#pragma once
// The stored names of the signed-in user: a typed view of the settings store.
#include <memory>

#include "qorsdk/core/Task.h"
#include "qorsdk/settings/ProfileSettingsLocal.h"
#include "qorsdk/settings/SettingsStore.h"

namespace qorsdk {

/// Keys "name", "fullName" and "email". Every call reads or writes the store at once;
/// nothing is cached.
class ProfileSettings {
public:
    virtual ~ProfileSettings() = default;

    /// The three stored texts; a key never written reads as the empty text.
    virtual ProfileSettingsLocal profileSettings() const = 0;
    /// Removes "name", "fullName" and "email", in this order.
    virtual void clear() = 0;
    /// Writes "name", "fullName" and "email", in this order. Completes without suspending.
    virtual Task<void> updateProfileSettings(ProfileSettingsLocal model) = 0;
};

class ProfileSettingsImpl final : public ProfileSettings {
public:
    explicit ProfileSettingsImpl(std::shared_ptr<SettingsStore> settings);

    ProfileSettingsLocal profileSettings() const override;
    void clear() override;
    Task<void> updateProfileSettings(ProfileSettingsLocal model) override;

private:
    std::shared_ptr<SettingsStore> settings_;
};

}  // namespace qorsdk
