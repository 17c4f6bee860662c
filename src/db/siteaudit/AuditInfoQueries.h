#pragma once
// Statements of the table AuditInfoLocal: audit headers, and the untouched-item counts of an
// audit or of every audit of a user. A write tells the selects of the tables it names: the
// header table, and for a delete also the areas, whose key points at it.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "db/siteaudit/AuditInfoLocal.h"

#define QORSDK_AUDIT_ITEMS_COUNT_NAME(column, ...) "AuditItemsCount." #column
#define QORSDK_AUDIT_WITH_ITEMS_COUNT_NAME(column, ...) "AuditWithItemsCount." #column
// The untouched-item count: one row per check list of the audits `WHERE` selects, summed per
// audit. Audits without a check list give no row.
#define QORSDK_AUDIT_ITEMS_COUNT_SQL(WHERE)                                                                    \
    "SELECT " QORSDK_AUDIT_INFO_COLUMNS(QORSDK_AUDIT_WITH_ITEMS_COUNT_NAME, QORSDK_SQL_NAME_SEPARATOR)         \
    ", AuditWithItemsCount.checkListItemsCount, SUM(checkListItemsCount) AS itemsCount\n"                     \
    "FROM\n"                                                                                                   \
    "(SELECT " QORSDK_AUDIT_INFO_COLUMNS(QORSDK_AUDIT_ITEMS_COUNT_NAME, QORSDK_SQL_NAME_SEPARATOR) ",\n"      \
    "(SELECT COUNT(*) FROM AuditCheckItemLocal\n"                                                              \
    "WHERE AuditCheckItemLocal.auditCheckListId == AuditCheckListLocal.checkListId\n"                          \
    "AND AuditCheckItemLocal.score == -1) AS checkListItemsCount\n"                                            \
    "FROM AuditInfoLocal AS AuditItemsCount\n"                                                                 \
    "JOIN AuditAreaLocal ON AuditAreaLocal.auditInfoId == AuditItemsCount.auditInfoId\n"                       \
    "JOIN AuditCheckListLocal ON AuditAreaLocal.auditAreaId == AuditCheckListLocal.auditAreaId\n"              \
    "WHERE " WHERE ") AS AuditWithItemsCount\n"                                                                \
    "GROUP BY AuditWithItemsCount.auditInfoId"

namespace qorsdk {

class AuditInfoQueries : public SiteAuditTableQueries {
public:
    static constexpr TableSet kCountTables{"AuditInfoLocal", "AuditAreaLocal", "AuditCheckListLocal",
                                           "AuditCheckItemLocal"};
#define QORSDK_AUDIT_INFO_SELECT(where) QORSDK_SELECT_ROWS(QORSDK_AUDIT_INFO_COLUMNS, "AuditInfoLocal", " WHERE " where)
#define QORSDK_AUDIT_INFO_SETTER(column) \
    Statement { "UPDATE AuditInfoLocal\nSET " column " = ?\nWHERE auditInfoId == ?", "AuditInfoLocal" }
    static constexpr Statement kGetById = QORSDK_AUDIT_INFO_SELECT("auditInfoId == ?");
    static constexpr Statement kGetByServerId = QORSDK_AUDIT_INFO_SELECT("serverId == ?");
    static constexpr Statement kGetByUserId = QORSDK_AUDIT_INFO_SELECT("userId == ?");
    static constexpr Statement kGetByLocationAndTemplateId = QORSDK_AUDIT_INFO_SELECT("locationId == ? AND templateId == ?");
    static constexpr Statement kAuditInfoWithItemsCount{QORSDK_AUDIT_ITEMS_COUNT_SQL("AuditItemsCount.auditInfoId == ?"),
                                                        kCountTables};
    static constexpr Statement kAuditInfoWithItemsCountByUserId{
        QORSDK_AUDIT_ITEMS_COUNT_SQL("AuditItemsCount.userId == ?"), kCountTables};
    static constexpr Statement kInsert = QORSDK_INSERT_ROW(QORSDK_AUDIT_INFO_COLUMNS, "AuditInfoLocal");
    static constexpr Statement kDeleteById{"DELETE FROM AuditInfoLocal WHERE auditInfoId == ?",
                                           {"AuditInfoLocal", "AuditAreaLocal"}};
    static constexpr Statement kUpdateEmails = QORSDK_AUDIT_INFO_SETTER("emails");
    static constexpr Statement kUpdateSendEmails = QORSDK_AUDIT_INFO_SETTER("isSendEmail");
    static constexpr Statement kMakeAdChanged = QORSDK_AUDIT_INFO_SETTER("isDataChange");
#undef QORSDK_AUDIT_INFO_SETTER
#undef QORSDK_AUDIT_INFO_SELECT

