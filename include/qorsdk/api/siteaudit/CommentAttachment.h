#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "qorsdk/json/Record.h"

namespace qorsdk {

/// One attachment of a comment, as the offline store keeps it.
struct CommentAttachment {
    std::int32_t id = 0;                       // local id
    std::int32_t commentId = 0;                // local id of its comment
    std::optional<std::int32_t> serverId{};    // absent until the server has it
    std::string fileName{};
    std::string filePath{};    // on the device
    std::string remoteName{};  // the file's name on the server
    std::string mimeType{};
    std::string url{};         // the stored file
    std::string urlResized{};  // its resized copy
    QORSDK_RECORD(CommentAttachment)
};

}  // namespace qorsdk
