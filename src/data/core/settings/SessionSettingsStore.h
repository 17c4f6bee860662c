#pragma once
// The settings store as the library's views see it: the host's store (or the settings file)
// with two rules that keep a session whole across a crash.
//
// - A sign-in in progress: while a session is stored without the signed-in flag, writes are
//   held in memory (every reader sees them at once) and reach the store in one group with
//   the write that sets the flag, or with the one that removes the session. So a sign-in's
//   account settings (the user's names, the feedback settings, the dashboard id) land
//   together with the flag: one durable write instead of one per key. A sign-in that starts
//   while the store is signed out (no flag, no session) holds its first write, the new
//   session, as well: the session and the flag then land in one write, and a crash before it
//   leaves the store signed out, as the start-up repair would leave it.
// - The start-up repair: before the first read or write, a stored session without the
//   signed-in flag (a sign-in or sign-out that never finished) is wiped as a sign-out would
//   wipe it, by the repair the composition root hands in.
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

#include "qorsdk/settings/SettingsStore.h"

namespace qorsdk {

class SessionSettingsStore final : public SettingsStore {
public:
    /// `repair` runs once, before the first read or write, with the wrapped store.
    SessionSettingsStore(std::shared_ptr<SettingsStore> store, std::function<void(SettingsStore&)> repair);

    std::string getString(std::string_view key, std::string_view defaultValue) const override;
    bool getBoolean(std::string_view key, bool defaultValue) const override;
    void putString(std::string_view key, std::string_view value) override;
    void putBoolean(std::string_view key, bool value) override;
    void remove(std::string_view key) override;
    void apply(const SettingsChanges& changes) override;

    /// The store this one writes to.
    const std::shared_ptr<SettingsStore>& store() const noexcept { return store_; }

private:
    void repairOnce() const;
    bool signInInProgress() const;
    bool signedOut() const;
    const SettingsChanges::Value* held(std::string_view key) const;

    std::shared_ptr<SettingsStore> store_;
    std::function<void(SettingsStore&)> repair_;
    mutable std::once_flag repaired_;
    mutable std::recursive_mutex mutex_;
    SettingsChanges held_;
};

/// Wipes a session that a crash cut short: when `store` has no signed-in flag, every key of
/// the account goes in one grouped write (none when no such key is stored) and then
/// `wipeTables` runs.
void repairInterruptedSession(SettingsStore& store, const std::function<void()>& wipeTables);

}  // namespace qorsdk
