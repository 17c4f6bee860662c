#pragma once
// The links of one stored attachment of a check-item comment; the service answers the lookup
// of a comment's attachments with a list of these.
#include <cstdint>
#include <string>

#include "qorsdk/json/Record.h"

namespace qorsdk::remote {

/// All three keys are required.
struct AttachmentUrlRemote {
    std::int32_t id = 0;
    std::string url{};
    std::string urlResized{};
    QORSDK_RECORD(AttachmentUrlRemote)
};

}  // namespace qorsdk::remote
