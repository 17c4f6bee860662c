/*
 * Pairs each statistic table's SQL with a query class that turns keys into typed rows and rows
 * into insert-or-replace writes. Comments, quantities and work orders share one class template,
 * fed by a struct of statements, because they are looked up by the same three keys. Statistic
 * items stand apart since their `range` column passes through an adapter, and the attachments
 * since they are keyed by their parent's id. Parents go in before their attachments, and storing a
 * parent again means storing its attachments again afterwards.
 */
#pragma once
// Statements of the six statistic tables: selects by key and one insert-or-replace each. A
// write tells the selects of its own table; replacing a comment or work order drops its
// attachments through the cascade.
#include <cstdint>
#include <string>
#include <string_view>

#include "db/siteaudit/StatisticItemRows.h"

// Joined by literal concatenation, so `table` and `where` must be string literals: "id == ?" on
// "StatisticItemCommentLocal" ends the select with " FROM StatisticItemCommentLocal WHERE id ==
// ?".
#define QORSDK_STATISTIC_SELECT(COLUMNS, table, where) QORSDK_SELECT_ROWS(COLUMNS, table, " WHERE " where)

namespace qorsdk {

// Holds the adapter for `range`, which is a vector in the record but one text in the table. The
// inherited `writeRow` would bind the vector itself, so it does not suit this record.
class StatisticItemQueries : public SiteAuditTableQueries {
public:
    // No ORDER BY, so the order of a check item's rows is not set.
    static constexpr Statement kGetStatisticItemByCheckItemId = QORSDK_STATISTIC_SELECT(
        QORSDK_STATISTIC_ITEM_COLUMNS, "SiteAuditStatisticItemLocal", "auditCheckItemId == ?");
    // Thirteen placeholders in the order of the column list, with `range` last.
    static constexpr Statement kInsert = QORSDK_INSERT_ROW(QORSDK_STATISTIC_ITEM_COLUMNS,
                                                                 "SiteAuditStatisticItemLocal");

    /// Over the library's shared list adapter.
    explicit StatisticItemQueries(QorSdkDatabase& database);
    // `adapter.rangeAdapter` must be non-null before a row is read, as the reader calls `decode`
    // through it without a test.
    StatisticItemQueries(QorSdkDatabase& database, SiteAuditStatisticItemLocal::Adapter adapter);

    // The mapper form passes the thirteen column values, `range` already decoded, as references
    // into a record that lives only for that call; a mapper must return copies, not references to
    // them.
    QORSDK_SITE_AUDIT_SELECT(SiteAuditStatisticItemLocal, getStatisticItemByCheckItemId,
                             "StatisticItem:getStatisticItemByCheckItemId", kGetStatisticItemByCheckItemId,
                             (const std::string& auditCheckItemId), auditCheckItemId)
    void insert(const SiteAuditStatisticItemLocal& row) const;

private:
    // Hides the static `reader` of the base, so the select macro's unqualified `reader<Record>()`
    // picks this one. Without it `range` would go to the plain column read.
    template <class R>
    std::function<R(const Row&)> reader() const {
        // The empty braces initialise the `ReadColumn` base. The adapter is copied into the
        // reader, so a query shares ownership of it and does not point back to this object.
        return readerWith<R>(ReadRange<SiteAuditStatisticItemLocal::Adapter>{{}, adapter_});
    }

    // Shared with the readers of the queries already made, which may outlive this object.
    SiteAuditStatisticItemLocal::Adapter adapter_;
};

/// The query class of the comments, quantities or work orders of statistic items: rows `R`
/// of the table whose statements `S` holds.
template <class R, class S>
class StatisticComponentQueries : public SiteAuditTableQueries {
public:
    using SiteAuditTableQueries::SiteAuditTableQueries;

