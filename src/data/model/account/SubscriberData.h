#pragma once
#include <cstdint>
#include <string>

#include "qorsdk/json/Record.h"

namespace qorsdk {

/// A subscriber: the current one or a subsidiary of a universal account.
struct SubscriberData {
    std::int32_t id = 0;
    std::string name{};
    std::string description{};
    bool isCurrent = false;  // the subscriber the session works for
    QORSDK_RECORD(SubscriberData)
};

}  // namespace qorsdk
