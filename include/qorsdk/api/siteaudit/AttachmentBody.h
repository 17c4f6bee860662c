#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace qorsdk {

/// The downloaded content of one comment attachment (full size or thumbnail). The bytes are
/// compared by content, hashed and printed as signed values.
struct AttachmentBody {
    std::int32_t attachmentServerId = 0;
    std::string fileName{};
    std::vector<std::uint8_t> fileData{};

    bool operator==(const AttachmentBody&) const noexcept = default;
    /// attachmentServerId × 961 + hash of fileName × 31 + content hash of the bytes.
    std::int32_t hashCode() const noexcept;
    /// "AttachmentBody(attachmentServerId=7, fileName=a.jpg, fileData=[1, 2, -1])"
    std::string toString() const;
};

}  // namespace qorsdk
