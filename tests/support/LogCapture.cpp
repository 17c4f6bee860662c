/*
 * Keeps log lines in a sink shared with the logger, behind a mutex so that one thread can log
 * while another reads.
 */
#include "LogCapture.h"

namespace qorsdk::test {

class LogCapture::Sink final : public LogSink {
public:
    void log(LogLevel level, std::string_view tag, std::string_view message) override {
        std::lock_guard lock(mutex);
        // Copies both views, as their text need not outlive the call.
        lines.push_back({level, std::string(tag), std::string(message)});
    }
    mutable std::mutex mutex;
    std::vector<LogLine> lines;
};

LogCapture::LogCapture() : sink_(std::make_shared<Sink>()) { Log::install(sink_); }
LogCapture::~LogCapture() { Log::uninstall(); }

std::vector<LogLine> LogCapture::lines() const {
    std::lock_guard lock(sink_->mutex);
    // Returns a copy made under the lock, so callers iterate without holding it.
    return sink_->lines;
}

bool LogCapture::contains(const std::string& fragment) const {
    for (const auto& l : lines())
        if (l.message.find(fragment) != std::string::npos) return true;
    return false;
}

}  // namespace qorsdk::test
