#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "qorsdk/json/Record.h"

namespace qorsdk {

/// An attachment of a comment.
struct CommentAttachmentData {
    std::int32_t id = 0;  // the key in the offline store
    std::int32_t commentId = 0;
    std::optional<std::int32_t> serverId{};  // absent until uploaded
    std::string fileName{};
    std::string filePath{};    // the local file
    std::string remoteName{};  // the name under which the server stores the file
    std::string mimeType{};
    std::string url{};         // empty until the server has given one
    std::string urlResized{};  // empty until the server has given one
    QORSDK_RECORD(CommentAttachmentData)
};

}  // namespace qorsdk
