#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "data/model/siteaudit/CommentAttachmentData.h"
#include "qorsdk/json/Record.h"

namespace qorsdk {

/// The full details of one earlier result of a check item, as the server returns them.
struct StatisticItemData {
    struct WorkOrder {
        std::int32_t id = 0;  // the work order's id on the server
        std::string problemCode{};
        std::string priority{};
        std::string scheduledDate{};
        std::string description{};
        QORSDK_RECORD(WorkOrder)
    };
    struct Comment {
        std::int32_t id = 0;  // the comment's id on the server
        std::vector<CommentAttachmentData> attachments{};
        std::string date{};
        std::string description{};
        bool persistent = false;
        std::string userName{};
        QORSDK_RECORD(Comment)
    };

    std::int32_t id = 0;  // the earlier check item's id on the server
    std::vector<WorkOrder> workOrders{};
    std::vector<Comment> comments{};
    std::pair<std::string, std::int32_t> quantity{};  // (unit, value); always present
    QORSDK_RECORD(StatisticItemData)
};

}  // namespace qorsdk
