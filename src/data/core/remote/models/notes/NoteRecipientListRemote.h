#pragma once
// The users to whom a note on one work order can be mailed.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "qorsdk/json/Record.h"

namespace qorsdk::remote::notes {

/// One recipient; every key is optional. `recipientType` is free text.
struct NoteRecipientRemote {
    std::optional<std::int32_t> id{};
    std::optional<std::string> userName{};
    std::optional<std::string> email{};
    std::optional<std::string> recipientType{};
    QORSDK_RECORD(NoteRecipientRemote)
};

/// The answer; "Items" is required and never null.
struct NoteRecipientListRemote {
    std::vector<NoteRecipientRemote> items{};
    QORSDK_RECORD(NoteRecipientListRemote)
};

}  // namespace qorsdk::remote::notes
