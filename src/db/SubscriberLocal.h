#pragma once
// A stored subscriber or subsidiary of a universal account.
#include <cstdint>
#include <string>

#include "db/RowRecord.h"

namespace qorsdk {

struct SubscriberLocal {
    std::int32_t id = 0;
    std::string name{};
    std::string description{};
    bool isCurrent = false;  // stored 1 for the current subscriber, 0 for every other
    QORSDK_ROW_RECORD(SubscriberLocal)
};

}  // namespace qorsdk
