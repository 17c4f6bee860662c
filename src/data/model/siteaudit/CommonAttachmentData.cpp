/*
 * Gives a file for upload its value behaviour: equality, hash and text form walk the same eleven
 * fields in declaration order, and the hash and text of the bytes come from the helpers in
 * FileBytes.h. A field added to the struct has to be added to all three by hand.
 */
#include "data/model/siteaudit/CommonAttachmentData.h"

#include "data/model/siteaudit/FileBytes.h"
#include "qorsdk/core/ValueTraits.h"

namespace qorsdk {

bool CommonAttachmentData::operator==(const CommonAttachmentData& other) const noexcept {
    return id == other.id && woAttachmentId == other.woAttachmentId && fileName == other.fileName &&
           filePath == other.filePath && description == other.description && remoteName == other.remoteName &&
           mimeType == other.mimeType && fileData == other.fileData && isPosted == other.isPosted &&
           url == other.url && urlResized == other.urlResized;
}

// Equal values must hash equal, so only fields that operator== compares may enter here.
std::int32_t CommonAttachmentData::hashCode() const noexcept {
    std::int32_t h = hashOf(id);
    h = hashStep(h, hashOf(woAttachmentId));
    h = hashStep(h, hashOf(fileName));
    h = hashStep(h, hashOf(filePath));
    h = hashStep(h, hashOf(description));
    h = hashStep(h, hashOf(remoteName));
    h = hashStep(h, hashOf(mimeType));
    // An empty fileData still contributes 1, the start value of fileBytesHash; a byte 255 enters
    // as -1.
    h = hashStep(h, detail::fileBytesHash(fileData));
    h = hashStep(h, hashOf(isPosted));
    h = hashStep(h, hashOf(url));
    h = hashStep(h, hashOf(urlResized));
    return h;
}

std::string CommonAttachmentData::toString() const {
    return "CommonAttachmentData(id=" + textOf(id) + ", woAttachmentId=" + woAttachmentId + ", fileName=" + fileName +
           ", filePath=" + filePath + ", description=" + description + ", remoteName=" + remoteName +
           ", mimeType=" + mimeType + ", fileData=" + detail::fileBytesText(fileData) + ", isPosted=" + textOf(isPosted) +
           ", url=" + url + ", urlResized=" + urlResized + ")";
}

}  // namespace qorsdk
