#pragma once
// The library's case-insensitive text equality: names matched between two answers (a category
// name, a priority title, a note visibility text) are compared with it.
#include <optional>
#include <string>
#include <string_view>

namespace qorsdk {

/// Whether two texts are equal when letter case is ignored. Two absent texts are equal, an
/// absent and a present one are not, and texts of different length (in UTF-16 code units) are
/// not. Otherwise the texts are compared unit by unit: two units match when they are equal,
/// when their upper-case forms are equal, or when the lower-case forms of those upper-case
/// forms are equal. Case is folded for every letter of the Basic Multilingual Plane with a
/// one-to-one case mapping, not only for ASCII; units of a surrogate pair match only
/// themselves. Invalid UTF-8 bytes count as U+FFFD.
bool equalsIgnoringCase(std::optional<std::string_view> a, std::optional<std::string_view> b) noexcept;

/// The UTF-16 code units of a text in lower case, each unit mapped on its own with the same
/// case mappings; for orderings by name that ignore letter case (compare the results).
std::u16string lowerCaseUtf16(std::string_view utf8);

}  // namespace qorsdk
