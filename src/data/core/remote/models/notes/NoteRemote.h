#pragma once
// One note of a work order as the service sends it, with its pin information and attachments.
// The location notes have a record of the same simple name; this one lives in `notes`.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "qorsdk/json/Record.h"

namespace qorsdk::remote::notes {

/// Only "Id" is required; every other key reads as null when absent or null.
struct NoteRemote {
    /// Who pinned the note and when; "UserId" is required.
    struct NotePinnedInfo {
        std::int32_t userId = 0;
        std::optional<std::string> userName{};
        std::optional<std::string> date{};  // as the service sends it, not parsed
        QORSDK_RECORD(NotePinnedInfo)
    };

    /// One file attached to the note; every key is optional. `visibility` is a text here.
    struct NoteAttachmentRemote {
        std::optional<std::int32_t> id{};
        std::optional<std::string> description{};
        std::optional<std::string> name{};
        std::optional<std::string> uri{};
        std::optional<std::string> visibility{};
        std::optional<std::string> dateTime{};
        QORSDK_RECORD(NoteAttachmentRemote)
    };

    std::int32_t id = 0;
    std::optional<std::string> documentId{};
    std::optional<std::int32_t> recordId{};
    std::optional<std::string> workOrderNumber{};
    std::optional<std::int32_t> number{};
    std::optional<bool> isPinned{};
    std::optional<std::string> content{};
    std::optional<std::string> createdDate{};
    std::optional<std::string> updatedDate{};
    std::optional<std::string> scheduledDate{};
    std::optional<std::string> followUpDate{};
    std::optional<bool> actionRequired{};
    std::optional<std::string> reschedReason{};
    std::optional<std::string> mailedTo{};
    std::optional<std::string> createdBy{};
    std::optional<std::string> updatedBy{};
    std::optional<std::int32_t> visibility{};
    std::optional<std::string> visibilityFormat{};  // the visibility by name ("VisibleToEveryone", ...)
    std::optional<std::int32_t> userId{};
    std::optional<std::int32_t> subscriberId{};
    std::optional<std::int32_t> providerId{};
    std::optional<std::string> groupId{};
    std::optional<std::string> type{};
    std::optional<std::int32_t> typeId{};
    std::optional<NotePinnedInfo> notePinnedInfo{};  // "PinnedInfo"
    std::optional<std::vector<std::int32_t>> attachmentIds{};
    std::optional<std::vector<NoteAttachmentRemote>> attachments{};
    std::optional<std::string> templateId{};
    QORSDK_RECORD(NoteRemote)
};

}  // namespace qorsdk::remote::notes
