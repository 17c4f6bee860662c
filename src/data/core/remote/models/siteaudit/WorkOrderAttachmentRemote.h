#pragma once
// The answer to the upload of one work-order attachment: the files the service stored.
#include <optional>
#include <string>
#include <vector>

#include "qorsdk/json/Record.h"

namespace qorsdk::remote {

struct WorkOrderAttachmentRemote {
    /// One stored file; every key may be absent.
    struct AttachmentResponse {
        std::optional<std::string> id{};
        std::optional<std::string> name{};
        std::optional<std::string> path{};
        std::optional<std::string> description{};
        std::optional<std::string> url{};
        QORSDK_RECORD(AttachmentResponse)
    };

    std::vector<AttachmentResponse> attachmentList{};  // "Attachments", required
    std::optional<std::string> warning{};
    QORSDK_RECORD(WorkOrderAttachmentRemote)
};

}  // namespace qorsdk::remote
