#pragma once
// A note of a location (not a work-order note: see notes::NoteData).
#include <cstdint>
#include <string>

#include "qorsdk/json/Record.h"

namespace qorsdk::locations {

struct NoteData {
    std::int32_t id = 0;
    std::int32_t headerId = 0;
    std::string value{};   // the note text
    std::string header{};  // its heading
    QORSDK_RECORD(NoteData)
};

}  // namespace qorsdk::locations
