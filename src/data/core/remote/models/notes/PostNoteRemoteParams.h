#pragma once
// A new note for a work order: the request body and the answer naming the new note.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "qorsdk/json/Record.h"

namespace qorsdk::remote::notes {

/// The request body. "Note" is required; the other three have no default, so they are
/// written whenever they are not null (an empty text, false and an empty list included).
struct PostNoteRemoteParams {
    std::string note{};
    std::optional<std::string> mailedTo{};
    std::optional<bool> actionRequired{};
    std::optional<std::vector<std::int32_t>> attachmentsIds{};  // "AttachmentsIds", plural
    QORSDK_RECORD(PostNoteRemoteParams)
};

/// The answer: the id of the new note.
struct PostNoteRemote {
    std::int32_t id = 0;
    QORSDK_RECORD(PostNoteRemote)
};

}  // namespace qorsdk::remote::notes
