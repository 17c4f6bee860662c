#pragma once
// One statistic item of a check item as the service answers its lookup: its work orders,
// comments and quantity.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/core/remote/models/siteaudit/CommentAttachmentRemote.h"
#include "qorsdk/json/Record.h"

namespace qorsdk::remote {

/// "CheckListItemId" is required; the lists and the quantity read as null when absent.
struct StatisticItemRemote {
    /// A work order raised for the item; "Id" is required.
    struct WorkOrder {
        std::int32_t id = 0;
        std::optional<std::string> problemCode{};
        std::optional<std::string> priority{};
        std::optional<std::string> scheduledDate{};
        std::optional<std::string> description{};
        QORSDK_RECORD(WorkOrder)
    };

    /// A comment written on the item; "Id" is required.
    struct AuditCheckItemComment {
        std::int32_t id = 0;
        std::optional<std::vector<CommentAttachmentRemote>> commentAttachments{};  // "Attachments"
        std::optional<std::string> date{};
        std::optional<std::string> description{};
        std::optional<bool> persistent{};
        std::optional<std::string> userName{};
        QORSDK_RECORD(AuditCheckItemComment)
    };

    /// The item's quantity. "Value" is required and always written; the service leaves a
    /// quantity without unit as a null "Unit" or without the key, and both read as no unit. Not
    /// the check item's `QuantityRemote`, whose keys are all optional.
    struct Quantity {
        std::optional<std::string> unit{};
        std::int32_t value = 0;
        QORSDK_RECORD(Quantity)
    };

    std::int32_t id = 0;  // "CheckListItemId"
    std::optional<std::vector<WorkOrder>> workOrders{};  // "Workorders", with a lower-case o
    std::optional<std::vector<AuditCheckItemComment>> comments{};
    std::optional<Quantity> quantity{};
    QORSDK_RECORD(StatisticItemRemote)
};

}  // namespace qorsdk::remote
