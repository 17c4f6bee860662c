#pragma once
#include <cstdint>
#include <string>

#include "qorsdk/json/Record.h"

namespace qorsdk {

/// The links of one attachment of a comment, as the server lists them.
struct AttachmentUrlData {
    std::int32_t id = 0;  // the attachment's id on the server
    std::string url{};
    std::string urlResized{};
    QORSDK_RECORD(AttachmentUrlData)
};

}  // namespace qorsdk
