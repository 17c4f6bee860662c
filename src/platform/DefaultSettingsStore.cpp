#include "platform/DefaultSettingsStore.h"

#include "qorsdk/settings/FileSettingsStore.h"

namespace qorsdk {

DefaultSettingsStore::DefaultSettingsStore(std::filesystem::path directory) : directory_(std::move(directory)) {}

DefaultSettingsStore::~DefaultSettingsStore() = default;

FileSettingsStore& DefaultSettingsStore::file() const {
    std::lock_guard lock(mutex_);
    if (!file_) file_ = std::make_unique<FileSettingsStore>(directory_);
    return *file_;
}

std::string DefaultSettingsStore::getString(std::string_view key, std::string_view defaultValue) const {
    return file().getString(key, defaultValue);
}

bool DefaultSettingsStore::getBoolean(std::string_view key, bool defaultValue) const {
    return file().getBoolean(key, defaultValue);
}

void DefaultSettingsStore::putString(std::string_view key, std::string_view value) { file().putString(key, value); }

void DefaultSettingsStore::putBoolean(std::string_view key, bool value) { file().putBoolean(key, value); }

void DefaultSettingsStore::remove(std::string_view key) { file().remove(key); }

}  // namespace qorsdk
