#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "qorsdk/api/siteaudit/StatisticItemAttachment.h"
#include "qorsdk/json/Record.h"

namespace qorsdk {

/// A comment of a statistic item.
struct StatisticItemComment {
    std::int32_t id = 0;  // its key in the offline store
    std::int32_t serverId = 0;
    std::int32_t statisticItemId = 0;
    std::string auditCheckItemId{};
    std::string date{};
    std::string description{};
    std::vector<StatisticItemAttachment> attachments{};
    QORSDK_RECORD(StatisticItemComment)
};

}  // namespace qorsdk
