#pragma once
// The body of a location-note update, and the answer to it: the header text and the note text.
// Both keys are required, so both are always written, empty texts included.
#include <string>

#include "qorsdk/json/Record.h"

namespace qorsdk::remote {

struct NoteParamsRemote {
    std::string header{};
    std::string value{};
    QORSDK_RECORD(NoteParamsRemote)
};

}  // namespace qorsdk::remote
