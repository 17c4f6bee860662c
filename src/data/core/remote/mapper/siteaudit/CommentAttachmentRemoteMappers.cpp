// The mappers of comment files as the service lists them: upload answers, links and the files
// of a statistic item's comments.
#include "data/core/remote/mapper/siteaudit/AuditAttachmentRemoteMapper.h"
#include "data/core/remote/mapper/siteaudit/RemoteLists.h"
#include "data/core/remote/mapper/siteaudit/StatisticItemRemoteMapper.h"

namespace qorsdk {

using detail::mapEach;

// The one place where a stored file becomes a record, used for upload answers and for the files of
// comments. The callers differ only in the comment id and the fallback type they pass.
CommentAttachmentData commentAttachmentData(const remote::CommentAttachmentRemote& remote, std::int32_t commentId,
                                            const std::string& fallbackMimeType) {
    // value_or alone would let an empty content type win over the fallback. With the test, "" and
    // a fallback of "image/png" give "image/png". It also makes the dereference below valid.
    const bool hasContentType = remote.contentType && !remote.contentType->empty();
    return {
        .id = remote.id,
        .commentId = commentId,
        .serverId = remote.id,
        .fileName = remote.fileName.value_or(""),
        .filePath = "",
        .remoteName = remote.remoteName.value_or(""),
        .mimeType = hasContentType ? *remote.contentType : fallbackMimeType,
        .url = remote.url.value_or(""),
        .urlResized = remote.urlResized.value_or(""),
    };
}

std::vector<CommentAttachmentData> AuditAttachmentRemoteMapper::map(const std::vector<remote::CommentAttachmentRemote>& remote,
                                                                    const std::string& uploadedMimeType) const {
    // The one uploaded type serves as fallback for the whole answer: with "image/jpeg" uploaded, a
    // file listed as "image/png" keeps that, and one without a type becomes "image/jpeg".
    return mapEach(remote, [&](const auto& file) { return commentAttachmentData(file, 0, uploadedMimeType); });
}

std::vector<AttachmentUrlData> AuditAttachmentRemoteMapper::map(const std::vector<remote::AttachmentUrlRemote>& remote) const {
    // All three values are copied as they come; no default is put in for any of them.
    return mapEach(remote, [](const remote::AttachmentUrlRemote& link) {
        return AttachmentUrlData{.id = link.id, .url = link.url, .urlResized = link.urlResized};
    });
}

StatisticItemData StatisticItemRemoteMapper::map(const remote::StatisticItemRemote& remote) const {
    const auto workOrder = [](const remote::StatisticItemRemote::WorkOrder& item) {
        return StatisticItemData::WorkOrder{
            .id = item.id,
            .problemCode = item.problemCode.value_or(""),
            .priority = item.priority.value_or(""),
            .scheduledDate = item.scheduledDate.value_or(""),
            .description = item.description.value_or(""),
        };
    };
    // Runs once per comment and hands its id down to the inner lambda, which stamps it on each
    // file, so that a file record can be traced back to its comment without the surrounding list.
    const auto comment = [](const remote::StatisticItemRemote::AuditCheckItemComment& item) {
        // No upload type is known here, so a file without a content type of its own ends up with
        // an empty mimeType.
        const std::string noMimeType;
        return StatisticItemData::Comment{
            .id = item.id,
            .attachments = mapEach(item.commentAttachments,
                                   [&](const auto& file) { return commentAttachmentData(file, item.id, noMimeType); }),
            .date = item.date.value_or(""),
            .description = item.description.value_or(""),
            .persistent = item.persistent.value_or(false),
            .userName = item.userName.value_or(""),
        };
    };
    // No quantity is (no unit, 0); a quantity without unit has the empty unit.
    std::pair<std::string, std::int32_t> quantity{"", 0};
    // Only the unit can be missing inside a quantity; the value is taken directly. A value of 3
    // without unit gives ("", 3), while a value of 0 without unit gives the same pair as no
    // quantity at all.
    if (remote.quantity) quantity = {remote.quantity->unit.value_or(""), remote.quantity->value};
    return {
        .id = remote.id,
        .workOrders = mapEach(remote.workOrders, workOrder),
        .comments = mapEach(remote.comments, comment),
        .quantity = std::move(quantity),
    };
}

}  // namespace qorsdk
