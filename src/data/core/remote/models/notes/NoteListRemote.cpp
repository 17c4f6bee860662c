// Field tables of the note page and the last notes.
#include "data/core/remote/models/notes/NoteListRemote.h"

namespace qorsdk::remote::notes {

namespace j = qorsdk::json;

// Builds the key tables of three records: a page of notes, the request for last notes and the
// answer to it. The macro is the name prefix they share and ends in a dot, so each use adds the
// bare record name. The request record sits under the same "response.notes." prefix as the
// answers.
#define QORSDK_PACKAGE "com.velmora.qorsdk.data.core.remote.models.response.notes."

const j::RecordInfo& NoteListRemote::jsonRecord() {
    using T = NoteListRemote;
    // The keys are "ItemsCount" and "PagesCount", unlike the "TotalPages" of the location and
    // district pages.
    static const auto info = j::record<T>(QORSDK_PACKAGE "NoteListRemote",
                                          j::required(&T::page, "page", "Page"),
                                          j::required(&T::pageSize, "pageSize", "PageSize"),
                                          j::required(&T::itemsCount, "itemsCount", "ItemsCount"),
                                          j::required(&T::pagesCount, "pagesCount", "PagesCount"),
                                          j::required(&T::items, "items", "Items"));
    return info;
}

const j::RecordInfo& LastNoteRemoteParams::jsonRecord() {
    using T = LastNoteRemoteParams;
    static const auto info = j::record<T>(QORSDK_PACKAGE "LastNoteRemoteParams",
                                          j::required(&T::workOrderIds, "workOrderIds", "WorkOrderIds"));
    return info;
}

const j::RecordInfo& LastNoteListRemote::jsonRecord() {
    using T = LastNoteListRemote;
    // The answer carries no paging fields, just the list.
    static const auto info = j::record<T>(QORSDK_PACKAGE "LastNoteListRemote", j::required(&T::items, "items", "Items"));
    return info;
}

#undef QORSDK_PACKAGE

}  // namespace qorsdk::remote::notes
