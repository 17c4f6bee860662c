#pragma once
#include <cstdint>
#include <string>

#include "qorsdk/json/Record.h"

namespace qorsdk {

/// A possible recipient of a work-order note.
struct NoteRecipientData {
    std::int32_t id = 0;
    std::string userName{};
    std::string email{};
    std::string recipientType{};
    QORSDK_RECORD(NoteRecipientData)
};

}  // namespace qorsdk
