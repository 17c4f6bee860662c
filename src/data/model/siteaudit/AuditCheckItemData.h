#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/model/siteaudit/CheckItemCommentData.h"
#include "data/model/siteaudit/RatingValueData.h"
#include "data/model/siteaudit/StatisticItemShortData.h"
#include "data/model/siteaudit/systemdata/AuditCheckItemRatingSystemData.h"
#include "data/model/siteaudit/workorder/ExistedWorkOrderData.h"
#include "qorsdk/json/Record.h"

namespace qorsdk {

/// One check item with its rating and everything attached to it.
struct AuditCheckItemData {
    std::int32_t serverId = 0;
    std::string auditCheckItemId{};  // the key in the offline store
    std::string name{};
    std::string description{};
    std::string date{};  // when last changed
    AuditCheckItemRatingSystemData ratingSystem = AuditCheckItemRatingSystemData::UNKNOWN;
    RatingValueData ratingValue{};  // derived from score, system and range; Untouched by default
    std::vector<std::int32_t> range{};
    std::int32_t score = -1;  // -1 not rated yet, -2 not applicable, otherwise the rating's score
    std::int32_t sortOrder = 0;
    std::int32_t passThreshold = 0;
    bool isUnlisted = false;
    std::string impact{};  // "Veto" and "Ignore" are the classes the public model recognises
    std::vector<StatisticItemShortData> shortStatisticItems{};
    std::vector<CheckItemCommentData> comments{};
    std::optional<std::pair<std::string, std::int32_t>> quantity{};  // (unit, value); absent when none
    std::int32_t quantityId = 0;
    /// Empty as read from the offline store; the site-audit repository fills it in.
    std::vector<ExistedWorkOrderData> existedWorkOrders{};
    QORSDK_RECORD(AuditCheckItemData)
};

}  // namespace qorsdk
