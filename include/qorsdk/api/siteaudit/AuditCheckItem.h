#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "qorsdk/api/account/SealedValue.h"
#include "qorsdk/api/siteaudit/AuditCheckItemRatingSystem.h"
#include "qorsdk/api/siteaudit/CheckItemComment.h"
#include "qorsdk/api/siteaudit/ExistedWorkOrder.h"
#include "qorsdk/api/siteaudit/RatingValue.h"
#include "qorsdk/api/siteaudit/WorkOrderTemplate.h"
#include "qorsdk/api/workorder/SelectorSingleton.h"
#include "qorsdk/json/Record.h"

namespace qorsdk {

/// A quantity recorded on a check item.
struct AuditCheckItemQuantityExist {
    std::string title{};  // the quantity's label
    std::int32_t value = 0;
    QORSDK_RECORD(AuditCheckItemQuantityExist)
};

/// No quantity is recorded on the check item: one shared value, equal only to itself, shown and
/// hashed by its short name "NotExist".
struct AuditCheckItemQuantityNotExist : detail::SelectorSingleton<AuditCheckItemQuantityNotExist> {
    static constexpr std::string_view kName = "NotExist";
};

/// The quantity of a check item, or none.
class AuditCheckItemQuantity : public detail::SealedValue<AuditCheckItemQuantityExist, AuditCheckItemQuantityNotExist> {
public:
    using Exist = AuditCheckItemQuantityExist;
    using NotExist = AuditCheckItemQuantityNotExist;
    using SealedValue::SealedValue;
    /// No quantity.
    AuditCheckItemQuantity() : SealedValue(NotExist::shared()) {}
};

/// One check item with everything recorded on it.
struct AuditCheckItem {
    /// The summary of one statistic item of the check item, as the server reports it.
    struct StatisticItemShort {
        std::int32_t id = 0;
        std::string auditCheckItemId{};
        std::string date{};
        std::int32_t status = 0;
        std::int32_t statusNumeric = 0;
        bool isUseNumericRatingSystem = false;
        std::int32_t workOrderCount = 0;
        std::int32_t commentsCount = 0;
        std::int32_t attachmentsCount = 0;
        std::int32_t quantityCount = 0;
        std::optional<std::int32_t> score{};  // absent when none was recorded
        std::int32_t system = 0;              // the id of its rating system
        std::vector<std::int32_t> range{};
        QORSDK_RECORD(StatisticItemShort)
    };
    using Quantity = AuditCheckItemQuantity;

    std::string auditCheckItemId{};
    std::string name{};
    std::string description{};
    std::int32_t passThreshold = 0;  // a score
    RatingValue ratingValue{};  // Untouched by default
    AuditCheckItemRatingSystem ratingSystem = AuditCheckItemRatingSystem::UNKNOWN;
    Quantity quantity{};  // NotExist by default
    std::string date{};  // when created or last changed
    std::vector<std::int32_t> range{};  // the scores of the rating choices, in order
    bool isImpactVeto = false;    // the impact text is "Veto", ignoring case
    bool isImpactIgnore = false;  // the impact text is "Ignore", ignoring case
    bool isUnlisted = false;      // taken out of the audit
    std::vector<CheckItemComment> comments{};
    std::vector<WorkOrderTemplate> workOrderTemplates{};  // work orders proposed on the item
    std::vector<StatisticItemShort> shortStatisticItems{};
    std::vector<ExistedWorkOrder> existedWorkOrders{};  // already created on the server
    QORSDK_RECORD(AuditCheckItem)
};

}  // namespace qorsdk
