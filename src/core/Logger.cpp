/*
 * Keeps a process-wide list of log sinks and hands each message to them in list order. Changes
 * build a new list under a mutex and publish it whole, while a writer takes a snapshot under the
 * same mutex and logs after releasing it.
 */
#include "qorsdk/core/Logger.h"

#include <atomic>
#include <mutex>
#include <vector>

namespace qorsdk {

namespace {
using SinkList = std::vector<std::shared_ptr<LogSink>>;

std::mutex& sinkMutex() {
    static std::mutex m;
    return m;
}
// Replaced as a whole on every change, so a writer logs through a list no change can touch.
std::shared_ptr<const SinkList>& sinkList() {
    static std::shared_ptr<const SinkList> sinks = std::make_shared<const SinkList>();
    return sinks;
}
// Mirrors whether the list has a sink, so that write() can return without locking when there is
// none.
std::atomic<bool> enabled{false};

// The caller must hold sinkMutex(), because the shared list pointer is replaced by a plain
// assignment.
void replaceSinks(SinkList sinks) {
    enabled = !sinks.empty();
    sinkList() = std::make_shared<const SinkList>(std::move(sinks));
}
}  // namespace

// Drops all earlier sinks; a null sink leaves the list empty, which is how uninstall() works.
void Log::install(std::shared_ptr<LogSink> sink) {
    std::lock_guard lock(sinkMutex());
    SinkList sinks;
    if (sink) sinks.push_back(std::move(sink));
    replaceSinks(std::move(sinks));
}

void Log::addSink(std::shared_ptr<LogSink> sink) {
    if (!sink) return;
    std::lock_guard lock(sinkMutex());
    SinkList sinks = *sinkList();
    sinks.push_back(std::move(sink));
    replaceSinks(std::move(sinks));
}

void Log::uninstall() { install(nullptr); }

bool Log::isEnabled() { return enabled.load(std::memory_order_relaxed); }

void Log::write(LogLevel level, std::string_view tag, std::string_view message) {
    if (!isEnabled()) return;
    std::shared_ptr<const SinkList> sinks;
    {
        std::lock_guard lock(sinkMutex());
        sinks = sinkList();
    }
    // The mutex is free here, so a sink may call addSink() without deadlock.
    for (const auto& sink : *sinks) sink->log(level, tag, message);
}

}  // namespace qorsdk
