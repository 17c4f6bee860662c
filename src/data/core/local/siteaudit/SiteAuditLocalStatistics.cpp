// The components of a statistic item: its work orders and comments with their files, and its
// quantity.
#include "data/core/local/siteaudit/SiteAuditLocalDataSourceImpl.h"

namespace qorsdk {

namespace {

template <class Row>
std::vector<StatisticItemAttachmentData> statisticAttachmentsOf(const std::vector<Row>& rows) {
    std::vector<StatisticItemAttachmentData> attachments;
    attachments.reserve(rows.size());
    for (const Row& row : rows) attachments.push_back({row.id, row.serverId, row.url, row.fileName.value_or("")});
    return attachments;
}

// The key of a statistic item's quantity row. An item has one quantity, kept under the item's
// own id, so that storing it replaces that item's earlier quantity and never another item's.
// Files of earlier versions key the rows by 31 × the unit's text hash + the value, a number that
// may equal another item's id: such a row is kept, and the item takes the next key that no row
// holds. Reads go by the item's id, never by the row's key. Call it after the item's own rows are
// removed.
std::int32_t freeStatisticQuantityKey(const StatisticItemQuantityQueries& table, std::int32_t statisticItemId) {
    auto key = static_cast<std::uint32_t>(statisticItemId);
    while (!table.getById(static_cast<std::int32_t>(key)).executeAsList().empty()) ++key;  // wraps at 32 bits
    return static_cast<std::int32_t>(key);
}

// Stores the item's quantity in one transaction: its earlier rows (under any key) go, the new
// row takes a key of its own.
void replaceStatisticQuantity(const StatisticItemQuantityQueries& table, StatisticItemQuantityLocal row) {
    table.transaction([&] {
        table.deleteByStatisticItemId(row.statisticItemId);
        row.id = freeStatisticQuantityKey(table, row.statisticItemId);
        row.serverId = row.id;
        table.insert(row);
    });
}

// Stores the rows in order in one transaction of `table`.
template <class Queries, class Row>
void insertInOneTransaction(const Queries& table, const std::vector<Row>& rows) {
    table.transaction([&] {
        for (const Row& row : rows) table.insert(row);
    });
}

// Stores, in one transaction, one file row per (parent id, file) pair: the service's file id
// is the key, and its one address serves both sizes.
template <class Row, class Queries, class File, class Parent>
void saveStatisticFiles(const Queries& table, const std::vector<std::pair<std::int32_t, File>>& files,
                        Parent Row::*parent, const std::string File::*url, const std::string File::*fileName) {
    std::vector<Row> rows;
    rows.reserve(files.size());
    for (const auto& [parentId, file] : files) {
        Row& row = rows.emplace_back();
        row.id = file.id;
        row.serverId = file.id;
        row.*parent = parentId;
        row.url = file.*url;
        row.urlResized = file.*url;
        row.fileName = file.*fileName;
    }
    insertInOneTransaction(table, rows);
}

}  // namespace

Task<StatisticItemComponentsData> SiteAuditLocalDataSourceImpl::getStatisticItemDataById(
    std::int32_t statisticItemId) {
    StatisticItemComponentsData components;
    const StatisticItemCommentAttachmentQueries& commentFiles = queries<StatisticItemCommentAttachmentQueries>();
    for (const StatisticItemCommentLocal& row :
         queries<StatisticItemCommentQueries>().getByStatisticItemId(statisticItemId).executeAsList())
        components.comments.push_back({row.id, row.serverId, row.statisticItemId, row.auditCheckItemId, row.date,
                                       row.description,
                                       statisticAttachmentsOf(commentFiles.getByCommentId(row.id).executeAsList())});
    const StatisticItemWorkOrderAttachmentQueries& workOrderFiles = queries<StatisticItemWorkOrderAttachmentQueries>();
    for (const StatisticItemWorkOrderLocal& row :
         queries<StatisticItemWorkOrderQueries>().getByStatisticItemId(statisticItemId).executeAsList())
        components.workOrders.push_back(
            {row.id, row.serverId, row.statisticItemId, row.auditCheckItemId, row.description, row.priority,
             row.scheduleDate, row.problemCode,
             statisticAttachmentsOf(workOrderFiles.getByWorkOrderId(row.id).executeAsList())});
    const auto quantity =
        queries<StatisticItemQuantityQueries>().getByStatisticItemId(statisticItemId).executeAsOneOrNull();
    if (quantity && quantity->value != 0 && !quantity->currency.empty())
        components.quantity = StatisticItemQuantityData{quantity->id,       quantity->serverId, quantity->statisticItemId,
                                                        quantity->auditCheckItemId, quantity->currency, quantity->value};
    co_return components;
}

Task<void> SiteAuditLocalDataSourceImpl::saveStatisticItemComponents(
    std::int32_t statisticItemId, std::string checkItemId, std::vector<StatisticItemData::WorkOrder> workOrders,
    std::vector<StatisticItemData::Comment> comments, Quantity quantity,
    std::vector<std::pair<std::int32_t, WorkOrderAttachmentInfoData>> workOrderAttachments,
    std::vector<std::pair<std::int32_t, CommentAttachmentLocalParams>> commentAttachments) {
    std::vector<StatisticItemCommentLocal> commentRows;
    commentRows.reserve(comments.size());
    for (const StatisticItemData::Comment& c : comments)
        commentRows.push_back({c.id, c.id, statisticItemId, checkItemId, c.date, c.description});
    std::vector<StatisticItemWorkOrderLocal> workOrderRows;
    workOrderRows.reserve(workOrders.size());
    for (const StatisticItemData::WorkOrder& w : workOrders)
        workOrderRows.push_back(
            {w.id, w.id, statisticItemId, checkItemId, w.description, w.priority, w.scheduledDate, w.problemCode});
    const StatisticItemQuantityLocal quantityRow{0, 0, statisticItemId, checkItemId, quantity.first, quantity.second};

    // Five transactions, each committed before the next: the parents before their files.
    insertInOneTransaction(queries<StatisticItemCommentQueries>(), commentRows);
    insertInOneTransaction(queries<StatisticItemWorkOrderQueries>(), workOrderRows);
    replaceStatisticQuantity(queries<StatisticItemQuantityQueries>(), quantityRow);
    saveStatisticFiles<StatisticItemWorkOrderAttachmentLocal>(queries<StatisticItemWorkOrderAttachmentQueries>(),
                                                              workOrderAttachments,
                                                              &StatisticItemWorkOrderAttachmentLocal::statisticWoId,
                                                              &WorkOrderAttachmentInfoData::uri,
                                                              &WorkOrderAttachmentInfoData::name);
    saveStatisticFiles<StatisticItemCommentAttachmentLocal>(queries<StatisticItemCommentAttachmentQueries>(),
                                                            commentAttachments,
                                                            &StatisticItemCommentAttachmentLocal::statisticCommentId,
                                                            &CommentAttachmentLocalParams::url,
                                                            &CommentAttachmentLocalParams::fileName);
    co_return;
}

}  // namespace qorsdk
