#pragma once
#include <cstdint>
#include <string>

#include "qorsdk/json/Record.h"

namespace qorsdk {

/// The outcome of creating an open audit on the server (a type of its own, not a PostAuditInfo).
struct PostCreatedAuditInfo {
    bool isSaved = false;
    std::string message{};  // the server's message
    std::int32_t checkListsCount = 0;
    std::int32_t areasCount = 0;
    std::int32_t workOrdersCount = 0;
    std::int32_t commentsCount = 0;
    std::int32_t auditId = 0;  // the server's id of the new audit
    QORSDK_RECORD(PostCreatedAuditInfo)
};

}  // namespace qorsdk
