#pragma once
// Whose rows of the offline site-audit store are whose. The store keeps the audits of every
// account that signed in on the device; each audit row carries its user's id, and everything
// under it (areas, check lists, check items, comments with their attachments, work-order
// templates with theirs) hangs from it by foreign keys. A row is the signed-in user's when the
// audit it hangs from has the user id of the profile row, which exists only while somebody is
// signed in. That rule is written here once, as the joins from a row up to its audit and the
// profile; every statement below is built from it.
#include <cstdint>
#include <string>
#include <vector>

#include "db/TableQueries.h"

// The joins from a row of the named table up to the signed-in profile; a row without such a
// chain (another account's, or nobody signed in) yields nothing. Each step is a primary-key
// lookup.
#define QORSDK_OWNER_FROM_AUDIT "JOIN ProfileLocal ON ProfileLocal.id == AuditInfoLocal.userId"
#define QORSDK_OWNER_FROM_AREA                                                          \
    "JOIN AuditInfoLocal ON AuditInfoLocal.auditInfoId == AuditAreaLocal.auditInfoId\n" \
    QORSDK_OWNER_FROM_AUDIT
#define QORSDK_OWNER_FROM_CHECK_LIST                                                         \
    "JOIN AuditAreaLocal ON AuditAreaLocal.auditAreaId == AuditCheckListLocal.auditAreaId\n" \
    QORSDK_OWNER_FROM_AREA
#define QORSDK_OWNER_FROM_CHECK_ITEM                                                                        \
    "JOIN AuditCheckListLocal ON AuditCheckListLocal.checkListId == AuditCheckItemLocal.auditCheckListId\n" \
    QORSDK_OWNER_FROM_CHECK_LIST
#define QORSDK_OWNER_FROM_COMMENT                                                                             \
    "JOIN AuditCheckItemLocal ON AuditCheckItemLocal.checkItemId == CheckItemCommentLocal.auditCheckItemId\n" \
    QORSDK_OWNER_FROM_CHECK_ITEM
#define QORSDK_OWNER_FROM_COMMENT_ATTACHMENT                                                       \
    "JOIN CheckItemCommentLocal ON CheckItemCommentLocal.id == CommentAttachmentLocal.commentId\n" \
    QORSDK_OWNER_FROM_COMMENT
#define QORSDK_OWNER_FROM_WORK_ORDER_TEMPLATE                                                  \
    "JOIN AuditCheckItemLocal\n"                                                               \
    "ON AuditCheckItemLocal.checkItemId == SiteAuditWorkOrderTemplateLocal.auditCheckItemId\n" \
    QORSDK_OWNER_FROM_CHECK_ITEM
/// Whether the row of `table` that `where` picks is the signed-in user's: 1 or 0.
#define QORSDK_OWNER_EXISTS(table, joins, where) \
    "SELECT EXISTS (SELECT 1 FROM " table "\n" joins "\nWHERE " where ")"

namespace qorsdk {

class SiteAuditOwnerQueries : public TableQueries {
public:
    static constexpr TableSet kAuditPath{"AuditInfoLocal", "ProfileLocal"};
    static constexpr TableSet kAreaPath{"AuditAreaLocal", "AuditInfoLocal", "ProfileLocal"};
    static constexpr TableSet kCheckListPath{"AuditCheckListLocal", "AuditAreaLocal", "AuditInfoLocal",
                                             "ProfileLocal"};
    static constexpr TableSet kCheckItemPath{"AuditCheckItemLocal", "AuditCheckListLocal", "AuditAreaLocal",
                                             "AuditInfoLocal", "ProfileLocal"};
    static constexpr TableSet kCommentPath{"CheckItemCommentLocal", "AuditCheckItemLocal", "AuditCheckListLocal",
                                           "AuditAreaLocal",        "AuditInfoLocal",      "ProfileLocal"};

    static constexpr Statement kAudit{
        QORSDK_OWNER_EXISTS("AuditInfoLocal", QORSDK_OWNER_FROM_AUDIT, "AuditInfoLocal.auditInfoId == ?"),
        kAuditPath};
    static constexpr Statement kServerAudit{
        QORSDK_OWNER_EXISTS("AuditInfoLocal", QORSDK_OWNER_FROM_AUDIT, "AuditInfoLocal.serverId == ?"), kAuditPath};
    static constexpr Statement kArea{
        QORSDK_OWNER_EXISTS("AuditAreaLocal", QORSDK_OWNER_FROM_AREA, "AuditAreaLocal.auditAreaId == ?"), kAreaPath};
    static constexpr Statement kCheckList{QORSDK_OWNER_EXISTS("AuditCheckListLocal", QORSDK_OWNER_FROM_CHECK_LIST,
                                                              "AuditCheckListLocal.checkListId == ?"),
                                          kCheckListPath};
    static constexpr Statement kCheckItem{QORSDK_OWNER_EXISTS("AuditCheckItemLocal", QORSDK_OWNER_FROM_CHECK_ITEM,
                                                              "AuditCheckItemLocal.checkItemId == ?"),
                                          kCheckItemPath};
    static constexpr Statement kComment{
        QORSDK_OWNER_EXISTS("CheckItemCommentLocal", QORSDK_OWNER_FROM_COMMENT, "CheckItemCommentLocal.id == ?"),
        kCommentPath};
    static constexpr Statement kCommentAttachment{
        QORSDK_OWNER_EXISTS("CommentAttachmentLocal", QORSDK_OWNER_FROM_COMMENT_ATTACHMENT,
                            "CommentAttachmentLocal.id == ?"),
        {"CommentAttachmentLocal", "CheckItemCommentLocal", "AuditCheckItemLocal", "AuditCheckListLocal",
         "AuditAreaLocal", "AuditInfoLocal", "ProfileLocal"}};
    static constexpr Statement kWorkOrderTemplate{
        QORSDK_OWNER_EXISTS("SiteAuditWorkOrderTemplateLocal", QORSDK_OWNER_FROM_WORK_ORDER_TEMPLATE,
                            "SiteAuditWorkOrderTemplateLocal.id == ?"),
        {"SiteAuditWorkOrderTemplateLocal", "AuditCheckItemLocal", "AuditCheckListLocal", "AuditAreaLocal",
         "AuditInfoLocal", "ProfileLocal"}};

