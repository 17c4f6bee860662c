#pragma once
#include <optional>
#include <vector>

#include "data/model/siteaudit/statisticitem/StatisticItemCommentData.h"
#include "data/model/siteaudit/statisticitem/StatisticItemQuantityData.h"
#include "data/model/siteaudit/statisticitem/StatisticItemWorkOrderData.h"
#include "qorsdk/json/Record.h"

namespace qorsdk {

/// The stored details of one earlier result of a check item.
struct StatisticItemComponentsData {
    std::vector<StatisticItemWorkOrderData> workOrders{};
    std::vector<StatisticItemCommentData> comments{};
    std::optional<StatisticItemQuantityData> quantity{};  // absent when none was stored
    QORSDK_RECORD(StatisticItemComponentsData)
};

}  // namespace qorsdk
