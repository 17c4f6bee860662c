#pragma once
#include <cstdint>
#include <string>

#include "qorsdk/json/Record.h"

namespace qorsdk {

/// One subsidiary of a universal account. `toString()` is the text form; `description` is
/// the subsidiary's own description.
struct Subscriber {
    std::int32_t id = 0;
    std::string name{};
    std::string description{};
    bool isCurrent = false;  // the subsidiary the session was last switched to
    QORSDK_RECORD(Subscriber)
};

}  // namespace qorsdk
