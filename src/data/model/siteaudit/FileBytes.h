#pragma once
// File bytes under the records' value rules: compared by content (std::vector's own equality),
// hashed and printed as the signed 8-bit values they stand for.
#include <cstdint>
#include <string>
#include <vector>

#include "qorsdk/core/ValueTraits.h"

namespace qorsdk::detail {

/// 31-fold over the bytes as signed values, starting at 1 (the hash of a list of them).
inline std::int32_t fileBytesHash(const std::vector<std::uint8_t>& bytes) noexcept {
    std::int32_t h = 1;
    for (const std::uint8_t b : bytes) h = hashStep(h, static_cast<std::int8_t>(b));
    return h;
}

/// The bytes as signed decimal values: "[1, 2, -1]".
inline std::string fileBytesText(const std::vector<std::uint8_t>& bytes) {
    std::string out = "[";
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (i > 0) out += ", ";
        out += std::to_string(static_cast<std::int8_t>(bytes[i]));
    }
    return out + "]";
}

}  // namespace qorsdk::detail
