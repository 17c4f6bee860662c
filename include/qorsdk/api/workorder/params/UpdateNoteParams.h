#pragma once
#include <cstdint>
#include <string>

#include "qorsdk/json/Record.h"

namespace qorsdk {

/// A change to the text and the e-mail addresses of an existing note. Every field is sent as
/// given.
struct UpdateNoteParams {
    std::int32_t workOrderId = 0;
    std::int32_t noteId = 0;
    std::string mailTo{};  // the note's addresses, as one text
    std::string noteContent{};
    std::string originalNoteContent{};  // the note's text before the change
    QORSDK_RECORD(UpdateNoteParams)
};

}  // namespace qorsdk
