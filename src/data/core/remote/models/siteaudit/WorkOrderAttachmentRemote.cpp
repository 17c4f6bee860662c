// Field tables of the attachment upload answer and of the attachment list.
#include "data/core/remote/models/siteaudit/WorkOrderAttachmentRemote.h"

#include "data/core/remote/models/siteaudit/WorkOrderAttachmentInfoRemote.h"

namespace qorsdk::remote {

namespace j = qorsdk::json;

// Defines the field tables for two separate answers about work-order attachments: the result of an
// upload and the list of existing attachments. Each answer is an envelope whose required list
// holds a nested record with its own table. The nested records differ in strictness: an uploaded
// file may lack every key, while a listed one must carry its id, name, time stamp and address.
// Every table is a function-local static, so the returned reference stays valid after the call.
const j::RecordInfo& WorkOrderAttachmentRemote::AttachmentResponse::jsonRecord() {
    using T = WorkOrderAttachmentRemote::AttachmentResponse;
    static const auto info = j::record<T>(
        "com.velmora.qorsdk.data.core.remote.models.response.siteaudit.WorkOrderAttachmentRemote.AttachmentResponse",
        j::nullableDefaultNull(&T::id, "id", "Id"),
        j::nullableDefaultNull(&T::name, "name", "Name"),
        j::nullableDefaultNull(&T::path, "path", "Path"),
        j::nullableDefaultNull(&T::description, "description", "Description"),
        j::nullableDefaultNull(&T::url, "url", "Url"));
    return info;
}

const j::RecordInfo& WorkOrderAttachmentRemote::jsonRecord() {
    using T = WorkOrderAttachmentRemote;
    // Only the list is required: {"Attachments":[]} reads as no stored files and a null warning,
    // while an answer without the key does not satisfy the table.
    static const auto info =
        j::record<T>("com.velmora.qorsdk.data.core.remote.models.response.siteaudit.WorkOrderAttachmentRemote",
                     j::required(&T::attachmentList, "attachmentList", "Attachments"),
                     j::nullableDefaultNull(&T::warning, "warning", "Warning"));
    return info;
}

const j::RecordInfo& WorkOrderAttachmentInfoRemote::AttachmentInfoResponse::jsonRecord() {
    using T = WorkOrderAttachmentInfoRemote::AttachmentInfoResponse;
    // The two adjacent literals form one serial name, so the dot ending the first must stay. The
    // id is an integer here but a text in the upload answer.
    static const auto info = j::record<T>(
        "com.velmora.qorsdk.data.core.remote.models.response.siteaudit.WorkOrderAttachmentInfoRemote."
        "AttachmentInfoResponse",
        j::required(&T::id, "id", "Id"),
        j::nullableDefaultNull(&T::description, "description", "Description"),
        j::required(&T::name, "name", "Name"),
        j::required(&T::timeStamp, "timeStamp", "TimeStamp"),
        j::required(&T::uri, "uri", "Uri"),
        j::nullableDefaultNull(&T::noteId, "noteId", "NoteId"),
        j::nullableDefaultNull(&T::visibility, "visibility", "Visibility"));
    return info;
}

const j::RecordInfo& WorkOrderAttachmentInfoRemote::jsonRecord() {
    using T = WorkOrderAttachmentInfoRemote;
    // The key is the lower-case "value" of OData collections, unlike the capitalised keys of the
    // entries inside it.
    static const auto info =
        j::record<T>("com.velmora.qorsdk.data.core.remote.models.response.siteaudit.WorkOrderAttachmentInfoRemote",
                     j::required(&T::attachments, "attachments", "value"));
    return info;
}

}  // namespace qorsdk::remote
