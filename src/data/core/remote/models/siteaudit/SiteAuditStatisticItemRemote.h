#pragma once
// One statistic summary of a check item (or of an issue) inside the audit tree and the
// check-item templates.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "qorsdk/json/Record.h"

namespace qorsdk::remote {

/// Every key may be absent and reads as null; nothing has another default.
struct SiteAuditStatisticItemRemote {
    std::optional<std::int32_t> checkItemId{};  // "CheckListItemId"
    std::optional<std::string> date{};
    std::optional<std::int32_t> status{};
    std::optional<std::int32_t> statusNumeric{};
    std::optional<bool> useNumericRatingSystem{};
    std::optional<std::int32_t> workOrderCount{};  // "WorkOrdersCount"
    std::optional<std::int32_t> commentsCount{};
    std::optional<std::int32_t> attachmentsCount{};
    std::optional<std::int32_t> quantityCount{};
    std::optional<std::int32_t> score{};
    std::optional<std::int32_t> system{};
    std::optional<std::vector<std::int32_t>> range{};
    QORSDK_RECORD(SiteAuditStatisticItemRemote)
};

}  // namespace qorsdk::remote
