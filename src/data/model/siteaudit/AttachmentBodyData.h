#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace qorsdk {

/// The content of a downloaded attachment (full size or thumbnail). The bytes are compared by
/// content, hashed and printed as signed values ("[1, -1]").
struct AttachmentBodyData {
    std::int32_t attachmentServerId = 0;
    std::string fileName{};
    std::vector<std::uint8_t> fileData{};

    bool operator==(const AttachmentBodyData&) const noexcept = default;
    std::int32_t hashCode() const noexcept;
    std::string toString() const;
};

}  // namespace qorsdk
