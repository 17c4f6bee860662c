#pragma once
// The key-value store that keeps the session, the signed-in user's names and the service base
// addresses. The library ships FileSettingsStore; a host may supply its own implementation.
#include <string>
#include <string_view>

#include "qorsdk/core/Throwable.h"

namespace qorsdk {

/// A failure of the settings store itself: an unreadable or corrupt file, a failed write.
/// Messages name the file and the cause, never a stored value.
class SettingsStoreException : public Throwable {
public:
    using Throwable::Throwable;
    std::string typeName() const override { return "SettingsStoreException"; }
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
};

}  // namespace qorsdk
