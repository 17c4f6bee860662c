#pragma once
// A real database file in a temporary folder, and a recorder of a stream's emissions.
#include <memory>
#include <ostream>
#include <vector>

#include "LoopHelpers.h"
#include "TemporaryDirectory.h"
#include "db/QorSdkDatabase.h"
#include "qorsdk/core/Closeable.h"
#include "qorsdk/core/QoFlow.h"

namespace qorsdk::test {

class LocalDatabaseTest : public ::testing::Test {
protected:
    TemporaryDirectory dir;
    std::shared_ptr<QorSdkDatabase> db = QorSdkDatabase::inDirectory(dir.path());
};

/// Watches a stream from construction on and keeps every value it emits.
template <class T>
class Emissions {
public:
    explicit Emissions(Flow<T> flow)
        : handle_(QoFlow<T>(std::move(flow)).watch([values = values_](const T& v) { values->push_back(v); })) {}
    ~Emissions() { handle_->close(); }
    Emissions(const Emissions&) = delete;
    Emissions& operator=(const Emissions&) = delete;

    /// Runs the loop until `count` values came; then lets the loop settle, so that a value
    /// that should not come would show.
    const std::vector<T>& awaitCount(std::size_t count) {
        runUntil([&] { return values_->size() >= count; });
        drain();
        return *values_;
    }
    const std::vector<T>& values() const { return *values_; }
    const T& last() const { return values_->back(); }

private:
    std::shared_ptr<std::vector<T>> values_ = std::make_shared<std::vector<T>>();
    std::shared_ptr<Closeable> handle_;
};

}  // namespace qorsdk::test
