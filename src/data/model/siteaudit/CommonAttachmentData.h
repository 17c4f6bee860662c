#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace qorsdk {

/// A file to be uploaded, for a comment or for a prepared work order. Equality, hash and text
/// form take the file's bytes by content; the text form prints them as signed decimal values,
/// "[1, -1]".
struct CommonAttachmentData {
    std::int32_t id = 0;             // the stored work-order attachment it stands for; 0 for a new file
    std::string woAttachmentId{};    // that attachment's server id as decimal text; empty for a new file
    std::string fileName{};
    std::string filePath{};          // the local file
    std::string description{};
    std::string remoteName{};        // the name under which the server stores the file
    std::string mimeType{};
    std::vector<std::uint8_t> fileData{};  // empty for a stored work-order attachment
    bool isPosted = false;           // true for a stored work-order attachment
    std::string url{};
    std::string urlResized{};

    bool operator==(const CommonAttachmentData& other) const noexcept;
    std::int32_t hashCode() const noexcept;
    /// CommonAttachmentData(id=..., ..., fileData=[1, -1], ...)
    std::string toString() const;
};

}  // namespace qorsdk
