#pragma once
// The service's answer to an audit posted as finished or created as an open audit.
#include <cstdint>
#include <optional>
#include <string>

#include "qorsdk/json/Record.h"

namespace qorsdk::remote {

/// "Saved" is required; the message and the audit id read as null when absent.
struct PostAuditRemote {
    bool isSaved = false;                // "Saved"
    std::optional<std::string> message{};  // "Sent"
    std::optional<std::int32_t> auditId{};
    QORSDK_RECORD(PostAuditRemote)
};

}  // namespace qorsdk::remote