    /// Over the library's shared list adapter.
    explicit AuditInfoQueries(QorSdkDatabase& database);
    AuditInfoQueries(QorSdkDatabase& database, AuditInfoLocal::Adapter adapter);

    QORSDK_SITE_AUDIT_SELECT(AuditInfoLocal, getById, "AuditInfo:getById", kGetById,
                             (std::int64_t auditInfoId), auditInfoId)
    QORSDK_SITE_AUDIT_SELECT(AuditInfoLocal, getByServerId, "AuditInfo:getByServerId", kGetByServerId,
                             (std::int32_t serverId), serverId)
    QORSDK_SITE_AUDIT_SELECT(AuditInfoLocal, getByUserId, "AuditInfo:getByUserId", kGetByUserId,
                             (std::int32_t userId), userId)
    QORSDK_SITE_AUDIT_SELECT(AuditInfoLocal, getByLocationAndTemplateId, "AuditInfo:getByLocationAndTemplateId",
                             kGetByLocationAndTemplateId, (std::int32_t locationId, std::int32_t templateId),
                             locationId, templateId)
    /// One row when the audit has a check list: `itemsCount` counts its items of score -1.
    QORSDK_SITE_AUDIT_SELECT(AuditInfoWithItemsCount, auditInfoWithItemsCount, "AuditInfo:auditInfoWithItemsCount",
                             kAuditInfoWithItemsCount, (std::int64_t auditInfoId), auditInfoId)
    /// One row per audit of `userId` that has a check list.
    QORSDK_SITE_AUDIT_SELECT(AuditInfoWithItemsCountByUserId, auditInfoWithItemsCountByUserId,
                             "AuditInfo:auditInfoWithItemsCountByUserId", kAuditInfoWithItemsCountByUserId,
                             (std::int32_t userId), userId)

    /// Stores `row`; a stored audit of the same id is replaced, and its areas and everything
    /// under them go with the old row.
    void insert(const AuditInfoLocal& row) const;
    void deleteById(std::int64_t auditInfoId) const { execute(kDeleteById, auditInfoId); }
    void updateEmails(const std::vector<std::string>& emails, std::int64_t auditInfoId) const {
        execute(kUpdateEmails, adapter_.emailsAdapter->encode(emails), auditInfoId);
    }
    void updateSendEmails(bool isSendEmail, std::int64_t auditInfoId) const {
        execute(kUpdateSendEmails, isSendEmail, auditInfoId);
    }
    /// Sets the audit's change flag to `isDataChange`.
    void makeAdChanged(bool isDataChange, std::int64_t auditInfoId) const {
        execute(kMakeAdChanged, isDataChange, auditInfoId);
    }

    /// Reads the adapted `emails` column of the header and its projections.
    struct Read : ReadColumn {
        AuditInfoLocal::Adapter adapter;
        using ReadColumn::operator();
        void operator()(std::vector<std::string>& field, RowCursor& cursor) const;
    };

private:
    template <class R>
    std::function<R(const Row&)> reader() const {
        return readerWith<R>(Read{{}, adapter_});
    }

    AuditInfoLocal::Adapter adapter_;
};

}  // namespace qorsdk

#undef QORSDK_AUDIT_ITEMS_COUNT_SQL
#undef QORSDK_AUDIT_WITH_ITEMS_COUNT_NAME
#undef QORSDK_AUDIT_ITEMS_COUNT_NAME
