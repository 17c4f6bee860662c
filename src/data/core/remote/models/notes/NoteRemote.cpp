// Field tables of the work-order note and its pin and attachment records.
#include "data/core/remote/models/notes/NoteRemote.h"

namespace qorsdk::remote::notes {

namespace j = qorsdk::json;

// Builds the key tables of a work-order note and of the two records nested in it, the pin
// information and the attachment. The note's table names members of both nested types, and each
// nested type supplies its own table through its own jsonRecord(). The two macros shorten the
// tables and are undefined again at the end of the file. This one is the name prefix with its
// closing dot, so a nested record is written as "NoteRemote.NotePinnedInfo" after it.
#define QORSDK_PACKAGE "com.velmora.qorsdk.data.core.remote.models.response.notes."
// Stringizes the member, so the name text in the table follows the C++ member while the JSON key
// is given separately. It relies on an alias T in the calling function, which is how the same
// macro serves three different records.
#define F(member, key) j::nullableDefaultNull(&T::member, #member, key)

const j::RecordInfo& NoteRemote::NotePinnedInfo::jsonRecord() {
    using T = NotePinnedInfo;
    // userId is required only within the pin object; the note's own pin member is nullable, so an
    // unpinned note can leave the whole object out.
    static const auto info = j::record<T>(QORSDK_PACKAGE "NoteRemote.NotePinnedInfo",
                                          j::required(&T::userId, "userId", "UserId"),
                                          F(userName, "UserName"),
                                          F(date, "Date"));
    return info;
}

const j::RecordInfo& NoteRemote::NoteAttachmentRemote::jsonRecord() {
    using T = NoteAttachmentRemote;
    // Here even the id goes through F, unlike in the note and its pin information.
    static const auto info = j::record<T>(QORSDK_PACKAGE "NoteRemote.NoteAttachmentRemote",
                                          F(id, "Id"),
                                          F(description, "Description"),
                                          F(name, "Name"),
                                          F(uri, "Uri"),
                                          F(visibility, "Visibility"),
                                          F(dateTime, "DateTime"));
    return info;
}

const j::RecordInfo& NoteRemote::jsonRecord() {
    using T = NoteRemote;
    // The member notePinnedInfo is the one whose key is not its own name capitalized: it reads
    // from "PinnedInfo". A new field needs both a member in the struct and an entry here.
    static const auto info = j::record<T>(QORSDK_PACKAGE "NoteRemote",
                                          j::required(&T::id, "id", "Id"),
                                          F(documentId, "DocumentId"),
                                          F(recordId, "RecordId"),
                                          F(workOrderNumber, "WorkOrderNumber"),
                                          F(number, "Number"),
                                          F(isPinned, "IsPinned"),
                                          F(content, "Content"),
                                          F(createdDate, "CreatedDate"),
                                          F(updatedDate, "UpdatedDate"),
                                          F(scheduledDate, "ScheduledDate"),
                                          F(followUpDate, "FollowUpDate"),
                                          F(actionRequired, "ActionRequired"),
                                          F(reschedReason, "ReschedReason"),
                                          F(mailedTo, "MailedTo"),
                                          F(createdBy, "CreatedBy"),
                                          F(updatedBy, "UpdatedBy"),
                                          F(visibility, "Visibility"),
                                          F(visibilityFormat, "VisibilityFormat"),
                                          F(userId, "UserId"),
                                          F(subscriberId, "SubscriberId"),
                                          F(providerId, "ProviderId"),
                                          F(groupId, "GroupId"),
                                          F(type, "Type"),
                                          F(typeId, "TypeId"),
                                          F(notePinnedInfo, "PinnedInfo"),
                                          F(attachmentIds, "AttachmentIds"),
                                          F(attachments, "Attachments"),
                                          F(templateId, "TemplateId"));
    return info;
}

#undef F
#undef QORSDK_PACKAGE

}  // namespace qorsdk::remote::notes
