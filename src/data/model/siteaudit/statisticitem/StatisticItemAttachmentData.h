#pragma once
#include <cstdint>
#include <string>

#include "qorsdk/json/Record.h"

namespace qorsdk {

/// An attachment of a work order or comment of an earlier result.
struct StatisticItemAttachmentData {
    std::int32_t id = 0;  // the key of the stored row
    std::int32_t serverId = 0;
    std::string url{};
    std::string fileName{};  // empty when the stored row has none
    QORSDK_RECORD(StatisticItemAttachmentData)
};

}  // namespace qorsdk
