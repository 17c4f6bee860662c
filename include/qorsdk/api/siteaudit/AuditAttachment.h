#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace qorsdk {

/// A file to be attached to a comment or a prepared work order, with its bytes. Two values
/// are equal when their name, path, MIME type and bytes are: `url` and `urlResized` take no
/// part in equality and hash.
struct AuditAttachment {
    std::string fileName{};
    std::string filePath{};  // on the device
    std::string mimeType{};
    std::vector<std::uint8_t> fileData{};
    std::string url{};         // the uploaded file; empty for a file the host hands in
    std::string urlResized{};  // its resized copy; empty for a file the host hands in

    bool operator==(const AuditAttachment& other) const noexcept {
        return fileName == other.fileName && filePath == other.filePath && mimeType == other.mimeType &&
               fileData == other.fileData;
    }
    /// 31-fold over fileName, filePath, mimeType and the bytes as signed values.
    std::int32_t hashCode() const noexcept;
    /// "mimeType: ...\nfileName: ...\nfilePath: ...\nurl: ...\nurlResized: ..." (no bytes).
    std::string toString() const;
};

}  // namespace qorsdk
