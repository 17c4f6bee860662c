#pragma once
// One attachment of a check-item comment: the answer to a comment file's upload (a list of
// these) and the attachments of a statistic item's comments.
#include <cstdint>
#include <optional>
#include <string>

#include "qorsdk/json/Record.h"

namespace qorsdk::remote {

/// "Id" is required; the five texts read as null when absent.
struct CommentAttachmentRemote {
    std::int32_t id = 0;
    std::optional<std::string> fileName{};
    std::optional<std::string> remoteName{};
    std::optional<std::string> url{};         // "ContentUrl"
    std::optional<std::string> urlResized{};  // "ContentUrlResized"
    std::optional<std::string> contentType{};
    QORSDK_RECORD(CommentAttachmentRemote)
};

}  // namespace qorsdk::remote
