// Comments on check items and their attachments. Attachments are merged by file name, and
// every merge touches only the rows of its own comment: a photo of the same name under another
// comment keeps its row and its upload state.
#include <algorithm>

#include "data/core/local/siteaudit/SiteAuditLocalDataSourceImpl.h"
#include "db/siteaudit/WorkOrderDetailQueries.h"

namespace qorsdk {

namespace {

// Adds one attachment row of `commentId` from a device file or a stored attachment, which
// both carry the stored texts under the same names; the row has no server id.
template <class A>
void insertCommentAttachmentRow(const CommentAttachmentQueries& attachments, std::int32_t commentId, const A& a,
                                bool isPosted) {
    attachments.insert(commentId, a.fileName, a.remoteName, a.filePath, a.mimeType, isPosted, std::nullopt, a.url,
                       a.urlResized);
}

template <class A>
bool hasFileName(const std::vector<A>& list, const std::string& fileName) {
    return std::any_of(list.begin(), list.end(), [&fileName](const A& a) { return a.fileName == fileName; });
}

// Inserts the comment row of `params` and returns its key, read on the same connection right
// after the insert (so inside the caller's transaction it is this row's).
std::int32_t insertComment(const CheckItemCommentQueries& comments, const CheckItemAddCommentLocalParams& params) {
    comments.insert(params.checkItemId, params.date, params.userName, params.commentText, params.isPersistent);
    return static_cast<std::int32_t>(comments.lastInsertRowId());
}

// The merge of uploaded attachments into the rows of the comment of `params`: with
// replace-all every attachment becomes a new row; otherwise each stored row, in read order, is
// updated by `updateMatched` from the first attachment of its file name, and the attachments
// whose name no stored row has become new rows. New rows take the `isPosted` of `params`.
template <class UpdateMatched>
void mergeUploadedAttachments(const CommentAttachmentQueries& attachments,
                              const CheckItemUpdateCommentLocalParams& params,
                              const std::vector<CommentAttachmentData>& incoming, UpdateMatched updateMatched) {
    if (!params.isReplaceAllAttachments) {
        const auto stored = attachments.getAttachmentsByCommentId(params.commentId).executeAsList();
        for (const CommentAttachmentLocal& row : stored) {
            const auto match = std::find_if(incoming.begin(), incoming.end(), [&row](const CommentAttachmentData& a) {
                return a.fileName == row.fileName;
            });
            if (match != incoming.end()) updateMatched(row, *match);
        }
        for (const CommentAttachmentData& a : incoming)
            if (!hasFileName(stored, a.fileName))
                insertCommentAttachmentRow(attachments, params.commentId, a, params.isPosted);
        return;
    }
    for (const CommentAttachmentData& a : incoming)
        insertCommentAttachmentRow(attachments, params.commentId, a, params.isPosted);
}

}  // namespace

Task<std::int32_t> SiteAuditLocalDataSourceImpl::saveComment(CheckItemAddCommentLocalParams params,
                                                             std::vector<CommonAttachmentData> attachments) {
    co_return comments_.transaction([&] {
        const std::int32_t commentId = insertComment(comments_, params);
        if (!attachments.empty())
            commentAttachments_.transaction([&] {
                for (const CommonAttachmentData& a : attachments)
                    insertCommentAttachmentRow(commentAttachments_, commentId, a, a.isPosted);
            });
        return commentId;
    });
}

Task<void> SiteAuditLocalDataSourceImpl::saveCommentWithUploadedAttachments(
    CheckItemAddCommentLocalParams params, std::vector<CommentAttachmentData> attachments) {
    comments_.transaction([&] {
        const std::int32_t commentId = insertComment(comments_, params);
        commentAttachments_.transaction([&] {
            for (const CommentAttachmentData& a : attachments)
                insertCommentAttachmentRow(commentAttachments_, commentId, a, true);
        });
    });
    co_return;
}

Task<void> SiteAuditLocalDataSourceImpl::saveCommentAttachments(std::int32_t commentId,
                                                                std::vector<CommonAttachmentData> attachments) {
    commentAttachments_.transaction([&] {
        for (const CommonAttachmentData& a : attachments)
            insertCommentAttachmentRow(commentAttachments_, commentId, a, a.isPosted);
    });
    co_return;
}

Task<void> SiteAuditLocalDataSourceImpl::updateComment(CheckItemUpdateCommentLocalParams params) {
    comments_.transaction([&] { comments_.update(params.commentText, params.isPersistent, params.commentId); });
    if (!params.commentAttachments) co_return;
    // The second step appends every given attachment; the caller deleted the rows it replaces.
    std::vector<CommonAttachmentData> attachments = std::move(*params.commentAttachments);
    co_await saveCommentAttachments(params.commentId, std::move(attachments));
}

Task<void> SiteAuditLocalDataSourceImpl::updateLocalComment(CheckItemUpdateCommentLocalParams params,
                                                            std::vector<CommonAttachmentData> attachments) {
    const std::int32_t commentId = params.commentId;
    comments_.transaction([&] {
        comments_.update(params.commentText, params.isPersistent, commentId);
        const auto stored = commentAttachments_.getAttachmentsByCommentId(commentId).executeAsList();
        for (const CommentAttachmentLocal& row : stored)
            if (!hasFileName(attachments, row.fileName))
                commentAttachments_.deleteByCommentIdAndFileName(commentId, row.fileName);
        for (const CommonAttachmentData& a : attachments) {
            if (!hasFileName(stored, a.fileName)) {
                insertCommentAttachmentRow(commentAttachments_, commentId, a, false);
            } else if (!a.isPosted) {
                // Kept but not on the service: upload it again.
                commentAttachments_.updateAttachmentByCommentIdAndFileName("", a.filePath, a.mimeType, false, a.url,
                                                                           a.urlResized, commentId, a.fileName);
            }
        }
    });
    co_return;
}

Task<void> SiteAuditLocalDataSourceImpl::updateLocalCommentAttachments(
    CheckItemUpdateCommentLocalParams params, std::vector<CommentAttachmentData> attachments) {
    commentAttachments_.transaction([&] {
        mergeUploadedAttachments(commentAttachments_, params, attachments,
                                 [this, &params](const CommentAttachmentLocal& row, const CommentAttachmentData& a) {
                                     commentAttachments_.updateAttachmentByCommentIdAndFileName(
                                         a.remoteName, a.filePath, a.mimeType, params.isPosted, a.url, a.urlResized,
                                         params.commentId, row.fileName);
                                 });
    });
    co_return;
}

Task<void> SiteAuditLocalDataSourceImpl::updateCommentWithUploadedAttachments(
    CheckItemUpdateCommentLocalParams params, std::vector<CommentAttachmentData> attachments) {
    comments_.transaction([&] {
        comments_.update(params.commentText, params.isPersistent, params.commentId);
        mergeUploadedAttachments(commentAttachments_, params, attachments,
                                 [this, &params](const CommentAttachmentLocal& row, const CommentAttachmentData& a) {
                                     commentAttachments_.updateRemoteNameByCommentId(a.remoteName, params.commentId,
                                                                                     row.fileName);
                                 });
    });
    co_return;
}

Task<void> SiteAuditLocalDataSourceImpl::deleteCommentAttachmentsByCommentId(std::int32_t commentId) {
    commentAttachments_.transaction([&] { commentAttachments_.deleteByCommentId(commentId); });
    co_return;
}

Task<void> SiteAuditLocalDataSourceImpl::deleteCommentAttachmentsByCommentId(std::int32_t commentId,
                                                                             std::vector<std::string> fileNames) {
    commentAttachments_.transaction([&] { commentAttachments_.deleteByCommentIdWithExceptions(commentId, fileNames); });
    co_return;
}

Task<void> SiteAuditLocalDataSourceImpl::deleteCommentAttachmentsById(std::int32_t id) {
    commentAttachments_.transaction([&] { commentAttachments_.deleteById(id); });
    co_return;
}

Task<void> SiteAuditLocalDataSourceImpl::deleteAttachment(std::int32_t id) {
    return deleteCommentAttachmentsById(id);
}

Task<void> SiteAuditLocalDataSourceImpl::deleteAllAttachmentsExceptIds(std::int32_t commentId,
                                                                       std::vector<std::int32_t> ids) {
    if (ids.empty()) {
        co_await deleteCommentAttachmentsByCommentId(commentId);
        co_return;
    }
    // Each delete is a transaction of its own: a failing one leaves the earlier deletes done.
    for (const CommentAttachmentLocal& row : commentAttachments_.getAttachmentsByCommentId(commentId).executeAsList())
        if (std::find(ids.begin(), ids.end(), row.id) == ids.end()) co_await deleteAttachment(row.id);
}

Task<void> SiteAuditLocalDataSourceImpl::deleteComment(std::int32_t commentId) {
    comments_.deleteById(commentId);
    co_return;
}

Task<void> SiteAuditLocalDataSourceImpl::deleteAttachmentForCommentByFileName(std::string fileName) {
    commentAttachments_.transaction([&] { commentAttachments_.deleteByFileName(fileName); });
    co_return;
}

Task<void> SiteAuditLocalDataSourceImpl::deleteAttachmentForWorkOrderTemplateByFileName(std::string fileName) {
    const WorkOrderAttachmentQueries& attachments = queries<WorkOrderAttachmentQueries>();
    attachments.transaction([&] { attachments.deleteByName(fileName); });
    co_return;
}

}  // namespace qorsdk
