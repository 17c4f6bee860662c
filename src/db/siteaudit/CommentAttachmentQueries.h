#pragma once
// Statements of the table CommentAttachmentLocal. Every write tells the selects of this table
// alone; the statements by file name alone reach the rows of that name under every comment.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "db/siteaudit/CommentAttachmentLocal.h"

namespace qorsdk {

class CommentAttachmentQueries : public SiteAuditTableQueries {
public:
#define QORSDK_COMMENT_ATTACHMENT_SELECT(where) \
    QORSDK_SELECT_ROWS(QORSDK_COMMENT_ATTACHMENT_COLUMNS, "CommentAttachmentLocal", where)
    static constexpr Statement kGetAll = QORSDK_COMMENT_ATTACHMENT_SELECT("");
    static constexpr Statement kGetById = QORSDK_COMMENT_ATTACHMENT_SELECT(" WHERE id == ?");
    static constexpr Statement kGetAttachmentsByCommentId = QORSDK_COMMENT_ATTACHMENT_SELECT(" WHERE commentId == ?");
    static constexpr Statement kGetUnpostedAttachmentsByCommentId =
        QORSDK_COMMENT_ATTACHMENT_SELECT(" WHERE commentId == ? AND isPosted == 0");
#undef QORSDK_COMMENT_ATTACHMENT_SELECT
    static constexpr Statement kInsert{
        "INSERT OR REPLACE INTO CommentAttachmentLocal(commentId, fileName, remoteName, filePath, mimeType, isPosted, "
        "serverId, url, urlResized)\n"
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
        "CommentAttachmentLocal"};
    static constexpr Statement kDeleteById{"DELETE FROM CommentAttachmentLocal WHERE id == ?", "CommentAttachmentLocal"};
    static constexpr Statement kDeleteByCommentId{"DELETE FROM CommentAttachmentLocal WHERE commentId == ?",
                                                  "CommentAttachmentLocal"};
    static constexpr ListStatement kDeleteByCommentIdWithExceptions{
        "DELETE FROM CommentAttachmentLocal WHERE commentId == ? AND fileName NOT IN ", "", "CommentAttachmentLocal"};
    static constexpr Statement kDeleteByFileName{"DELETE FROM CommentAttachmentLocal WHERE fileName == ?",
                                                 "CommentAttachmentLocal"};
    static constexpr Statement kUpdateRemoteName{
        "UPDATE CommentAttachmentLocal\n"
        "SET remoteName = ?\n"
        "WHERE fileName == ?",
        "CommentAttachmentLocal"};
// The rewrite of an attachment's upload state, for the rows that `where` picks.
#define QORSDK_COMMENT_ATTACHMENT_REWRITE(where)                                                          \
    Statement {                                                                                          \
        "UPDATE CommentAttachmentLocal\n"                                                                \
        "SET remoteName = ?,\n"                                                                          \
        "filePath = ?,\n"                                                                                \
        "mimeType = ?,\n"                                                                                \
        "isPosted = ?,\n"                                                                                \
        "url = ?,\n"                                                                                     \
        "urlResized = ?\n"                                                                               \
        "WHERE " where,                                                                                  \
            "CommentAttachmentLocal"                                                                     \
    }
    static constexpr Statement kUpdateAttachmentByFileName = QORSDK_COMMENT_ATTACHMENT_REWRITE("fileName == ?");
    // The same three writes kept to the rows of one comment.
    static constexpr Statement kDeleteByCommentIdAndFileName{
        "DELETE FROM CommentAttachmentLocal WHERE commentId == ? AND fileName == ?", "CommentAttachmentLocal"};
    static constexpr Statement kUpdateRemoteNameByCommentId{
        "UPDATE CommentAttachmentLocal\n"
        "SET remoteName = ?\n"
        "WHERE commentId == ? AND fileName == ?",
        "CommentAttachmentLocal"};
    static constexpr Statement kUpdateAttachmentByCommentIdAndFileName =
        QORSDK_COMMENT_ATTACHMENT_REWRITE("commentId == ? AND fileName == ?");
#undef QORSDK_COMMENT_ATTACHMENT_REWRITE

