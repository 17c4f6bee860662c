// Field tables of the work-order note with its attachments and of the note recipient.
#include "data/model/notes/NoteData.h"

#include "data/model/notes/NoteRecipientData.h"

namespace qorsdk {

namespace j = json;
// Uses whatever T the enclosing function aliases, so `using T` must come first there. F(id)
// becomes j::plain(&T::id, "id"): renaming a member therefore also changes its name in the table.
#define F(member) j::plain(&T::member, #member)
// Works by joining adjacent string literals, so the argument must be a literal, not a variable.
#define DATA(Name) "com.velmora.qorsdk.data.model.notes." Name

const j::RecordInfo& notes::NoteData::NoteAttachmentData::jsonRecord() {
    using T = notes::NoteData::NoteAttachmentData;
    // Built once, on the first call; later calls return a reference to the same object, which
    // lives until the program ends.
    static const auto info = j::record<T>(DATA("NoteData.NoteAttachmentData"),
        F(id),
        F(description),
        F(name),
        F(uri),
        F(visibility),
        F(dateTime));
    return info;
}

const j::RecordInfo& notes::NoteData::jsonRecord() {
    using T = notes::NoteData;
    static const auto info = j::record<T>(DATA("NoteData"),
        F(id),
        F(number),
        F(workOrderNumber),
        F(isPinned),
        F(content),
        F(createdDate),
        F(actionRequired),
        F(mailedTo),
        F(createdBy),
        F(visibility),
        F(visibilityFormat),
        F(userId),
        F(subscriberId),
        F(providerId),
        F(attachments));
    return info;
}

// The type sits in qorsdk, not in qorsdk::notes, yet its serial name takes the same prefix as the
// notes.
const j::RecordInfo& NoteRecipientData::jsonRecord() {
    using T = NoteRecipientData;
    static const auto info = j::record<T>(DATA("NoteRecipientData"),
        F(id),
        F(userName),
        F(email),
        F(recipientType));
    return info;
}

#undef DATA
#undef F

}  // namespace qorsdk
