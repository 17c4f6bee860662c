/*
 * Reads, stores and clears the user's name, full name and email in the settings store, under the
 * same keys that AuthSettingsImpl removes when a session starts or the account is cleared.
 */
#include "data/core/settings/SettingsKeys.h"
#include "qorsdk/core/ValueTraits.h"
#include "qorsdk/settings/ProfileSettings.h"

namespace qorsdk {

namespace keys = settings_keys;

ProfileSettingsImpl::ProfileSettingsImpl(std::shared_ptr<SettingsStore> settings) : settings_(std::move(settings)) {}

ProfileSettingsLocal ProfileSettingsImpl::profileSettings() const {
    ProfileSettingsLocal model;
    model.name = settings_->getString(keys::kName, "");
    model.fullName = settings_->getString(keys::kFullName, "");
    model.email = settings_->getString(keys::kEmail, "");
    return model;
}

void ProfileSettingsImpl::clear() {
    settings_->apply(SettingsChanges().remove(keys::kName).remove(keys::kFullName).remove(keys::kEmail));
}

// Does its work without suspending; the co_return is what makes it a coroutine. All three values
// are stored as one group, and empty ones overwrite what was there.
Task<void> ProfileSettingsImpl::updateProfileSettings(ProfileSettingsLocal model) {
    settings_->apply(SettingsChanges()
                         .putString(keys::kName, model.name)
                         .putString(keys::kFullName, model.fullName)
                         .putString(keys::kEmail, model.email));
    co_return;
}

}  // namespace qorsdk
