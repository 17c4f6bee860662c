#pragma once
// The change of a work-order note. The PATCH body is a JSON array holding one record; each
// text travels as an object {"Value": text} of its own kind. Every key is required.
#include <cstdint>
#include <string>

#include "qorsdk/json/Record.h"

namespace qorsdk::remote::notes {

struct UpdateNoteRemoteParams {
    /// The mailed-to text of the change.
    struct MailedTo {
        std::string value{};
        QORSDK_RECORD(MailedTo)
    };
    /// The note's new text.
    struct Note {
        std::string value{};
        QORSDK_RECORD(Note)
    };
    /// The note's text before the change.
    struct OriginalNote {
        std::string value{};
        QORSDK_RECORD(OriginalNote)
    };

    std::int32_t workOrderId = 0;
    std::int32_t noteId = 0;
    MailedTo mailedTo{};
    Note note{};
    OriginalNote originalNote{};
    QORSDK_RECORD(UpdateNoteRemoteParams)
};

}  // namespace qorsdk::remote::notes
