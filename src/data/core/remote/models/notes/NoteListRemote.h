#pragma once
// Several notes at once: a page of one work order's notes, and the last note of each of
// several work orders with the request body that asks for them. Every key is required.
#include <cstdint>
#include <vector>

#include "data/core/remote/models/notes/NoteRemote.h"
#include "qorsdk/json/Record.h"

namespace qorsdk::remote::notes {

/// One page of a work order's notes; the numbers are not checked against each other.
struct NoteListRemote {
    std::int32_t page = 0;
    std::int32_t pageSize = 0;
    std::int32_t itemsCount = 0;
    std::int32_t pagesCount = 0;
    std::vector<NoteRemote> items{};
    QORSDK_RECORD(NoteListRemote)
};

/// The request body of the last notes: the ids of the work orders.
struct LastNoteRemoteParams {
    std::vector<std::int32_t> workOrderIds{};
    QORSDK_RECORD(LastNoteRemoteParams)
};

/// The answer with the last notes.
struct LastNoteListRemote {
    std::vector<NoteRemote> items{};
    QORSDK_RECORD(LastNoteListRemote)
};

}  // namespace qorsdk::remote::notes