    // `getById` matches the row's `id`, not its `serverId`. It and `getByStatisticItemId` both
    // take a plain 32-bit integer, so the compiler will not catch one id passed for the other.
    QORSDK_SITE_AUDIT_SELECT(R, getByCheckItemId, S::kGetByCheckItemIdName, S::kGetByCheckItemId,
                             (const std::string& auditCheckItemId), auditCheckItemId)
    QORSDK_SITE_AUDIT_SELECT(R, getById, S::kGetByIdName, S::kGetById, (std::int32_t id), id)
    QORSDK_SITE_AUDIT_SELECT(R, getByStatisticItemId, S::kGetByStatisticItemIdName, S::kGetByStatisticItemId,
                             (std::int32_t statisticItemId), statisticItemId)
    /// Stores `row`, replacing the stored row of its id whole.
    void insert(const R& row) const { writeRow(S::kInsert, row); }
};

// Supplies the members that `StatisticComponentQueries` reads through `S`; their names must stay
// in step with it. `Group` must be a literal: "StatisticItemComment" gives
// "StatisticItemComment:getById".
#define QORSDK_STATISTIC_COMPONENT_STATEMENTS(Group, COLUMNS, table)                                  \
    static constexpr std::string_view kGetByCheckItemIdName = Group ":getByCheckItemId";             \
    static constexpr std::string_view kGetByIdName = Group ":getById";                               \
    static constexpr std::string_view kGetByStatisticItemIdName = Group ":getByStatisticItemId";     \
    static constexpr Statement kGetByCheckItemId = QORSDK_STATISTIC_SELECT(COLUMNS, table, "auditCheckItemId == ?"); \
    static constexpr Statement kGetById = QORSDK_STATISTIC_SELECT(COLUMNS, table, "id == ?");        \
    static constexpr Statement kGetByStatisticItemId = QORSDK_STATISTIC_SELECT(COLUMNS, table, "statisticItemId == ?"); \
    static constexpr Statement kInsert = QORSDK_INSERT_ROW(COLUMNS, table);

// Used only as a template argument, through its static members.
struct StatisticItemCommentStatements {
    QORSDK_STATISTIC_COMPONENT_STATEMENTS("StatisticItemComment", QORSDK_STATISTIC_COMMENT_COLUMNS,
                                          "StatisticItemCommentLocal")
};
struct StatisticItemQuantityStatements {
    QORSDK_STATISTIC_COMPONENT_STATEMENTS("StatisticItemQuantity", QORSDK_STATISTIC_QUANTITY_COLUMNS,
                                          "StatisticItemQuantityLocal")
};
struct StatisticItemWorkOrderStatements {
    QORSDK_STATISTIC_COMPONENT_STATEMENTS("StatisticItemWorkOrder", QORSDK_STATISTIC_WORK_ORDER_COLUMNS,
                                          "StatisticItemWorkOrderLocal")
};
#undef QORSDK_STATISTIC_COMPONENT_STATEMENTS

// A replace removes the old row first, so the comment's attachments must be inserted again after
// `insert`, even if only its text changed.
class StatisticItemCommentQueries
    : public StatisticComponentQueries<StatisticItemCommentLocal, StatisticItemCommentStatements> {
public:
    using StatisticComponentQueries::StatisticComponentQueries;
};

class StatisticItemQuantityQueries
    : public StatisticComponentQueries<StatisticItemQuantityLocal, StatisticItemQuantityStatements> {
public:
    // Kept here and not in the shared statements, as only quantities are deleted by statistic
    // item.
    static constexpr Statement kDeleteByStatisticItemId{
        "DELETE FROM StatisticItemQuantityLocal WHERE statisticItemId == ?", "StatisticItemQuantityLocal"};

    using StatisticComponentQueries::StatisticComponentQueries;

    /// Removes every quantity row of the statistic item, whatever its key.
    void deleteByStatisticItemId(std::int32_t statisticItemId) const {
        // `insert` replaces by `id` alone, so quantities missing from a newer set stay unless this
        // runs first. With rows 1 and 2 under item 7 and row 3 under item 8, deleting 7 leaves row
        // 3.
        execute(kDeleteByStatisticItemId, statisticItemId);
    }
};

// As with comments, replacing a work order calls for storing its attachments again.
class StatisticItemWorkOrderQueries
    : public StatisticComponentQueries<StatisticItemWorkOrderLocal, StatisticItemWorkOrderStatements> {
public:
    using StatisticComponentQueries::StatisticComponentQueries;
};

// The rows carry no check item id, so the attachments of a check item are reached through its
// comments.
class StatisticItemCommentAttachmentQueries : public SiteAuditTableQueries {
public:
    static constexpr Statement kGetByCommentId = QORSDK_STATISTIC_SELECT(
        QORSDK_STATISTIC_COMMENT_ATTACHMENT_COLUMNS, "StatisticItemCommentAttachmentLocal", "statisticCommentId == ?");
    static constexpr Statement kGetById = QORSDK_STATISTIC_SELECT(QORSDK_STATISTIC_COMMENT_ATTACHMENT_COLUMNS,
                                                                  "StatisticItemCommentAttachmentLocal", "id == ?");
    // Seven placeholders, the parent's id third.
    static constexpr Statement kInsert = QORSDK_INSERT_ROW(QORSDK_STATISTIC_COMMENT_ATTACHMENT_COLUMNS,
                                                                 "StatisticItemCommentAttachmentLocal");

