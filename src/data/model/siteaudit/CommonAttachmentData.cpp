#include "data/model/siteaudit/CommonAttachmentData.h"

#include "qorsdk/core/ValueTraits.h"

namespace qorsdk {

namespace {

// The bytes as the signed 8-bit values they stand for.
std::vector<std::int8_t> signedBytes(const std::vector<std::uint8_t>& bytes) {
    return std::vector<std::int8_t>(bytes.begin(), bytes.end());
}

}  // namespace

bool CommonAttachmentData::operator==(const CommonAttachmentData& other) const noexcept {
    return id == other.id && woAttachmentId == other.woAttachmentId && fileName == other.fileName &&
           filePath == other.filePath && description == other.description && remoteName == other.remoteName &&
           mimeType == other.mimeType && fileData == other.fileData && isPosted == other.isPosted &&
           url == other.url && urlResized == other.urlResized;
}

std::int32_t CommonAttachmentData::hashCode() const noexcept {
    std::int32_t h = hashOf(id);
    h = hashStep(h, hashOf(woAttachmentId));
    h = hashStep(h, hashOf(fileName));
    h = hashStep(h, hashOf(filePath));
    h = hashStep(h, hashOf(description));
    h = hashStep(h, hashOf(remoteName));
    h = hashStep(h, hashOf(mimeType));
    std::int32_t content = 1;
    for (const std::uint8_t b : fileData) content = hashStep(content, static_cast<std::int8_t>(b));
    h = hashStep(h, content);
    h = hashStep(h, hashOf(isPosted));
    h = hashStep(h, hashOf(url));
    h = hashStep(h, hashOf(urlResized));
    return h;
}

std::string CommonAttachmentData::toString() const {
    return "CommonAttachmentData(id=" + textOf(id) + ", woAttachmentId=" + woAttachmentId + ", fileName=" + fileName +
           ", filePath=" + filePath + ", description=" + description + ", remoteName=" + remoteName +
           ", mimeType=" + mimeType + ", fileData=" + textOf(signedBytes(fileData)) + ", isPosted=" + textOf(isPosted) +
           ", url=" + url + ", urlResized=" + urlResized + ")";
}

}  // namespace qorsdk
