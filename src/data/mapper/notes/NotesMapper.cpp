/*
 * Builds the public work-order note in two steps: the attachments are converted one by one into a
 * local list, which is then moved into the note made from the remaining fields. The source record
 * is only read.
 */
#include "data/mapper/notes/NotesMapper.h"

namespace qorsdk {

SdkNote NotesMapper::map(const notes::NoteData& data) const {
    std::vector<SdkNote::SdkNoteAttachment> attachments;
    // One allocation is enough for the loop, since each source attachment adds exactly one entry.
    attachments.reserve(data.attachments.size());
    for (const notes::NoteData::NoteAttachmentData& a : data.attachments)
        attachments.push_back({.id = a.id,
                               .description = a.description,
                               .name = a.name,
                               .uri = a.uri,
                               .visibility = a.visibility,
                               .dateTime = a.dateTime});
    // The local list is given up here, so it must not be read after this statement; a note without
    // attachments gets an empty list.
    return SdkNote{.id = data.id,
                   .number = data.number,
                   .workOrderNumber = data.workOrderNumber,
                   .isPinned = data.isPinned,
                   .content = data.content,
                   .createdDate = data.createdDate,
                   .actionRequired = data.actionRequired,
                   .mailedTo = data.mailedTo,
                   .createdBy = data.createdBy,
                   .visibility = data.visibility,
                   .visibilityFormat = data.visibilityFormat,
                   .userId = data.userId,
                   .subscriberId = data.subscriberId,
                   .providerId = data.providerId,
                   .attachments = std::move(attachments)};
}

}  // namespace qorsdk
