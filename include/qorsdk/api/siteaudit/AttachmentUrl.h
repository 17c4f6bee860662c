#pragma once
#include <cstdint>
#include <string>

#include "qorsdk/json/Record.h"

namespace qorsdk {

/// Where the server keeps one comment attachment.
struct AttachmentUrl {
    std::int32_t attachmentId = 0;
    std::string url{};         // the full-size file
    std::string urlResized{};  // the resized copy
    QORSDK_RECORD(AttachmentUrl)
};

}  // namespace qorsdk
