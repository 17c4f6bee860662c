#pragma once
#include <cstdint>
#include <string>

#include "qorsdk/json/Record.h"

namespace qorsdk {

/// The server's answer to creating an open audit.
struct PostNewAuditData {
    bool isSaved = false;
    std::string message{};
    std::int32_t auditId = 0;  // the new audit's id on the server
    QORSDK_RECORD(PostNewAuditData)
};

}  // namespace qorsdk
