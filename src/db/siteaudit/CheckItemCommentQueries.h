#pragma once
// Statements of the table CheckItemCommentLocal. A write tells the selects of the tables it
// names: the comment table, and for a delete also the comment attachments.
#include <cstdint>
#include <optional>
#include <string>

#include "db/siteaudit/CheckItemCommentLocal.h"

namespace qorsdk {

class CheckItemCommentQueries : public SiteAuditTableQueries {
public:
#define QORSDK_CHECK_ITEM_COMMENT_SELECT(where) \
    QORSDK_SELECT_ROWS(QORSDK_CHECK_ITEM_COMMENT_COLUMNS, "CheckItemCommentLocal", where)
    static constexpr Statement kDeleteById{"DELETE FROM CheckItemCommentLocal WHERE id == ?",
                                           {"CheckItemCommentLocal", "CommentAttachmentLocal"}};
    static constexpr Statement kGetAll = QORSDK_CHECK_ITEM_COMMENT_SELECT("");
    static constexpr Statement kGetById = QORSDK_CHECK_ITEM_COMMENT_SELECT(" WHERE id == ?");
    static constexpr Statement kGetCommentsByCheckItemId =
        QORSDK_CHECK_ITEM_COMMENT_SELECT(" WHERE auditCheckItemId == ?");
#undef QORSDK_CHECK_ITEM_COMMENT_SELECT
    static constexpr Statement kInsert{
        "INSERT OR REPLACE INTO CheckItemCommentLocal(auditCheckItemId, date, userName, description, isPersistent)\n"
        "VALUES (?, ?, ?, ?, ?)",
        "CheckItemCommentLocal"};
    static constexpr Statement kInsertFromIssues{
        "INSERT OR REPLACE INTO CheckItemCommentLocal(serverId, auditCheckItemId, date, userName, description, "
        "isPersistent)\n"
        "VALUES (?, ?, ?, ?, ?, ?)",
        "CheckItemCommentLocal"};
    static constexpr Statement kUpdate{
        "UPDATE CheckItemCommentLocal\n"
        "SET description = ?, isPersistent = ?\n"
        "WHERE id == ?",
        "CheckItemCommentLocal"};

    using SiteAuditTableQueries::SiteAuditTableQueries;

    void deleteById(std::int32_t id) const { execute(kDeleteById, id); }
    /// Every comment of every audit.
    QORSDK_SITE_AUDIT_SELECT(CheckItemCommentLocal, getAll, "CheckItemComment:getAll", kGetAll, ())
    QORSDK_SITE_AUDIT_SELECT(CheckItemCommentLocal, getById, "CheckItemComment:getById", kGetById, (std::int32_t id),
                             id)
    QORSDK_SITE_AUDIT_SELECT(CheckItemCommentLocal, getCommentsByCheckItemId,
                             "CheckItemComment:getCommentsByCheckItemId", kGetCommentsByCheckItemId,
                             (const std::string& auditCheckItemId), auditCheckItemId)
    /// Adds a comment made on the device; the database gives it the next id.
    void insert(const std::string& auditCheckItemId, const std::string& date, const std::string& userName,
                const std::optional<std::string>& description, bool isPersistent) const {
        execute(kInsert, auditCheckItemId, date, userName, description, isPersistent);
    }
    /// Adds a comment that came with the audit's issues; the database gives it the next id.
    void insertFromIssues(std::optional<std::int32_t> serverId, const std::string& auditCheckItemId,
                          const std::string& date, const std::string& userName,
                          const std::optional<std::string>& description, bool isPersistent) const {
        execute(kInsertFromIssues, serverId, auditCheckItemId, date, userName, description, isPersistent);
    }
    /// The row id of the last row inserted on the database's connection, into any table: read
    /// inside the transaction that inserted, it is that insert's id.
    std::int64_t lastInsertRowId() const { return driver().lastInsertRowId(); }
    void update(const std::optional<std::string>& description, bool isPersistent, std::int32_t id) const {
        execute(kUpdate, description, isPersistent, id);
    }
};

}  // namespace qorsdk
