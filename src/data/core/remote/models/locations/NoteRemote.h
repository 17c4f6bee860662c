#pragma once
// One note of a location as the service sends it, inside a location and in the notes list of a
// location. The work-order note of the same simple name lives in `remote::notes`.
#include <cstdint>
#include <optional>
#include <string>

#include "qorsdk/json/Record.h"

namespace qorsdk::remote::locations {

/// Only "Id" is required; the other keys read as null when absent or null.
struct NoteRemote {
    std::int32_t id = 0;
    std::optional<std::int32_t> headerId{};
    std::optional<std::string> value{};   // the note text
    std::optional<std::string> header{};  // the header's text
    QORSDK_RECORD(NoteRemote)
};

}  // namespace qorsdk::remote::locations
