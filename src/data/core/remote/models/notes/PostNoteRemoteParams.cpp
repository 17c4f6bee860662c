// Field tables of the note posting.
#include "data/core/remote/models/notes/PostNoteRemoteParams.h"

namespace qorsdk::remote::notes {

namespace j = qorsdk::json;

// Builds the tables for posting a note: the request body and the answer with the new id. The
// optional fields use nullable rather than the nullableDefaultNull of the note records, because
// these have no default.
const j::RecordInfo& PostNoteRemoteParams::jsonRecord() {
    using T = PostNoteRemoteParams;
    static const auto info =
        j::record<T>("com.velmora.qorsdk.data.core.remote.models.response.notes.PostNoteRemoteParams",
                     j::required(&T::note, "note", "Note"),
                     j::nullable(&T::mailedTo, "mailedTo", "MailedTo"),
                     j::nullable(&T::actionRequired, "actionRequired", "ActionRequired"),
                     j::nullable(&T::attachmentsIds, "attachmentsIds", "AttachmentsIds"));
    return info;
}

const j::RecordInfo& PostNoteRemote::jsonRecord() {
    using T = PostNoteRemote;
    static const auto info =
        j::record<T>("com.velmora.qorsdk.data.core.remote.models.response.notes.PostNoteRemote",
                     j::required(&T::id, "id", "Id"));
    return info;
}

}  // namespace qorsdk::remote::notes
