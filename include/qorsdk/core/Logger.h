#pragma once
// The library's logging facade: levels and tags, and the process-wide list of installed sinks.
// Nothing is logged while no sink is installed (the host turns logging on by installing one).
#include <memory>
#include <string>
#include <string_view>

namespace qorsdk {

enum class LogLevel { Verbose, Debug, Info, Warning, Error, Assert };

/// Receives every log line while installed; called on the thread that logs.
class LogSink {
public:
    virtual ~LogSink() = default;
    virtual void log(LogLevel level, std::string_view tag, std::string_view message) = 0;
};

/// The console sink that the entry object installs when logging is on.
std::shared_ptr<LogSink> makeConsoleLogSink();

class Log {
public:
    /// Makes `sink` the only installed sink (none when it is null).
    static void install(std::shared_ptr<LogSink> sink);
    /// Appends `sink` to the installed sinks; every later line reaches each of them, in the
    /// order they were added. A sink added twice receives every line twice.
    static void addSink(std::shared_ptr<LogSink> sink);
    /// Removes every installed sink.
    static void uninstall();
    static bool isEnabled();

    static void write(LogLevel level, std::string_view tag, std::string_view message);
    static void v(std::string_view tag, std::string_view message) { write(LogLevel::Verbose, tag, message); }
    static void d(std::string_view tag, std::string_view message) { write(LogLevel::Debug, tag, message); }
    static void i(std::string_view tag, std::string_view message) { write(LogLevel::Info, tag, message); }
    static void w(std::string_view tag, std::string_view message) { write(LogLevel::Warning, tag, message); }
    static void e(std::string_view tag, std::string_view message) { write(LogLevel::Error, tag, message); }
};

}  // namespace qorsdk
