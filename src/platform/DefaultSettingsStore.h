#pragma once
// The settings store a root uses when the host gave none: the settings file of the data
// directory, shared by every root of the process that uses that directory (a file store locks
// its directory, and the file is the process's one set of defaults there). The file is opened
// at the first read or write, not when the store is made, so building the object graph touches
// no file; a file that cannot be opened fails that read or write, and the next one tries again.
#include <filesystem>
#include <memory>
#include <mutex>

#include "qorsdk/settings/SettingsStore.h"

namespace qorsdk {

class FileSettingsStore;

class DefaultSettingsStore final : public SettingsStore {
public:
    explicit DefaultSettingsStore(std::filesystem::path directory);
    ~DefaultSettingsStore() override;

    const std::filesystem::path& directory() const noexcept { return directory_; }

    std::string getString(std::string_view key, std::string_view defaultValue) const override;
    bool getBoolean(std::string_view key, bool defaultValue) const override;
    void putString(std::string_view key, std::string_view value) override;
    void putBoolean(std::string_view key, bool value) override;
    void remove(std::string_view key) override;
    void apply(const SettingsChanges& changes) override;

private:
    FileSettingsStore& file() const;

    std::filesystem::path directory_;
    mutable std::mutex mutex_;
    mutable std::shared_ptr<FileSettingsStore> file_;
};

}  // namespace qorsdk
