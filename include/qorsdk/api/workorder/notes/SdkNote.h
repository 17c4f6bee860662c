#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "qorsdk/api/workorder/notes/SdkNoteVisibility.h"
#include "qorsdk/json/Record.h"

namespace qorsdk {

/// One note of a work order. Dates are the service's texts, unparsed.
///
/// Besides equality, hash and text form, both records have a JSON form of their own for the
/// host (the library never reads or writes it): the keys are the field names, in field order;
/// every key is required and always written, no value may be null, and `visibilityFormat` is
/// the entry's name ("NOT_VISIBLE"). Any `json::Json` reads and writes them by type, e.g.
/// `json::defaultJson().decode<SdkNote>(text)`; which unknown keys and unquoted texts are
/// accepted is up to that reader's settings.
struct SdkNote {
    /// A file attached to a note.
    struct SdkNoteAttachment {
        std::int32_t id = 0;
        std::string description{};
        std::string name{};        // the file's name
        std::string uri{};         // the file's address
        std::string visibility{};  // the service's text, not looked up
        std::string dateTime{};
        QORSDK_RECORD(SdkNoteAttachment)
    };

    std::int32_t id = 0;
    std::int32_t number = 0;
    std::string workOrderNumber{};
    bool isPinned = false;
    std::string content{};
    std::string createdDate{};
    bool actionRequired = false;
    std::string mailedTo{};  // the addresses the note was sent to, as one text
    std::string createdBy{};
    std::int32_t visibility = 0;  // the service's numeric code, independent of visibilityFormat
    SdkNoteVisibility visibilityFormat{};
    std::int32_t userId = 0;
    std::int32_t subscriberId = 0;
    std::int32_t providerId = 0;
    std::vector<SdkNoteAttachment> attachments{};
    QORSDK_RECORD(SdkNote)
};

}  // namespace qorsdk
