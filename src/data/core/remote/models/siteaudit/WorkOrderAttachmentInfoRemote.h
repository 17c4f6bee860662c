#pragma once
// The attachment list of one work order, an OData collection under the key "value".
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "qorsdk/json/Record.h"

namespace qorsdk::remote {

struct WorkOrderAttachmentInfoRemote {
    /// One attachment; `Id`, `Name`, `TimeStamp` and `Uri` are required.
    struct AttachmentInfoResponse {
        std::int32_t id = 0;
        std::optional<std::string> description{};
        std::string name{};
        std::string timeStamp{};
        std::string uri{};
        std::optional<std::string> noteId{};
        std::optional<std::string> visibility{};
        QORSDK_RECORD(AttachmentInfoResponse)
    };

    std::vector<AttachmentInfoResponse> attachments{};  // "value", required
    QORSDK_RECORD(WorkOrderAttachmentInfoRemote)
};

}  // namespace qorsdk::remote
