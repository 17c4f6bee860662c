/*
 * Wires a user data source to a database, a settings store and a subsidiaries store that a test
 * can inspect. The fixture hands the source the same shared objects it keeps itself, so a test can
 * arrange a failure or read a result on the very store the source works with. Tasks go through
 * run, which passes them to runTask, while flows go through Watch, which gathers their values as
 * the loop runs.
 */
#pragma once
// A user local data source over a real database file, an in-memory settings store that can
// be told to fail, and an in-memory stand-in for the subsidiaries.
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "LoopHelpers.h"
#include "MemorySettingsStore.h"
#include "UserTestSupport.h"
#include "data/core/local/user/UserLocalDataSourceImpl.h"
#include "qorsdk/core/QoFlow.h"
#include "qorsdk/core/Result.h"

namespace qorsdk::test {

/// Fails every write of `failingKey` while it is set.
class FaultySettingsStore : public MemorySettingsStore {
public:
    std::string failingKey;

    void putString(std::string_view key, std::string_view value) override {
        // Checked before the write, so a failed put leaves the earlier value in place.
        failIfAsked(key);
        MemorySettingsStore::putString(key, value);
    }
    void putBoolean(std::string_view key, bool value) override {
        failIfAsked(key);
        MemorySettingsStore::putBoolean(key, value);
    }
    void remove(std::string_view key) override {
        failIfAsked(key);
        MemorySettingsStore::remove(key);
    }

    // Gives nullopt for a missing key; a key that holds something other than text makes std::get
    // throw.
    std::optional<std::string> text(std::string_view key) const {
        const auto it = values().find(key);
        if (it == values().end()) return std::nullopt;
        return std::get<std::string>(it->second);
    }

private:
    void failIfAsked(std::string_view key) {
        if (!failingKey.empty() && key == failingKey) throw SettingsStoreException(std::string("disk full"));
    }
};

/// Records the calls the data source hands on.
class FakeSubsidiaries : public SubsidiariesStore {
public:
    std::vector<std::string> calls;
    std::vector<SubscriberData> saved;

    Task<void> saveSubsidiaries(std::vector<SubscriberData> subsidiaries) override {
        calls.push_back("save");
        saved = std::move(subsidiaries);
        co_return;
    }
    Task<void> deleteSubsidiaries() override {
        // Only the call is logged; saved keeps its rows, so a later subscribe still emits them.
        calls.push_back("delete");
        co_return;
    }
    Task<void> setCurrentSubscriber(std::int32_t subscriberId) override {
        calls.push_back("setCurrent " + std::to_string(subscriberId));
        co_return;
    }
    Flow<std::vector<SubscriberData>> subscribeSubsidiaries() override {
        calls.push_back("subscribe");
        return Flow<std::vector<SubscriberData>>::of({saved});
    }
};

/// Collects what a watched stream emits, until the object goes.
template <class T>
struct Watch {
    explicit Watch(Flow<T> flow) {
        // The callback writes through this, so a Watch has to stay where it was built and not be
        // copied.
        handle = QoFlow<T>(std::move(flow)).watch([this](const T& value) { values.push_back(value); });
        // Waits for the first value, so a later count of 2 means one further emission.
        runUntil([this] { return !values.empty(); });
    }
    ~Watch() {
        // Closed and drained while values still exists, because the callback writes to it.
        handle->close();
        drain();
    }
    std::vector<T> values;
    std::shared_ptr<Closeable> handle;
};

class UserSource : public ::testing::Test {
protected:
    UserDatabase files;
    std::shared_ptr<FaultySettingsStore> store = std::make_shared<FaultySettingsStore>();
    std::shared_ptr<FakeSubsidiaries> subsidiaries = std::make_shared<FakeSubsidiaries>();
    std::shared_ptr<ProfileDiskCache> childData = std::make_shared<ProfileDiskCache>();
    // Declared last because members are built in order and this one takes the others. One store
    // serves both the source and its profile settings, so failingKey reaches the writes of either.
    UserLocalDataSourceImpl source{store, std::make_shared<ProfileSettingsImpl>(store), files.shared(), subsidiaries,
                                   childData};

    static UserData user(std::int32_t id, std::string name = "jdoe") {
        // The subscriber id follows the id: user(5) has subscriber 105.
        return UserData{.id = id,
                        .name = std::move(name),
                        .fullName = "Jane Doe",
                        .email = "jd@example.com",
                        .roles = {1, 2},
                        .dashboards = {{10, "Main"}},
                        .isDashboard = true,
                        .proposalLimit = 250.25f,
                        .proposalCurrencyId = 840,
                        .subscriberId = 100 + id,
                        .defaultQoUserSetupId = 812};
    }

    template <class T>
    T run(Task<T> task) {
        return runTask(std::move(task));
    }
    void run(Task<void> task) { runTask(std::move(task)); }
};

}  // namespace qorsdk::test
