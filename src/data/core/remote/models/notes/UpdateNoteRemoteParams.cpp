// Field tables of the note update body.
#include "data/core/remote/models/notes/UpdateNoteRemoteParams.h"

namespace qorsdk::remote::notes {

namespace j = qorsdk::json;

// Builds the tables of a note change and of the three wrapper records it contains. Each wrapper
// has a single "Value" key, and the outer table refers to the wrappers as required members. The
// macro is the outer record's full name without a closing dot, so it stands alone for the outer
// record and the wrappers add ".MailedTo", ".Note" or ".OriginalNote".
#define QORSDK_PACKAGE "com.velmora.qorsdk.data.core.remote.models.response.notes.UpdateNoteRemoteParams"

const j::RecordInfo& UpdateNoteRemoteParams::MailedTo::jsonRecord() {
    using T = MailedTo;
    // The same shape as the two wrappers below, but under a record name of its own, since each is
    // a separate C++ type.
    static const auto info = j::record<T>(QORSDK_PACKAGE ".MailedTo", j::required(&T::value, "value", "Value"));
    return info;
}

const j::RecordInfo& UpdateNoteRemoteParams::Note::jsonRecord() {
    using T = Note;
    static const auto info = j::record<T>(QORSDK_PACKAGE ".Note", j::required(&T::value, "value", "Value"));
    return info;
}

const j::RecordInfo& UpdateNoteRemoteParams::OriginalNote::jsonRecord() {
    using T = OriginalNote;
    static const auto info = j::record<T>(QORSDK_PACKAGE ".OriginalNote", j::required(&T::value, "value", "Value"));
    return info;
}

const j::RecordInfo& UpdateNoteRemoteParams::jsonRecord() {
    using T = UpdateNoteRemoteParams;
    // With empty texts the wrappers still appear, as in "MailedTo": {"Value": ""}, because both
    // levels are required.
    static const auto info = j::record<T>(QORSDK_PACKAGE,
                                          j::required(&T::workOrderId, "workOrderId", "WorkOrderId"),
                                          j::required(&T::noteId, "noteId", "NoteId"),
                                          j::required(&T::mailedTo, "mailedTo", "MailedTo"),
                                          j::required(&T::note, "note", "Note"),
                                          j::required(&T::originalNote, "originalNote", "OriginalNote"));
    return info;
}

#undef QORSDK_PACKAGE

}  // namespace qorsdk::remote::notes
