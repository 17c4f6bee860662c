#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/model/siteaudit/CommentAttachmentData.h"
#include "qorsdk/json/Record.h"

namespace qorsdk {

/// A comment on a check item.
struct CheckItemCommentData {
    std::int32_t id = 0;  // the key in the offline store
    std::string auditCheckItemId{};
    std::optional<std::int32_t> serverId{};  // absent until the comment exists there
    std::optional<std::string> description{};
    bool persistent = false;
    /// Absent (not empty) when the comment was read without its attachments.
    std::optional<std::vector<CommentAttachmentData>> commentAttachments{};
    std::string date{};
    std::string userName{};
    QORSDK_RECORD(CheckItemCommentData)
};

}  // namespace qorsdk
