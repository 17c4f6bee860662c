/*
 * Keeps settings in a map and logs each call as a verb and a key, so a test can check the stored
 * values as well as the order of access. A call is logged before the map is touched, and the log
 * holds keys, not values. Taking the log empties it, so a test drains it after its setup and
 * before the step it wants to check.
 */
#pragma once
// An in-memory settings store for tests that records every call in order.
#include <map>
#include <mutex>
#include <string>
#include <variant>
#include <vector>

#include "qorsdk/settings/SettingsStore.h"

namespace qorsdk::test {

class MemorySettingsStore : public SettingsStore {
public:
    using Value = std::variant<std::string, bool>;

    std::string getString(std::string_view key, std::string_view defaultValue) const override {
        record("getString " + std::string(key));
        const auto it = values_.find(key);
        if (it != values_.end()) {
            // A bool stored under this key is treated like a missing entry: get_if gives null and
            // the default is returned.
            if (const auto* text = std::get_if<std::string>(&it->second)) return *text;
        }
        return std::string(defaultValue);
    }
    bool getBoolean(std::string_view key, bool defaultValue) const override {
        record("getBoolean " + std::string(key));
        const auto it = values_.find(key);
        if (it != values_.end()) {
            if (const auto* flag = std::get_if<bool>(&it->second)) return *flag;
        }
        return defaultValue;
    }
    void putString(std::string_view key, std::string_view value) override {
        record("putString " + std::string(key));
        values_.insert_or_assign(std::string(key), Value(std::string(value)));
    }
    void putBoolean(std::string_view key, bool value) override {
        record("putBoolean " + std::string(key));
        values_.insert_or_assign(std::string(key), Value(value));
    }
    void remove(std::string_view key) override {
        record("remove " + std::string(key));
        if (const auto it = values_.find(key); it != values_.end()) values_.erase(it);
    }

    const std::map<std::string, Value, std::less<>>& values() const { return values_; }
    std::vector<std::string> takeCalls() { return std::exchange(calls_, {}); }
    /// The calls recorded so far that write or remove.
    std::vector<std::string> takeWrites() {
        // Reads are lost here, because takeCalls empties the whole log; a test that needs them has
        // to call takeCalls instead.
        std::vector<std::string> writes;
        for (auto& call : takeCalls()) {
            if (!call.starts_with("get")) writes.push_back(std::move(call));
        }
        return writes;
    }

private:
    void record(std::string call) const { calls_.push_back(std::move(call)); }

    // std::less<> lets find take a string_view without building a std::string first.
    std::map<std::string, Value, std::less<>> values_;
    // Mutable because the const getters log their calls too.
    mutable std::vector<std::string> calls_;
};

}  // namespace qorsdk::test
