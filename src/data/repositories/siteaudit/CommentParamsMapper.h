#pragma once
// The store parameters of a check-item comment and its files: one rule per kind of change.
// Stateless; built without collaborators.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/core/local/siteaudit/SiteAuditLocalParams.h"
#include "data/model/siteaudit/CommonAttachmentData.h"

namespace qorsdk {

class CommentParamsMapper {
public:
    /// A new comment: the values as passed, dated `currentDate`.
    CheckItemAddCommentLocalParams mapToAddParams(std::string checkItemId, std::optional<std::string> commentText,
                                                  bool isPersistent, std::string currentDate,
                                                  std::string userName) const {
        return {std::move(checkItemId), std::move(commentText), isPersistent, std::move(currentDate),
                std::move(userName)};
    }

    /// A comment whose new files were sent here: `attachments` are appended to it as they are
    /// (each row keeps its own posted mark); nothing is replaced wholesale.
    CheckItemUpdateCommentLocalParams mapToUploadUpdateParams(std::int32_t commentId,
                                                              std::optional<std::string> commentText,
                                                              bool isPersistent,
                                                              std::vector<CommonAttachmentData> attachments) const {
        return {commentId, std::move(commentText), isPersistent, std::move(attachments), false, true};
    }

    /// A comment edited on the device only: its files are matched by name by the store, none
    /// is marked posted.
    CheckItemUpdateCommentLocalParams mapToLocalUpdateParams(std::int32_t commentId,
                                                             std::optional<std::string> commentText,
                                                             bool isPersistent) const {
        return {commentId, std::move(commentText), isPersistent, std::vector<CommonAttachmentData>(), false, false};
    }

    /// The files of a comment alone: its text and flag are not written.
    CheckItemUpdateCommentLocalParams mapToAttachmentsUpdateParams(std::int32_t commentId, bool isReplaceAllAttachments,
                                                                   bool isPosted) const {
        return {commentId, std::string(), false, std::vector<CommonAttachmentData>(), isReplaceAllAttachments,
                isPosted};
    }

    /// A comment with files the caller uploaded before: the new rows are posted.
    CheckItemUpdateCommentLocalParams mapToUploadedAttachmentsUpdateParams(std::int32_t commentId,
                                                                           std::optional<std::string> commentText,
                                                                           bool isPersistent,
                                                                           bool isReplaceAllAttachments) const {
        return {commentId, std::move(commentText), isPersistent, std::vector<CommonAttachmentData>(),
                isReplaceAllAttachments, true};
    }
};

}  // namespace qorsdk
