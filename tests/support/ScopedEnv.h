#pragma once
// An environment variable changed by a test and put back when the test ends: the tests of a
// shard share one process, and so one environment.
#include <cstdlib>
#include <optional>
#include <string>

namespace qorsdk::test {

/// Keeps the value `name` has now (or that it is unset) and restores it when it goes.
class ScopedEnv {
public:
    explicit ScopedEnv(const char* name) : name_(name) {
        if (const char* v = std::getenv(name)) old_ = v;
    }
    ~ScopedEnv() {
        if (old_) ::setenv(name_, old_->c_str(), 1);
        else ::unsetenv(name_);
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

    void set(const std::string& value) { ::setenv(name_, value.c_str(), 1); }
    void unset() { ::unsetenv(name_); }

private:
    const char* name_;
    std::optional<std::string> old_;
};

}  // namespace qorsdk::test
