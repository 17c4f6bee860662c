#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "qorsdk/api/siteaudit/AuditAttachment.h"

namespace qorsdk {

/// The outcome of saving a comment together with uploading its attachments.
struct UploadCommentInfo {
    std::int32_t commentId = 0;  // local id of the saved comment
    /// The attachments whose upload succeeded, each with its server addresses.
    std::vector<AuditAttachment> uploadedAttachments{};

    bool operator==(const UploadCommentInfo&) const noexcept = default;
    std::int32_t hashCode() const noexcept;
    /// "commentId: 5\nattachments: [\n{\n<attachment>\n}{\n<attachment>\n}\n]"
    std::string toString() const;
};

}  // namespace qorsdk
