#pragma once
// What the server reports on the statistics of a check item: the statistic items, and the
// components of one statistic item (its comments with their attachments, its work orders with
// their attachments, its quantities). The caller gives every id. The components name their
// statistic item by `statisticItemId`, which no foreign key backs: they hang from the check
// item.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/core/local/adapters/ColumnAdapter.h"
#include "db/siteaudit/SiteAuditTableQueries.h"

#define QORSDK_STATISTIC_ITEM_COLUMNS(X, SEP)                                                                \
    X(id) SEP() X(auditCheckItemId) SEP() X(date) SEP() X(status) SEP() X(statusNumeric) SEP()             \
    X(isUseNumericRatingSystem) SEP() X(workOrderCount) SEP() X(commentsCount) SEP() X(attachmentsCount) SEP() \
    X(quantityCount) SEP() X(score) SEP() X(system) SEP() X(range)
#define QORSDK_STATISTIC_COMMENT_COLUMNS(X, SEP) \
    X(id) SEP() X(serverId) SEP() X(statisticItemId) SEP() X(auditCheckItemId) SEP() X(date) SEP() X(description)
#define QORSDK_STATISTIC_QUANTITY_COLUMNS(X, SEP) \
    X(id) SEP() X(serverId) SEP() X(statisticItemId) SEP() X(auditCheckItemId) SEP() X(currency) SEP() X(value)
#define QORSDK_STATISTIC_WORK_ORDER_COLUMNS(X, SEP)                                                         \
    X(id) SEP() X(serverId) SEP() X(statisticItemId) SEP() X(auditCheckItemId) SEP() X(description) SEP() \
    X(priority) SEP() X(scheduleDate) SEP() X(problemCode)
// An upgraded file ends the two attachment tables with `fileName` before `urlResized`; the
// statements name their columns, so either order reads and writes the same.
#define QORSDK_STATISTIC_ATTACHMENT_COLUMNS(parent, X, SEP) \
    X(id) SEP() X(serverId) SEP() X(parent) SEP() X(remoteName) SEP() X(url) SEP() X(urlResized) SEP() X(fileName)
#define QORSDK_STATISTIC_COMMENT_ATTACHMENT_COLUMNS(X, SEP) QORSDK_STATISTIC_ATTACHMENT_COLUMNS(statisticCommentId, X, SEP)
#define QORSDK_STATISTIC_WORK_ORDER_ATTACHMENT_COLUMNS(X, SEP) QORSDK_STATISTIC_ATTACHMENT_COLUMNS(statisticWoId, X, SEP)

namespace qorsdk {

struct SiteAuditStatisticItemLocal {
    /// The column adapter of `range`.
    struct Adapter {
        std::shared_ptr<const ColumnAdapter<std::vector<std::int32_t>>> rangeAdapter;
    };

    std::int32_t id = 0;  // the server's id of the statistic item
    std::string auditCheckItemId{};
    std::string date{};
    std::int32_t status = 0;
    std::int32_t statusNumeric = 0;
    bool isUseNumericRatingSystem = false;
    std::int32_t workOrderCount = 0;
    std::int32_t commentsCount = 0;
    std::int32_t attachmentsCount = 0;
    std::int32_t quantityCount = 0;
    std::int32_t score = 0;
    std::int32_t system = 0;
    std::vector<std::int32_t> range{};  // one JSON text in the table
    QORSDK_ROW_RECORD(SiteAuditStatisticItemLocal)
    QORSDK_ROW_COLUMNS(QORSDK_STATISTIC_ITEM_COLUMNS)
};

struct StatisticItemCommentLocal {
    std::int32_t id = 0;
    std::int32_t serverId = 0;
    std::int32_t statisticItemId = 0;
    std::string auditCheckItemId{};
    std::string date{};
    std::string description{};
    QORSDK_ROW_RECORD(StatisticItemCommentLocal)
    QORSDK_ROW_COLUMNS(QORSDK_STATISTIC_COMMENT_COLUMNS)
};

struct StatisticItemQuantityLocal {
    std::int32_t id = 0;
    std::int32_t serverId = 0;
    std::int32_t statisticItemId = 0;
    std::string auditCheckItemId{};
    std::string currency{};  // the quantity's unit
    std::int32_t value = 0;
    QORSDK_ROW_RECORD(StatisticItemQuantityLocal)
    QORSDK_ROW_COLUMNS(QORSDK_STATISTIC_QUANTITY_COLUMNS)
};

struct StatisticItemWorkOrderLocal {
    std::int32_t id = 0;
    std::int32_t serverId = 0;
    std::int32_t statisticItemId = 0;
    std::string auditCheckItemId{};
    std::string description{};
    std::string priority{};
    std::string scheduleDate{};
    std::string problemCode{};
    QORSDK_ROW_RECORD(StatisticItemWorkOrderLocal)
    QORSDK_ROW_COLUMNS(QORSDK_STATISTIC_WORK_ORDER_COLUMNS)
};

// A file of a statistic comment or work order, which `parent` names by its id.
#define QORSDK_STATISTIC_ATTACHMENT_ROW(Type, parent, COLUMNS) \
    struct Type {                                             \
        std::int32_t id = 0;                                  \
        std::int32_t serverId = 0;                            \
        std::int32_t parent = 0;                              \
        std::string remoteName{};                             \
        std::string url{};                                    \
        std::string urlResized{};                             \
        std::optional<std::string> fileName{};                \
        QORSDK_ROW_RECORD(Type)                               \
        QORSDK_ROW_COLUMNS(COLUMNS)                           \
    };
QORSDK_STATISTIC_ATTACHMENT_ROW(StatisticItemCommentAttachmentLocal, statisticCommentId,
                                QORSDK_STATISTIC_COMMENT_ATTACHMENT_COLUMNS)
QORSDK_STATISTIC_ATTACHMENT_ROW(StatisticItemWorkOrderAttachmentLocal, statisticWoId,
                                QORSDK_STATISTIC_WORK_ORDER_ATTACHMENT_COLUMNS)
#undef QORSDK_STATISTIC_ATTACHMENT_ROW

}  // namespace qorsdk
