#pragma once
// Statements of the table AuditCheckItemLocal. A write tells the selects of the tables it
// names: the check-item table, and for a delete also the six tables whose key points at a
// check item (comments, work-order templates, statistic items, quantities, statistic comments
// and statistic work orders).
#include <optional>
#include <string>

#include "db/siteaudit/AuditCheckItemLocal.h"

namespace qorsdk {

class AuditCheckItemQueries : public SiteAuditTableQueries {
public:
    static constexpr TableSet kDeleteTables{"AuditCheckItemLocal",         "CheckItemCommentLocal",
                                            "SiteAuditWorkOrderTemplateLocal", "SiteAuditStatisticItemLocal",
                                            "StatisticItemQuantityLocal",  "StatisticItemCommentLocal",
                                            "StatisticItemWorkOrderLocal"};
#define QORSDK_AUDIT_CHECK_ITEM_SELECT(where) \
    QORSDK_SELECT_ROWS(QORSDK_AUDIT_CHECK_ITEM_COLUMNS, "AuditCheckItemLocal", " WHERE " where)
#define QORSDK_AUDIT_CHECK_ITEM_UPDATE(set, where) \
    Statement { "UPDATE AuditCheckItemLocal\nSET " set "\nWHERE " where, "AuditCheckItemLocal" }
    static constexpr Statement kDeleteByCkeckListId{"DELETE FROM AuditCheckItemLocal WHERE auditCheckListId == ?",
                                                    kDeleteTables};
    static constexpr Statement kDeleteById{"DELETE FROM AuditCheckItemLocal WHERE checkItemId == ?", kDeleteTables};
    static constexpr Statement kGetAllItemsByAuditCheckListId = QORSDK_AUDIT_CHECK_ITEM_SELECT("auditCheckListId == ?");
    static constexpr Statement kGetById = QORSDK_AUDIT_CHECK_ITEM_SELECT("checkItemId == ? LIMIT 1");
    static constexpr Statement kGetItemsByAuditCheckListId =
        QORSDK_AUDIT_CHECK_ITEM_SELECT("auditCheckListId == ? AND isUnlisted == 0");
    static constexpr Statement kInsert = QORSDK_INSERT_ROW(QORSDK_AUDIT_CHECK_ITEM_COLUMNS, "AuditCheckItemLocal");
    static constexpr Statement kUnlist = QORSDK_AUDIT_CHECK_ITEM_UPDATE("isUnlisted = 1", "auditCheckListId == ?");
    static constexpr Statement kUpdateDate = QORSDK_AUDIT_CHECK_ITEM_UPDATE("date = ?", "checkItemId == ?");
    static constexpr Statement kUpdateQuantity = QORSDK_AUDIT_CHECK_ITEM_UPDATE("quantity = ?", "checkItemId == ?");
    static constexpr Statement kUpdateScore = QORSDK_AUDIT_CHECK_ITEM_UPDATE("score = ?", "checkItemId == ?");
#undef QORSDK_AUDIT_CHECK_ITEM_UPDATE
#undef QORSDK_AUDIT_CHECK_ITEM_SELECT

    /// Over the library's shared list and pair adapters.
    explicit AuditCheckItemQueries(QorSdkDatabase& database);
    AuditCheckItemQueries(QorSdkDatabase& database, AuditCheckItemLocal::Adapter adapter);

    void deleteByCkeckListId(const std::string& auditCheckListId) const {
        execute(kDeleteByCkeckListId, auditCheckListId);
    }
    void deleteById(const std::string& checkItemId) const { execute(kDeleteById, checkItemId); }
    /// Every item of the check list, listed and unlisted.
    QORSDK_SITE_AUDIT_SELECT(AuditCheckItemLocal, getAllItemsByAuditCheckListId,
                             "AuditCheckItem:getAllItemsByAuditCheckListId", kGetAllItemsByAuditCheckListId,
                             (const std::string& auditCheckListId), auditCheckListId)
    QORSDK_SITE_AUDIT_SELECT(AuditCheckItemLocal, getById, "AuditCheckItem:getById", kGetById,
                             (const std::string& checkItemId), checkItemId)
    /// The items of the check list that are not unlisted.
    QORSDK_SITE_AUDIT_SELECT(AuditCheckItemLocal, getItemsByAuditCheckListId,
                             "AuditCheckItem:getItemsByAuditCheckListId", kGetItemsByAuditCheckListId,
                             (const std::string& auditCheckListId), auditCheckListId)
    /// Stores `row`; a stored item of the same key is replaced, and its comments, templates
    /// and statistic rows go with the old row.
    void insert(const AuditCheckItemLocal& row) const;
    /// Marks every item of the check list as unlisted; scores and dates stay.
    void unlist(const std::string& auditCheckListId) const { execute(kUnlist, auditCheckListId); }
    void updateDate(const std::string& date, const std::string& checkItemId) const {
        execute(kUpdateDate, date, checkItemId);
    }
    /// Stores `quantity`, NULL when absent.
    void updateQuantity(const std::optional<AuditCheckItemLocal::Quantity>& quantity,
                        const std::string& checkItemId) const;
    void updateScore(std::int32_t score, const std::string& checkItemId) const {
        execute(kUpdateScore, score, checkItemId);
    }

    /// Reads the three adapted columns.
    struct Read : ReadColumn {
        AuditCheckItemLocal::Adapter adapter;
        using ReadColumn::operator();
        void operator()(std::vector<std::int32_t>& range, RowCursor& cursor) const;
        void operator()(std::optional<AuditCheckItemLocal::Quantity>& quantity, RowCursor& cursor) const;
        void operator()(std::optional<std::vector<std::int32_t>>& existedWorkOrders, RowCursor& cursor) const;
    };

private:
    template <class R>
    std::function<R(const Row&)> reader() const {
        return readerWith<R>(Read{{}, adapter_});
    }

    AuditCheckItemLocal::Adapter adapter_;
};

}  // namespace qorsdk
