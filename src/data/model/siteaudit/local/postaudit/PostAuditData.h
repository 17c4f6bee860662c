#pragma once
#include <string>

#include "qorsdk/json/Record.h"

namespace qorsdk {

/// The answer to posting a completed audit, updating a completed audit or updating an open audit.
struct PostAuditData {
    bool isSaved = false;
    std::string message{};
    QORSDK_RECORD(PostAuditData)
};

}  // namespace qorsdk
