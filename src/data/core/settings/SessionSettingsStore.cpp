#include "data/core/settings/SessionSettingsStore.h"


#include "data/core/settings/AuthSettingsImpl.h"
#include "data/core/settings/SettingsKeys.h"

namespace qorsdk {

namespace keys = settings_keys;

namespace {

// The write that ends a sign-in in progress: the flag set, or the session removed.
bool endsSignIn(const SettingsChanges& changes) {
    for (const auto& change : changes.changes()) {
        if (change.key == keys::kIsAuthorized) {
            if (const auto* flag = std::get_if<bool>(&change.value); flag && *flag) return true;
        }
        if (change.key == keys::kLocalTokenType && std::holds_alternative<std::monostate>(change.value)) return true;
    }
    return false;
}

// The write of a sign-in that starts a session: the flag cleared and a token kind stored.
bool startsSession(const SettingsChanges& changes) {
    bool clearsFlag = false;
    bool storesKind = false;
    for (const auto& change : changes.changes()) {
        if (change.key == keys::kIsAuthorized) {
            const auto* flag = std::get_if<bool>(&change.value);
            clearsFlag = flag != nullptr && !*flag;
        }
        if (change.key == keys::kLocalTokenType) {
            const auto* text = std::get_if<std::string>(&change.value);
            storesKind = text != nullptr && !text->empty();
        }
    }
    return clearsFlag && storesKind;
}

}  // namespace

SessionSettingsStore::SessionSettingsStore(std::shared_ptr<SettingsStore> store, std::function<void(SettingsStore&)> repair)
    : store_(std::move(store)), repair_(std::move(repair)) {}

void SessionSettingsStore::repairOnce() const {
    // A failed repair fails this call; the next one tries again.
    std::call_once(repaired_, [this] {
        if (repair_) repair_(*store_);
    });
}

bool SessionSettingsStore::signInInProgress() const {
    return !store_->getBoolean(keys::kIsAuthorized, false) && !store_->getString(keys::kLocalTokenType, "").empty();
}

bool SessionSettingsStore::signedOut() const {
    return !store_->getBoolean(keys::kIsAuthorized, false) && store_->getString(keys::kLocalTokenType, "").empty();
}

const SettingsChanges::Value* SessionSettingsStore::held(std::string_view key) const {
    const auto& changes = held_.changes();
    for (auto it = changes.rbegin(); it != changes.rend(); ++it)
        if (it->key == key) return &it->value;
    return nullptr;
}

std::string SessionSettingsStore::getString(std::string_view key, std::string_view defaultValue) const {
    repairOnce();
    std::lock_guard lock(mutex_);
    if (const auto* value = held(key)) {
        if (const auto* text = std::get_if<std::string>(value)) return *text;
        return std::string(defaultValue);
    }
    return store_->getString(key, defaultValue);
}

bool SessionSettingsStore::getBoolean(std::string_view key, bool defaultValue) const {
    repairOnce();
    std::lock_guard lock(mutex_);
    if (const auto* value = held(key)) {
        if (const auto* flag = std::get_if<bool>(value)) return *flag;
        return defaultValue;
    }
    return store_->getBoolean(key, defaultValue);
}

void SessionSettingsStore::putString(std::string_view key, std::string_view value) {
    apply(SettingsChanges().putString(key, value));
}

void SessionSettingsStore::putBoolean(std::string_view key, bool value) {
    apply(SettingsChanges().putBoolean(key, value));
}

void SessionSettingsStore::remove(std::string_view key) { apply(SettingsChanges().remove(key)); }

void SessionSettingsStore::apply(const SettingsChanges& changes) {
    repairOnce();
    std::lock_guard lock(mutex_);
    // A sign-in over a signed-out store is held from its first write on: a crash before the
    // flag's write finds the store signed out, as it would find a stored session without the
    // flag after the start-up repair. Over another account's session the first write goes out
    // at once, so that the previous account's flag is gone before its tables are touched.
    if (held_.empty() && startsSession(changes) && signedOut()) {
        held_.append(changes);
        return;
    }
    const bool holding = !held_.empty() || signInInProgress();
    if (holding && !endsSignIn(changes)) {
        held_.append(changes);
        return;
    }
    if (held_.empty()) {
        store_->apply(changes);
        return;
    }
    SettingsChanges all = held_;
    all.append(changes);
    store_->apply(all);  // raises before the held writes are dropped: they stay held
    held_ = SettingsChanges();
}

void repairInterruptedSession(SettingsStore& store, const std::function<void()>& wipeTables) {
    if (store.getBoolean(keys::kIsAuthorized, false)) return;
    // Nothing runs yet that could store for the previous account: the generation stays.
    SettingsChanges removals;
    AuthSettingsImpl::removeAccountKeys(removals);
    store.apply(removals);
    wipeTables();
}

}  // namespace qorsdk
