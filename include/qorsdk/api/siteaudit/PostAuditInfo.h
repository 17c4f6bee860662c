#pragma once
#include <cstdint>
#include <string>

#include "qorsdk/json/Record.h"

namespace qorsdk {

/// The outcome of posting, completing or updating an audit.
struct PostAuditInfo {
    bool isSaved = false;
    std::string message{};  // the server's message
    std::int32_t checkListsCount = 0;
    std::int32_t areasCount = 0;
    std::int32_t workOrdersCount = 0;
    std::int32_t commentsCount = 0;
    QORSDK_RECORD(PostAuditInfo)
};

}  // namespace qorsdk
