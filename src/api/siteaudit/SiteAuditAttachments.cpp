// The attachment models whose equality, hash or text form is their own: the file handed in
// (compared without its addresses, shown without its bytes), the downloaded body and the
// outcome of a comment upload.
#include "data/model/siteaudit/FileBytes.h"
#include "qorsdk/api/siteaudit/AttachmentBody.h"
#include "qorsdk/api/siteaudit/AuditAttachment.h"
#include "qorsdk/api/siteaudit/UploadCommentInfo.h"
#include "qorsdk/core/ValueTraits.h"

namespace qorsdk {

std::int32_t AuditAttachment::hashCode() const noexcept {
    std::int32_t h = hashText(fileName);
    h = hashStep(h, hashText(filePath));
    h = hashStep(h, hashText(mimeType));
    return hashStep(h, detail::fileBytesHash(fileData));
}

std::string AuditAttachment::toString() const {
    return "mimeType: " + mimeType + "\nfileName: " + fileName + "\nfilePath: " + filePath + "\nurl: " + url +
           "\nurlResized: " + urlResized;
}

std::int32_t AttachmentBody::hashCode() const noexcept {
    return hashStep(hashStep(attachmentServerId, hashText(fileName)), detail::fileBytesHash(fileData));
}

std::string AttachmentBody::toString() const {
    return "AttachmentBody(attachmentServerId=" + std::to_string(attachmentServerId) + ", fileName=" + fileName +
           ", fileData=" + detail::fileBytesText(fileData) + ")";
}

std::int32_t UploadCommentInfo::hashCode() const noexcept { return hashStep(commentId, hashOf(uploadedAttachments)); }

std::string UploadCommentInfo::toString() const {
    std::string list = "[\n";
    for (const AuditAttachment& attachment : uploadedAttachments) list += "{\n" + attachment.toString() + "\n}";
    list += "\n]";
    return "commentId: " + std::to_string(commentId) + "\nattachments: " + list;
}

}  // namespace qorsdk
