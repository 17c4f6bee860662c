#pragma once
// The default settings store: one JSON file in the library's data directory.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "qorsdk/settings/SettingsStore.h"

namespace qorsdk {

/// Keeps every value in memory and writes the whole set to "settings.json" in its directory
/// after each change, or once after each group of changes (`apply`). A write goes to a temporary file in the same directory, which is synced
/// and then renamed over the settings file, and the directory is synced after the rename, so
/// the file always holds either the old or the new content. The file has mode 0600; a missing
/// directory is created with mode 0700, and an existing one that grants the group or others
/// access is tightened to 0700.
///
/// Opening tolerates a missing file (the store starts empty and the file is created by the
/// first write). A file that is empty or not a JSON object of texts and flags is kept aside
/// beside it as "settings.json.corrupt-<UTC time>" (never replacing an existing file), one
/// error is logged, and the store starts empty. A file that cannot be read, or that cannot
/// be kept aside, makes the constructor raise SettingsStoreException; the file is left as it is.
///
/// A store holds an exclusive advisory lock on its directory for its whole life: a second
/// store on the same directory, in this process or another one, fails to open with
/// SettingsStoreException. All operations are serialised by a mutex and may be called from
/// any thread.
class FileSettingsStore : public SettingsStore {
public:
    static constexpr std::string_view kFileName = "settings.json";

    /// $XDG_DATA_HOME/qorsdk when XDG_DATA_HOME is an absolute path, otherwise
    /// ~/.local/share/qorsdk. Raises SettingsStoreException when no home directory is known.
    static std::filesystem::path defaultDirectory();

    /// Opens the store in defaultDirectory().
    FileSettingsStore();
    /// Opens the store in `directory`, which is created (mode 0700) when missing.
    /// Raises SettingsStoreException when another store holds the directory.
    explicit FileSettingsStore(std::filesystem::path directory);
    ~FileSettingsStore() override;

    FileSettingsStore(const FileSettingsStore&) = delete;
    FileSettingsStore& operator=(const FileSettingsStore&) = delete;

    /// The settings file.
    const std::filesystem::path& filePath() const noexcept;

    std::string getString(std::string_view key, std::string_view defaultValue) const override;
    bool getBoolean(std::string_view key, bool defaultValue) const override;
    void putString(std::string_view key, std::string_view value) override;
    void putBoolean(std::string_view key, bool value) override;
    void remove(std::string_view key) override;
    /// One replacement of the file for the whole group (none when the group changes nothing).
    void apply(const SettingsChanges& changes) override;

protected:
    /// Runs after the new content has been written and synced to `temporaryFile` and before
    /// that file replaces the settings file. A failure raised here abandons the write: the
    /// temporary file is removed and the settings file keeps its previous content.
    virtual void beforeReplace(const std::filesystem::path& temporaryFile);

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace qorsdk
