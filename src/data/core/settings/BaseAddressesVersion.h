#pragma once
// A process-wide count of changes to the stored base addresses: what is built from them (the
// authorization list of the header plug-in) is built again only when the count has moved.
#include <cstdint>

namespace qorsdk {

/// Moves on whenever a base address is stored, and whenever URL settings over a settings store
/// are made (the store may hold other addresses than the one before).
std::uint64_t baseAddressesVersion() noexcept;

}  // namespace qorsdk
