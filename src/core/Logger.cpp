#include "qorsdk/core/Logger.h"

#include <atomic>
#include <mutex>

namespace qorsdk {

namespace {
std::mutex& sinkMutex() {
    static std::mutex m;
    return m;
}
std::shared_ptr<LogSink>& sinkSlot() {
    static std::shared_ptr<LogSink> sink;
    return sink;
}
std::atomic<bool> enabled{false};
}  // namespace

void Log::install(std::shared_ptr<LogSink> sink) {
    std::lock_guard lock(sinkMutex());
    enabled = sink != nullptr;
    sinkSlot() = std::move(sink);
}

void Log::uninstall() { install(nullptr); }

bool Log::isEnabled() { return enabled.load(std::memory_order_relaxed); }

void Log::write(LogLevel level, std::string_view tag, std::string_view message) {
    if (!isEnabled()) return;
    std::shared_ptr<LogSink> sink;
    {
        std::lock_guard lock(sinkMutex());
        sink = sinkSlot();
    }
    if (sink) sink->log(level, tag, message);
}

}  // namespace qorsdk
