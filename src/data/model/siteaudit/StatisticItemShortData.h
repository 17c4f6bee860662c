#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "qorsdk/json/Record.h"

namespace qorsdk {

/// The result of the same check item in an earlier audit, as a summary.
struct StatisticItemShortData {
    std::int32_t id = 0;  // the earlier check item's id on the server: the key of its details
    std::string auditCheckItemId{};  // the current check item
    std::string date{};
    std::int32_t status = 0;
    std::int32_t statusNumeric = 0;
    bool isUseNumericRatingSystem = false;
    std::int32_t workOrderCount = 0;
    std::int32_t commentsCount = 0;
    std::int32_t attachmentsCount = 0;
    std::int32_t quantityCount = 0;
    std::optional<std::int32_t> score{};
    std::int32_t system = 0;  // rating-system code
    std::vector<std::int32_t> range{};
    QORSDK_RECORD(StatisticItemShortData)
};

}  // namespace qorsdk
