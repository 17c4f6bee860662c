/*
 * Cuts a text at its commas into separate pieces, in their order and without trimming them.
 */
#include "qorsdk/tools/Extensions.h"

#include <cctype>

namespace qorsdk {

std::vector<std::string> splitEmails(std::string_view text) {
    std::vector<std::string> pieces;
    // all_of is true for an empty range, so "" gives no pieces, just like "  ".
    const bool blank = std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
    if (blank) return pieces;
    std::size_t start = 0;
    for (;;) {
        const auto comma = text.find(',', start);
        if (comma == std::string_view::npos) {
            // The rest after the last comma is a piece even when empty: "a, b," gives "a", " b"
            // and "".
            pieces.emplace_back(text.substr(start));
            return pieces;
        }
        pieces.emplace_back(text.substr(start, comma - start));
        start = comma + 1;
    }
}

}  // namespace qorsdk
