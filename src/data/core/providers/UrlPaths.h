#pragma once
// Building service addresses from a stored base address and a fixed path.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qorsdk {

/// The base address followed directly by `path`. A base ending in "/" gives a doubled slash;
/// nothing is trimmed. An empty base gives the bare path. A base stored without validation
/// that does not parse as an absolute address without query or fragment is used unchanged.
std::string appendPath(std::string_view base, std::string_view path);

/// `text` percent-encoded for use as one path segment: everything outside the unreserved
/// characters is escaped, and the dot segments "." and ".." are escaped too.
std::string encodePathSegment(std::string_view text);

/// One query parameter: its name and its value as text.
using QueryParameter = std::pair<std::string, std::string>;

/// `url` with `parameters` added to its query in the given order, each name and value
/// percent-encoded (everything outside the unreserved characters, so "&", "=", "#", "+" and
/// blanks travel as part of the value). A query already in `url` is kept as it stands; a
/// fragment stays last. No parameters leave `url` unchanged.
std::string withQuery(std::string url, const std::vector<QueryParameter>& parameters);

/// base + "/locations" + "/" + the location id in decimal.
std::string pushNotifications(std::string_view base, std::int32_t locationId);
/// base + "/users/current/locations" + "/" + the location id in decimal.
std::string emailNotifications(std::string_view base, std::int32_t locationId);

}  // namespace qorsdk
