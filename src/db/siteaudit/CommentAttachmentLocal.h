#pragma once
// A file attached to a check-item comment (table CommentAttachmentLocal); the database numbers
// it. Several rows may carry one file name.
#include <cstdint>
#include <optional>
#include <string>

#include "db/siteaudit/SiteAuditTableQueries.h"

#define QORSDK_COMMENT_ATTACHMENT_COLUMNS(X, SEP)                                                       \
    X(id) SEP() X(commentId) SEP() X(fileName) SEP() X(filePath) SEP() X(mimeType) SEP() X(remoteName) SEP() \
    X(isPosted) SEP() X(serverId) SEP() X(url) SEP() X(urlResized)

namespace qorsdk {

struct CommentAttachmentLocal {
    std::int32_t id = 0;
    std::int32_t commentId = 0;
    std::string fileName{};
    std::string filePath{};
    std::string mimeType{};
    std::string remoteName{};  // the file's name on the server
    bool isPosted = false;     // the caller recorded the file as uploaded
    std::optional<std::int32_t> serverId{};
    std::optional<std::string> url{};
    std::optional<std::string> urlResized{};
    QORSDK_ROW_RECORD(CommentAttachmentLocal)
    QORSDK_ROW_COLUMNS(QORSDK_COMMENT_ATTACHMENT_COLUMNS)
};

}  // namespace qorsdk
