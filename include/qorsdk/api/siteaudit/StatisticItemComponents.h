#pragma once
#include <optional>
#include <vector>

#include "qorsdk/api/siteaudit/StatisticItemComment.h"
#include "qorsdk/api/siteaudit/StatisticItemQuantity.h"
#include "qorsdk/api/siteaudit/StatisticItemWorkOrder.h"
#include "qorsdk/json/Record.h"

namespace qorsdk {

/// The details of one statistic item of a check item.
struct StatisticItemComponents {
    std::vector<StatisticItemWorkOrder> workOrders{};
    std::vector<StatisticItemComment> comments{};
    std::optional<StatisticItemQuantity> quantity{};  // absent when it has none
    QORSDK_RECORD(StatisticItemComponents)
};

}  // namespace qorsdk