    using SiteAuditTableQueries::SiteAuditTableQueries;

    // `statisticCommentId` is the comment's `id`, not its `serverId`. A NULL `fileName` reads as
    // absent, while NULL in another column fails the read.
    QORSDK_SITE_AUDIT_SELECT(StatisticItemCommentAttachmentLocal, getByCommentId,
                             "StatisticItemCommentAttachment:getByCommentId", kGetByCommentId,
                             (std::int32_t statisticCommentId), statisticCommentId)
    QORSDK_SITE_AUDIT_SELECT(StatisticItemCommentAttachmentLocal, getById, "StatisticItemCommentAttachment:getById",
                             kGetById, (std::int32_t id), id)
    /// Stores `row`; its comment must be stored.
    void insert(const StatisticItemCommentAttachmentLocal& row) const { writeRow(kInsert, row); }
};

// Mirrors the comment attachments, with `statisticWoId` as the parent column.
class StatisticItemWorkOrderAttachmentQueries : public SiteAuditTableQueries {
public:
    static constexpr Statement kGetById = QORSDK_STATISTIC_SELECT(QORSDK_STATISTIC_WORK_ORDER_ATTACHMENT_COLUMNS,
                                                                  "StatisticItemWorkOrderAttachmentLocal", "id == ?");
    static constexpr Statement kGetByWorkOrderId = QORSDK_STATISTIC_SELECT(
        QORSDK_STATISTIC_WORK_ORDER_ATTACHMENT_COLUMNS, "StatisticItemWorkOrderAttachmentLocal", "statisticWoId == ?");
    static constexpr Statement kInsert = QORSDK_INSERT_ROW(QORSDK_STATISTIC_WORK_ORDER_ATTACHMENT_COLUMNS,
                                                                 "StatisticItemWorkOrderAttachmentLocal");

    using SiteAuditTableQueries::SiteAuditTableQueries;

    // Both selects take a 32-bit id: the first the attachment's own, the second that of its work
    // order.
    QORSDK_SITE_AUDIT_SELECT(StatisticItemWorkOrderAttachmentLocal, getById,
                             "StatisticItemWorkOrderAttachment:getById", kGetById, (std::int32_t id), id)
    QORSDK_SITE_AUDIT_SELECT(StatisticItemWorkOrderAttachmentLocal, getByWorkOrderId,
                             "StatisticItemWorkOrderAttachment:getByWorkOrderId", kGetByWorkOrderId,
                             (std::int32_t statisticWoId), statisticWoId)
    /// Stores `row`; its work order must be stored.
    void insert(const StatisticItemWorkOrderAttachmentLocal& row) const { writeRow(kInsert, row); }
};

}  // namespace qorsdk

#undef QORSDK_STATISTIC_SELECT
