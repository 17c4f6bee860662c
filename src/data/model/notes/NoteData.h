#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "qorsdk/api/workorder/notes/SdkNoteVisibility.h"
#include "qorsdk/json/Record.h"

// A location's notes have a record of the same name in `qorsdk::locations`.
namespace qorsdk::notes {

/// One note of a work order.
struct NoteData {
    struct NoteAttachmentData {
        std::int32_t id = 0;
        std::string description{};
        std::string name{};  // the file's name
        std::string uri{};   // the file's address
        std::string visibility{};
        std::string dateTime{};
        QORSDK_RECORD(NoteAttachmentData)
    };

    std::int32_t id = 0;
    std::int32_t number = 0;  // the note's number within the work order
    std::string workOrderNumber{};
    bool isPinned = false;
    std::string content{};
    std::string createdDate{};
    bool actionRequired = false;
    std::string mailedTo{};  // the recipients the note was mailed to
    std::string createdBy{};
    std::int32_t visibility = 0;  // the service's visibility code
    SdkNoteVisibility visibilityFormat{};
    std::int32_t userId = 0;  // the author's user id
    std::int32_t subscriberId = 0;
    std::int32_t providerId = 0;
    std::vector<NoteAttachmentData> attachments{};
    QORSDK_RECORD(NoteData)
};

}  // namespace qorsdk::notes
