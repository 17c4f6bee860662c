#pragma once
#include <cstdint>
#include <string>

#include "qorsdk/json/Record.h"

namespace qorsdk {

/// A possible recipient of a note of a given visibility.
struct SdkNoteRecipient {
    std::int32_t id = 0;
    std::string userName{};
    std::string email{};
    std::string recipientType{};  // the kind of recipient, as the service names it
    QORSDK_RECORD(SdkNoteRecipient)
};

}  // namespace qorsdk
