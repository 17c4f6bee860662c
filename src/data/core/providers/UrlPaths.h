#pragma once
// Building service addresses from a stored base address and a fixed path.
#include <cstdint>
#include <string>
#include <string_view>

namespace qorsdk {

/// The base address followed directly by `path`. A base ending in "/" gives a doubled slash;
/// nothing is trimmed. An empty base gives the bare path. A base stored without validation
/// that does not parse as an absolute address without query or fragment is used unchanged.
std::string appendPath(std::string_view base, std::string_view path);

/// `text` percent-encoded for use as one path segment: everything outside the unreserved
/// characters is escaped, and the dot segments "." and ".." are escaped too.
std::string encodePathSegment(std::string_view text);

/// base + "/locations" + "/" + the location id in decimal.
std::string pushNotifications(std::string_view base, std::int32_t locationId);
/// base + "/users/current/locations" + "/" + the location id in decimal.
std::string emailNotifications(std::string_view base, std::int32_t locationId);

}  // namespace qorsdk
