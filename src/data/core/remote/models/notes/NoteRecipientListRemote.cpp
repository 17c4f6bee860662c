// Field tables of the note recipients.
#include "data/core/remote/models/notes/NoteRecipientListRemote.h"

namespace qorsdk::remote::notes {

namespace j = qorsdk::json;

// Builds the tables for one note recipient and for the list that holds them. A recipient has no
// required key, so an entry without even an id still reads, with its missing members null.
const j::RecordInfo& NoteRecipientRemote::jsonRecord() {
    using T = NoteRecipientRemote;
    static const auto info =
        j::record<T>("com.velmora.qorsdk.data.core.remote.models.response.notes.NoteRecipientRemote",
                     j::nullableDefaultNull(&T::id, "id", "Id"),
                     j::nullableDefaultNull(&T::userName, "userName", "UserName"),
                     j::nullableDefaultNull(&T::email, "email", "Email"),
                     j::nullableDefaultNull(&T::recipientType, "recipientType", "RecipientType"));
    return info;
}

const j::RecordInfo& NoteRecipientListRemote::jsonRecord() {
    using T = NoteRecipientListRemote;
    // The list is required here although the fields of its elements are optional, so an answer
    // without recipients needs an empty "Items" rather than a missing one.
    static const auto info =
        j::record<T>("com.velmora.qorsdk.data.core.remote.models.response.notes.NoteRecipientListRemote",
                     j::required(&T::items, "items", "Items"));
    return info;
}

}  // namespace qorsdk::remote::notes
