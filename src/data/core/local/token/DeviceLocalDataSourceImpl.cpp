/*
 * Keeps the device identifier in the shared settings store, where reading and saving use the same
 * key, so a saved value is what a later read finds.
 */
#include "data/core/local/token/DeviceLocalDataSource.h"

namespace qorsdk {

DeviceLocalDataSourceImpl::DeviceLocalDataSourceImpl(std::shared_ptr<SettingsStore> settings)
    : settings_(std::move(settings)) {}

Task<std::string> DeviceLocalDataSourceImpl::getUniqueId() {
    co_return settings_->getString(kUniqueIdKey, "");
}

Task<void> DeviceLocalDataSourceImpl::saveUniqueId(std::string uniqueId) {
    settings_->putString(kUniqueIdKey, uniqueId);
    co_return;
}

}  // namespace qorsdk
