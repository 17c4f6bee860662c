#pragma once
#include <cstdint>
#include <string>

#include "qorsdk/json/Record.h"

namespace qorsdk {

/// An attachment of a statistic item's comment or work order.
struct StatisticItemAttachment {
    std::int32_t id = 0;  // its key in the offline store
    std::int32_t serverId = 0;
    std::string url{};       // where the server keeps the file
    std::string mimeType{};  // derived from fileName's suffix when the record is built
    std::string fileName{};
    QORSDK_RECORD(StatisticItemAttachment)
};

}  // namespace qorsdk