    using SiteAuditTableQueries::SiteAuditTableQueries;

    QORSDK_SITE_AUDIT_SELECT(CommentAttachmentLocal, getAll, "CommentAttachment:getAll", kGetAll, ())
    QORSDK_SITE_AUDIT_SELECT(CommentAttachmentLocal, getById, "CommentAttachment:getById", kGetById,
                             (std::int32_t id), id)
    QORSDK_SITE_AUDIT_SELECT(CommentAttachmentLocal, getAttachmentsByCommentId,
                             "CommentAttachment:getAttachmentsByCommentId", kGetAttachmentsByCommentId,
                             (std::int32_t commentId), commentId)
    /// The attachments of the comment whose `isPosted` is 0.
    QORSDK_SITE_AUDIT_SELECT(CommentAttachmentLocal, getUnpostedAttachmentsByCommentId,
                             "CommentAttachment:getUnpostedAttachmentsByCommentId",
                             kGetUnpostedAttachmentsByCommentId, (std::int32_t commentId), commentId)

    /// Adds a row; the database gives it the next id.
    void insert(std::int32_t commentId, const std::string& fileName, const std::string& remoteName,
                const std::string& filePath, const std::string& mimeType, bool isPosted,
                std::optional<std::int32_t> serverId, const std::optional<std::string>& url,
                const std::optional<std::string>& urlResized) const {
        execute(kInsert, commentId, fileName, remoteName, filePath, mimeType, isPosted, serverId, url, urlResized);
    }
    void deleteById(std::int32_t id) const { execute(kDeleteById, id); }
    void deleteByCommentId(std::int32_t commentId) const { execute(kDeleteByCommentId, commentId); }
    /// Deletes the attachments of the comment whose file name is none of `fileName` (all of
    /// them when it is empty). Each name is a bound parameter; more names than SQLite takes
    /// fail and delete nothing.
    void deleteByCommentIdWithExceptions(std::int32_t commentId, const std::vector<std::string>& fileName) const {
        driver().executeWithList(kDeleteByCommentIdWithExceptions, fileName, commentId);
    }
    /// Deletes every row of that file name, under any comment.
    void deleteByFileName(const std::string& fileName) const { execute(kDeleteByFileName, fileName); }
    /// Renames every row of that file name, under any comment.
    void updateRemoteName(const std::string& remoteName, const std::string& fileName) const {
        execute(kUpdateRemoteName, remoteName, fileName);
    }
    /// Rewrites every row of that file name, under any comment.
    void updateAttachmentByFileName(const std::string& remoteName, const std::string& filePath,
                                    const std::string& mimeType, bool isPosted, const std::optional<std::string>& url,
                                    const std::optional<std::string>& urlResized, const std::string& fileName) const {
        execute(kUpdateAttachmentByFileName, remoteName, filePath, mimeType, isPosted, url, urlResized, fileName);
    }
    /// Deletes the comment's rows of that file name; other comments' rows stay.
    void deleteByCommentIdAndFileName(std::int32_t commentId, const std::string& fileName) const {
        execute(kDeleteByCommentIdAndFileName, commentId, fileName);
    }
    /// Renames the comment's rows of that file name; other comments' rows stay.
    void updateRemoteNameByCommentId(const std::string& remoteName, std::int32_t commentId,
                                     const std::string& fileName) const {
        execute(kUpdateRemoteNameByCommentId, remoteName, commentId, fileName);
    }
    /// Rewrites the comment's rows of that file name; other comments' rows stay.
    void updateAttachmentByCommentIdAndFileName(const std::string& remoteName, const std::string& filePath,
                                                const std::string& mimeType, bool isPosted,
                                                const std::optional<std::string>& url,
                                                const std::optional<std::string>& urlResized, std::int32_t commentId,
                                                const std::string& fileName) const {
        execute(kUpdateAttachmentByCommentIdAndFileName, remoteName, filePath, mimeType, isPosted, url, urlResized,
                commentId, fileName);
    }
};

}  // namespace qorsdk
