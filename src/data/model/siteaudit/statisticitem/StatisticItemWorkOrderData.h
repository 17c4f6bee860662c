#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "data/model/siteaudit/statisticitem/StatisticItemAttachmentData.h"
#include "qorsdk/json/Record.h"

namespace qorsdk {

/// A work order of an earlier result.
struct StatisticItemWorkOrderData {
    std::int32_t id = 0;  // the key of the stored row
    std::int32_t serverId = 0;
    std::int32_t statisticItemId = 0;  // the earlier result it belongs to
    std::string auditCheckItemId{};    // the current check item
    std::string description{};
    std::string priority{};
    std::string scheduleDate{};
    std::string problemCode{};
    std::vector<StatisticItemAttachmentData> attachments{};
    QORSDK_RECORD(StatisticItemWorkOrderData)
};

}  // namespace qorsdk
