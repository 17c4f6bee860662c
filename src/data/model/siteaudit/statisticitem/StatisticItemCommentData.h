#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "data/model/siteaudit/statisticitem/StatisticItemAttachmentData.h"
#include "qorsdk/json/Record.h"

namespace qorsdk {

/// A comment of an earlier result.
struct StatisticItemCommentData {
    std::int32_t id = 0;  // the key of the stored row
    std::int32_t serverId = 0;
    std::int32_t statisticItemId = 0;  // the earlier result it belongs to
    std::string auditCheckItemId{};    // the current check item
    std::string date{};
    std::string description{};
    std::vector<StatisticItemAttachmentData> attachments{};
    QORSDK_RECORD(StatisticItemCommentData)
};

}  // namespace qorsdk
