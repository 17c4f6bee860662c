#pragma once
// Installs a log sink that keeps every line for the life of the object.
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "qorsdk/core/Logger.h"

namespace qorsdk::test {

struct LogLine {
    LogLevel level;
    std::string tag;
    std::string message;
};

class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    std::vector<LogLine> lines() const;
    bool contains(const std::string& fragment) const;

private:
    class Sink;
    std::shared_ptr<Sink> sink_;
};

}  // namespace qorsdk::test
