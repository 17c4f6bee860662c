// Field tables of the statistic-item answer and of the comment-attachment answers.
#include "data/core/remote/models/siteaudit/StatisticItemRemote.h"

#include "data/core/remote/models/siteaudit/AttachmentUrlRemote.h"
#include "data/core/remote/models/siteaudit/CommentAttachmentRemote.h"

namespace qorsdk::remote {

namespace j = qorsdk::json;
// Holds the field tables for looking up a statistic item and for the attachment answers around
// comments. The item's table nests work orders, comments and a quantity, and each comment in turn
// nests `CommentAttachmentRemote`, which also has a table here. Identifiers are required
// throughout, while descriptive texts are mostly optional and read as null.
#define PACKAGE "com.velmora.qorsdk.data.core.remote.models.response.siteaudit."
#define O(member, key) j::nullableDefaultNull(&T::member, #member, key)

const j::RecordInfo& AttachmentUrlRemote::jsonRecord() {
    using T = AttachmentUrlRemote;
    // Both addresses are required here, unlike in `CommentAttachmentRemote`, where either may be
    // null.
    static const auto info = j::record<T>(PACKAGE "AttachmentUrlRemote",
        j::required(&T::id, "id", "Id"),
        j::required(&T::url, "url", "Url"),
        j::required(&T::urlResized, "urlResized", "UrlResized"));
    return info;
}

const j::RecordInfo& CommentAttachmentRemote::jsonRecord() {
    using T = CommentAttachmentRemote;
    // `url` and `urlResized` are read from "ContentUrl" and "ContentUrlResized", not from the
    // "Url" and "UrlResized" of `AttachmentUrlRemote`. These keys are optional, so a mix-up would
    // not be reported as a missing field.
    static const auto info = j::record<T>(PACKAGE "CommentAttachmentRemote",
        j::required(&T::id, "id", "Id"),
        O(fileName, "FileName"),
        O(remoteName, "RemoteName"),
        O(url, "ContentUrl"),
        O(urlResized, "ContentUrlResized"),
        O(contentType, "ContentType"));
    return info;
}

const j::RecordInfo& StatisticItemRemote::WorkOrder::jsonRecord() {
    using T = StatisticItemRemote::WorkOrder;
    static const auto info = j::record<T>(PACKAGE "StatisticItemRemote.WorkOrder",
        j::required(&T::id, "id", "Id"),
        O(problemCode, "ProblemCode"),
        O(priority, "Priority"),
        O(scheduledDate, "ScheduledDate"),
        O(description, "Description"));
    return info;
}

const j::RecordInfo& StatisticItemRemote::AuditCheckItemComment::jsonRecord() {
    using T = StatisticItemRemote::AuditCheckItemComment;
    // `commentAttachments` is stored under the shorter key "Attachments"; renaming the member
    // leaves the JSON key alone but changes the name registered beside it.
    static const auto info = j::record<T>(PACKAGE "StatisticItemRemote.AuditCheckItemComment",
        j::required(&T::id, "id", "Id"),
        O(commentAttachments, "Attachments"),
        O(date, "Date"),
        O(description, "Description"),
        O(persistent, "Persistent"),
        O(userName, "UserName"));
    return info;
}

const j::RecordInfo& StatisticItemRemote::Quantity::jsonRecord() {
    using T = StatisticItemRemote::Quantity;
    // A zero survives here: {"Value":0} is written with its key, whereas `QuantityRemote` omits a
    // value of 0. The two tables are therefore not interchangeable.
    static const auto info = j::record<T>(PACKAGE "StatisticItemRemote.Quantity",
        O(unit, "Unit"),
        j::required(&T::value, "value", "Value"));
    return info;
}

const j::RecordInfo& StatisticItemRemote::jsonRecord() {
    using T = StatisticItemRemote;
    // The item's own id comes from "CheckListItemId", while its work orders and comments use "Id".
    // {"CheckListItemId":12} alone is a complete answer with null lists and no quantity.
    static const auto info = j::record<T>(PACKAGE "StatisticItemRemote",
        j::required(&T::id, "id", "CheckListItemId"),
        O(workOrders, "Workorders"),
        O(comments, "Comments"),
        O(quantity, "Quantity"));
    return info;
}

#undef O
#undef PACKAGE

}  // namespace qorsdk::remote
