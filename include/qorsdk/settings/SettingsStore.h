#pragma once
// The key-value store that keeps the session, the signed-in user's names and the service base
// addresses. The library ships FileSettingsStore; a host may supply its own implementation.
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "qorsdk/core/Throwable.h"

namespace qorsdk {

/// A failure of the settings store itself: an unreadable or corrupt file, a failed write.
/// Messages name the file and the cause, never a stored value.
class SettingsStoreException : public Throwable {
public:
    using Throwable::Throwable;
    std::string typeName() const override { return "SettingsStoreException"; }
};

/// A group of changes that a store writes as one: readers see all of them or none, and a
/// crash leaves the store with all of them or none. Changes apply in the order they were
/// added, so a later change of a key wins over an earlier one.
class SettingsChanges {
public:
    /// What a change leaves under its key: a text, a flag, or nothing (the key is removed).
    using Value = std::variant<std::monostate, std::string, bool>;
    struct Change {
        std::string key;
        Value value;
    };

    SettingsChanges& putString(std::string_view key, std::string_view value) {
        changes_.push_back({std::string(key), Value(std::in_place_type<std::string>, value)});
        return *this;
    }
    SettingsChanges& putBoolean(std::string_view key, bool value) {
        changes_.push_back({std::string(key), Value(value)});
        return *this;
    }
    SettingsChanges& remove(std::string_view key) {
        changes_.push_back({std::string(key), Value()});
        return *this;
    }
    /// Adds the changes of `other` after these.
    SettingsChanges& append(const SettingsChanges& other) {
        changes_.insert(changes_.end(), other.changes_.begin(), other.changes_.end());
        return *this;
    }

    const std::vector<Change>& changes() const noexcept { return changes_; }
    bool empty() const noexcept { return changes_.empty(); }

private:
    std::vector<Change> changes_;
};

/// Texts and flags under text keys. Keys have no prefix or namespace.
///
/// A read of an absent key gives the default passed in; so does a read of a key that holds
/// a value of the other kind. A write replaces whatever the key held. Implementations must be
/// safe to call from any thread; a write that fails raises and leaves the stored value as it
/// was.
class SettingsStore {
public:
    virtual ~SettingsStore() = default;

    virtual std::string getString(std::string_view key, std::string_view defaultValue) const = 0;
    virtual bool getBoolean(std::string_view key, bool defaultValue) const = 0;
    virtual void putString(std::string_view key, std::string_view value) = 0;
    virtual void putBoolean(std::string_view key, bool value) = 0;
    /// Removes the key; removing an absent key does nothing.
    virtual void remove(std::string_view key) = 0;

    /// Writes a group of changes as one. The library's stores replace their content once for
    /// the whole group, and a failure leaves every key as it was. This fallback, for a
    /// host's store that does not override it, makes one single write per change in order:
    /// a crash in the middle can then leave part of the group written, which the library
    /// repairs at the next start for the session's keys (a session left without the
    /// signed-in flag is wiped as a sign-out would wipe it).
    virtual void apply(const SettingsChanges& changes) {
        for (const auto& change : changes.changes()) {
            if (const auto* text = std::get_if<std::string>(&change.value))
                putString(change.key, *text);
            else if (const auto* flag = std::get_if<bool>(&change.value))
                putBoolean(change.key, *flag);
            else
                remove(change.key);
        }
    }
};

}  // namespace qorsdk
