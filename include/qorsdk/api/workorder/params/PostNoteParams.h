#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "qorsdk/json/Record.h"

namespace qorsdk {

/// A new note for a work order. Every field is sent as given: texts are neither checked nor
/// trimmed, and a null optional field is left out of the request.
struct PostNoteParams {
    std::int32_t workOrderId = 0;  // the work order that receives the note
    std::string noteContent{};
    std::optional<std::string> mailTo{};  // the addresses the note is to be sent to, as one text
    std::optional<bool> actionRequired{};
    std::optional<std::vector<std::int32_t>> attachmentsIds{};
    QORSDK_RECORD(PostNoteParams)
};

}  // namespace qorsdk
