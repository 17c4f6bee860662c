#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "qorsdk/api/siteaudit/CommentAttachment.h"
#include "qorsdk/json/Record.h"

namespace qorsdk {

/// One comment on a check item, with its attachments.
struct CheckItemComment {
    std::int32_t id = 0;  // local id
    std::string auditCheckItemId{};
    std::optional<std::int32_t> serverId{};  // absent until the server has it
    std::optional<std::string> description{};
    bool persistent = false;  // as the server keeps it
    std::string date{};
    /// Absent is not the same as empty: absent when the comment was read without them.
    std::optional<std::vector<CommentAttachment>> commentAttachments{};
    std::string userName{};
    QORSDK_RECORD(CheckItemComment)
};

}  // namespace qorsdk
