/*
 * Sends log messages to standard error through a coloured spdlog logger. Each sink registers a
 * logger of its own and removes it again when destroyed.
 */
#include "qorsdk/core/Logger.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

namespace qorsdk {

namespace {

class ConsoleLogSink final : public LogSink {
public:
    // spdlog refuses a name already registered, so the object's address makes it unique among live
    // sinks.
    ConsoleLogSink() : logger_(spdlog::stderr_color_mt("qorsdk-" + std::to_string(reinterpret_cast<std::uintptr_t>(this)))) {
        // Lets every level through; the logger's default would drop trace and debug.
        logger_->set_level(spdlog::level::trace);
        logger_->set_pattern("%H:%M:%S.%e %^%l%$ %v");
    }
    ~ConsoleLogSink() override { spdlog::drop(logger_->name()); }

    void log(LogLevel level, std::string_view tag, std::string_view message) override {
        // The message is passed as an argument, so braces in it are printed and not read as a
        // format.
        logger_->log(toSpd(level), "[{}] {}", tag, message);
    }

private:
    static spdlog::level::level_enum toSpd(LogLevel level) {
        switch (level) {
            case LogLevel::Verbose: return spdlog::level::trace;
            case LogLevel::Debug: return spdlog::level::debug;
            case LogLevel::Info: return spdlog::level::info;
            case LogLevel::Warning: return spdlog::level::warn;
            case LogLevel::Error: return spdlog::level::err;
            case LogLevel::Assert: return spdlog::level::critical;
        }
        return spdlog::level::info;
    }
    std::shared_ptr<spdlog::logger> logger_;
};

}  // namespace

std::shared_ptr<LogSink> makeConsoleLogSink() { return std::make_shared<ConsoleLogSink>(); }

}  // namespace qorsdk
