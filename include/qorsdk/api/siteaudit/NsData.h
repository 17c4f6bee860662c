#pragma once
// The host's data object: a read-only block of bytes that the host owns and hands to the
// library by reference, the way a mobile host hands over its platform's data object. The
// library relies on its length, its bytes, its equality, its hash and its description only.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace qorsdk {

/// A host may derive its own data object (a mapped file, a buffer of its own); `withBytes`
/// makes one that holds a copy of a byte vector. The library reads `bytes` only after it has
/// read `length`, and never more than `length` bytes.
class NsData {
public:
    virtual ~NsData() = default;

    /// The number of bytes.
    virtual std::size_t length() const noexcept = 0;
    /// The first of `length` bytes; may be null when `length` is 0.
    virtual const std::uint8_t* bytes() const noexcept = 0;

    /// A data object holding `bytes`.
    static std::shared_ptr<const NsData> withBytes(std::vector<std::uint8_t> bytes);

    /// True when both hold the same number of bytes and the same bytes.
    bool isEqual(const NsData& other) const noexcept;
    /// The length, then at most the first 80 bytes (as unsigned values), folded as h * 31 + v
    /// in wrapping 64-bit arithmetic from 0: data objects with equal bytes have equal hashes.
    std::uint64_t hash() const noexcept;
    /// "{length = 3, bytes = 0x010203}": the length and the bytes in lower-case hexadecimal;
    /// data of more than 24 bytes shows its first 16 and its last 8 with " ... " between them.
    std::string description() const;
};

}  // namespace qorsdk
