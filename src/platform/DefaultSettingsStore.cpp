/*
 * Passes each settings read and write to a file store that is found or opened on first use and
 * then kept. Control runs from a public method through file() to a process-wide table of weak
 * pointers, which hands out the live store of a directory or opens a new one. The shared pointer
 * held by each user keeps that store open.
 */
#include "platform/DefaultSettingsStore.h"

#include <map>

#include "qorsdk/settings/FileSettingsStore.h"

namespace qorsdk {

namespace {

// The open file stores of the process, by directory; a store closes when its last user goes.
std::shared_ptr<FileSettingsStore> sharedFileStore(const std::filesystem::path& directory) {
    static std::mutex mutex;
    static std::map<std::filesystem::path, std::weak_ptr<FileSettingsStore>> open;
    // Different spellings of a path meet in one entry: /data/./sdk and /data/sdk both give
    // /data/sdk.
    const std::filesystem::path key = std::filesystem::absolute(directory).lexically_normal();
    std::lock_guard lock(mutex);
    for (auto it = open.begin(); it != open.end();) it = it->second.expired() ? open.erase(it) : std::next(it);
    if (auto store = open[key].lock()) return store;
    // Built while the mutex is held, so two first users cannot both open the directory; the second
    // would fail on its lock. If this throws, the empty entry left by open[key] counts as expired
    // and the next call sweeps it.
    auto store = std::make_shared<FileSettingsStore>(key);
    open[key] = store;
    return store;
}

}  // namespace

DefaultSettingsStore::DefaultSettingsStore(std::filesystem::path directory) : directory_(std::move(directory)) {}

DefaultSettingsStore::~DefaultSettingsStore() = default;

FileSettingsStore& DefaultSettingsStore::file() const {
    std::lock_guard lock(mutex_);
    if (!file_) file_ = sharedFileStore(directory_);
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

void DefaultSettingsStore::apply(const SettingsChanges& changes) { file().apply(changes); }

}  // namespace qorsdk