    static constexpr Statement kOwnedAuditIds{
        "SELECT AuditInfoLocal.auditInfoId FROM AuditInfoLocal\n" QORSDK_OWNER_FROM_AUDIT, kAuditPath};
    static constexpr Statement kOwnedCheckItemIds{
        "SELECT AuditCheckItemLocal.checkItemId FROM AuditCheckItemLocal\n" QORSDK_OWNER_FROM_CHECK_ITEM,
        kCheckItemPath};
    static constexpr Statement kOwnedCommentIds{
        "SELECT CheckItemCommentLocal.id FROM CheckItemCommentLocal\n" QORSDK_OWNER_FROM_COMMENT, kCommentPath};

    // The deletes by file name, limited to the rows under the signed-in user's audits.
    static constexpr Statement kDeleteCommentAttachmentsByFileName{
        "DELETE FROM CommentAttachmentLocal WHERE fileName == ?\n"
        "AND EXISTS (SELECT 1 FROM CheckItemCommentLocal\n" QORSDK_OWNER_FROM_COMMENT
        "\nWHERE CheckItemCommentLocal.id == CommentAttachmentLocal.commentId)",
        "CommentAttachmentLocal"};
    static constexpr Statement kDeleteWorkOrderAttachmentsByName{
        "DELETE FROM WorkOrderAttachmentLocal WHERE name == ?\n"
        "AND EXISTS (SELECT 1 FROM SiteAuditWorkOrderTemplateLocal\n" QORSDK_OWNER_FROM_WORK_ORDER_TEMPLATE
        "\nWHERE SiteAuditWorkOrderTemplateLocal.id == WorkOrderAttachmentLocal.workOrderTemplateId)",
        "WorkOrderAttachmentLocal"};

    using TableQueries::TableQueries;

    bool isAuditOwned(std::int64_t auditInfoId) const { return holds(kAudit, auditInfoId); }
    /// Whether the signed-in user has an audit stored with this id on the service.
    bool isServerAuditOwned(std::int32_t serverId) const { return holds(kServerAudit, serverId); }
    bool isAreaOwned(const std::string& auditAreaId) const { return holds(kArea, auditAreaId); }
    bool isCheckListOwned(const std::string& checkListId) const { return holds(kCheckList, checkListId); }
    bool isCheckItemOwned(const std::string& checkItemId) const { return holds(kCheckItem, checkItemId); }
    bool isCommentOwned(std::int32_t commentId) const { return holds(kComment, commentId); }
    bool isCommentAttachmentOwned(std::int32_t id) const { return holds(kCommentAttachment, id); }
    bool isWorkOrderTemplateOwned(std::int32_t id) const { return holds(kWorkOrderTemplate, id); }

    std::vector<std::int64_t> ownedAuditIds() const {
        return query<std::int64_t>(kOwnedAuditIds, [](const Row& row) { return row.int64(0); }).executeAsList();
    }
    std::vector<std::string> ownedCheckItemIds() const {
        return query<std::string>(kOwnedCheckItemIds, [](const Row& row) { return row.text(0); }).executeAsList();
    }
    std::vector<std::int32_t> ownedCommentIds() const {
        return query<std::int32_t>(kOwnedCommentIds, [](const Row& row) { return row.int32(0); }).executeAsList();
    }

    void deleteCommentAttachmentsByFileName(const std::string& fileName) const {
        execute(kDeleteCommentAttachmentsByFileName, fileName);
    }
    void deleteWorkOrderAttachmentsByName(const std::string& name) const {
        execute(kDeleteWorkOrderAttachmentsByName, name);
    }

private:
    template <class K>
    bool holds(const Statement& statement, const K& key) const {
        return query<bool>(statement, [](const Row& row) { return row.flag(0); }, key).executeAsOne();
    }
};

}  // namespace qorsdk

#undef QORSDK_OWNER_EXISTS
#undef QORSDK_OWNER_FROM_WORK_ORDER_TEMPLATE
#undef QORSDK_OWNER_FROM_COMMENT_ATTACHMENT
#undef QORSDK_OWNER_FROM_COMMENT
#undef QORSDK_OWNER_FROM_CHECK_ITEM
#undef QORSDK_OWNER_FROM_CHECK_LIST
#undef QORSDK_OWNER_FROM_AREA
#undef QORSDK_OWNER_FROM_AUDIT
