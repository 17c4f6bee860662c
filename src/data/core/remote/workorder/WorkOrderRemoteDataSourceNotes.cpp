// The note operations of the work-order remote data source.
#include "data/core/remote/RemoteCall.h"
#include "data/core/remote/models/notes/NoteListRemote.h"
#include "data/core/remote/models/notes/NoteRecipientListRemote.h"
#include "data/core/remote/models/notes/PostNoteRemoteParams.h"
#include "data/core/remote/models/notes/UpdateNoteRemoteParams.h"
#include "data/core/remote/workorder/WorkOrderRemoteDataSourceImpl.h"

namespace qorsdk {

using http::HttpMethod;

namespace {

// Keeps the order of the answer and gives one record for each item, so an empty answer becomes an
// empty vector. getNotes and getLastNote both end here, although they read different list types.
std::vector<notes::NoteData> mapNotes(const std::vector<remote::notes::NoteRemote>& items,
                                      const WorkOrderNotesRemoteMapper& mapper) {
    std::vector<notes::NoteData> out;
    // The final size is known, so one allocation is enough and the records are not moved while the
    // vector grows.
    out.reserve(items.size());
    for (const auto& item : items) out.push_back(mapper.map(item));
    return out;
}

// Fields missing from the answer get a fallback here, so the caller never handles optionals. The
// price is that a missing id and an id of 0 look the same afterwards.
NoteRecipientData mapRecipient(const remote::notes::NoteRecipientRemote& remote) {
    return NoteRecipientData{
        .id = remote.id.value_or(0),
        .userName = remote.userName.value_or(""),
        .email = remote.email.value_or(""),
        .recipientType = remote.recipientType.value_or(""),
    };
}

}  // namespace

// The mapping starts only after the whole answer has been received; a failure thrown while waiting
// leaves the coroutine before any record is made.
Task<std::vector<notes::NoteData>> WorkOrderRemoteDataSourceImpl::getNotes(std::int32_t workOrderId,
                                                                           std::optional<bool> pinned) {
    // For work order 42 the path after the base address is /42/notes.
    RemoteRequest request{.method = HttpMethod::Get,
                          .url = urlProvider_->provideWorkOrdersV1() + "/" + std::to_string(workOrderId) + "/notes"};
    // Tests whether the flag is present, not whether it is true. With false the query carries
    // Pinned=false, and only without a value is the parameter left out.
    if (pinned) request.query.emplace_back("Pinned", *pinned ? "true" : "false");
    const auto answer =
        co_await receiveMapped<remote::notes::NoteListRemote>(client_, httpExceptionMapper_, std::move(request));
    co_return mapNotes(answer.items, *workOrderNotesRemoteMapper_);
}

// Both ids travel in the path and there is no body: work order 42 and note 7 give /42/notes/7/pin.
// Nothing is read from the answer, so the caller learns of success by the task finishing without
// an exception.
Task<void> WorkOrderRemoteDataSourceImpl::pinNote(std::int32_t workOrderId, std::int32_t noteId) {
    RemoteRequest request{.method = HttpMethod::Post,
                          .url = urlProvider_->provideWorkOrdersV1() + "/" + std::to_string(workOrderId) + "/notes/" +
                                 std::to_string(noteId) + "/pin",
                          .json = true};
    co_await sendMapped(client_, httpExceptionMapper_, std::move(request));
}

// The counterpart of pinNote, with the same address but for the last part. Keep the two in step
// when the path changes.
Task<void> WorkOrderRemoteDataSourceImpl::unPinNote(std::int32_t workOrderId, std::int32_t noteId) {
    RemoteRequest request{.method = HttpMethod::Post,
                          .url = urlProvider_->provideWorkOrdersV1() + "/" + std::to_string(workOrderId) + "/notes/" +
                                 std::to_string(noteId) + "/unpin",
                          .json = true};
    co_await sendMapped(client_, httpExceptionMapper_, std::move(request));
}

// A read sent as a POST: the ids go into the body, so a long list does not lengthen the address.
// An empty list is not treated specially and is sent like any other.
Task<std::vector<notes::NoteData>> WorkOrderRemoteDataSourceImpl::getLastNote(std::vector<std::int32_t> workOrderIds) {
    // The ids are moved into the body, so workOrderIds must not be used after this statement.
    RemoteRequest request{.method = HttpMethod::Post,
                          .url = urlProvider_->provideWorkOrdersV1() + "/notes/last",
                          .json = true,
                          .body = http::jsonBody(remote::notes::LastNoteRemoteParams{.workOrderIds = std::move(workOrderIds)})};
    const auto answer =
        co_await receiveMapped<remote::notes::LastNoteListRemote>(client_, httpExceptionMapper_, std::move(request));
    co_return mapNotes(answer.items, *workOrderNotesRemoteMapper_);
}

// Asks which recipients a note of the given visibility can have on this work order; the records go
// through mapRecipient, so missing fields arrive as fallbacks.
Task<std::vector<NoteRecipientData>> WorkOrderRemoteDataSourceImpl::getNoteRecipients(std::int32_t workOrderId,
                                                                                      SdkNoteVisibility visibility) {
    // The visibility's value is turned into a std::string so that the query owns its text for as
    // long as the request lives.
    RemoteRequest request{.method = HttpMethod::Get,
                          .url = urlProvider_->provideWorkOrdersV1() + "/" + std::to_string(workOrderId) + "/notes/recipients",
                          .query = {{"noteVisibility", std::string(visibility.value())}}};
    const auto answer =
        co_await receiveMapped<remote::notes::NoteRecipientListRemote>(client_, httpExceptionMapper_, std::move(request));
    std::vector<NoteRecipientData> recipients;
    recipients.reserve(answer.items.size());
    for (const auto& item : answer.items) recipients.push_back(mapRecipient(item));
    co_return recipients;
}

// Unlike the pin calls, the address names neither the work order nor the note; both ids are in the
// body, and so they must be filled in correctly there.
Task<void> WorkOrderRemoteDataSourceImpl::updateNote(UpdateNoteParams params) {
    // The outer braces make the vector and the inner ones its single element, so the body is a
    // list holding one update. The texts are moved out of params, which must not be read for them
    // again. The original text is sent along with the new one.
    std::vector<remote::notes::UpdateNoteRemoteParams> body{{
        .workOrderId = params.workOrderId,
        .noteId = params.noteId,
        .mailedTo = {.value = std::move(params.mailTo)},
        .note = {.value = std::move(params.noteContent)},
        .originalNote = {.value = std::move(params.originalNoteContent)},
    }};
    RemoteRequest request{.method = HttpMethod::Patch,
                          .url = urlProvider_->provideWorkOrdersV1() + "/notes",
                          .json = true,
                          .body = http::jsonBody(body)};
    co_await sendMapped(client_, httpExceptionMapper_, std::move(request));
}

// Posts the note and returns only the id from the answer; a caller that wants the stored note has
// to read it with getNotes.
Task<std::int32_t> WorkOrderRemoteDataSourceImpl::postNote(PostNoteParams params) {
    // Moves the texts and attachment ids out of params. The work order id is not touched, which is
    // why the address below can still read it.
    const remote::notes::PostNoteRemoteParams body{
        .note = std::move(params.noteContent),
        .mailedTo = std::move(params.mailTo),
        .actionRequired = params.actionRequired,
        .attachmentsIds = std::move(params.attachmentsIds),
    };
    // The work order is named in the path and not in the body. The fixed responseVersion pair goes
    // with each post, and the answer to it is read below as PostNoteRemote.
    RemoteRequest request{.method = HttpMethod::Post,
                          .url = urlProvider_->provideWorkOrdersV1() + "/" + std::to_string(params.workOrderId) + "/notes/user",
                          .query = {{"responseVersion", "V2"}},
                          .json = true,
                          .body = http::jsonBody(body)};
    const auto answer =
        co_await receiveMapped<remote::notes::PostNoteRemote>(client_, httpExceptionMapper_, std::move(request));
    co_return answer.id;
}

}  // namespace qorsdk
