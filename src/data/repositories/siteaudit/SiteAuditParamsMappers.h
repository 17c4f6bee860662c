#pragma once
// The parameter records of the offline store made from a downloaded audit tree or a check
// item the user adds: local keys that nest the parent's key, and the stored rating rules.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/core/local/siteaudit/SiteAuditLocalParams.h"
#include "data/model/siteaudit/local/AuditInfoRootData.h"
#include "qorsdk/api/siteaudit/SiteAuditToolsProvider.h"

namespace qorsdk {

class AuditAreaParamsMapper {
public:
    /// Keyed "auditId=<auditInfoId>_areaId=<the area's server id>".
    AuditAreaInfoLocalParams map(const AuditInfoRootData::Area& area, std::int64_t auditInfoId) const;
};

class AuditCheckListParamsMapper {
public:
    /// Keyed "areaId=<auditAreaId>_checkListName=<name>".
    AuditCheckListInfoLocalParams map(const AuditInfoRootData::Area::CheckLists& checkList,
                                      const std::string& auditAreaId, bool isCustom) const;
};

/// The issues of a downloaded check item; their conversion is part of the check-item mapper.
class IssueLocalParamsMapper {};
/// The statistic items of a downloaded check item; their conversion is part of the check-item
/// mapper.
class StatisticItemLocalParamsMapper {};

class AuditCheckItemParamsMapper {
public:
    AuditCheckItemParamsMapper(std::shared_ptr<const SiteAuditToolsProvider> tools,
                               StatisticItemLocalParamsMapper statisticItemMapper, IssueLocalParamsMapper issueMapper);

    /// Keyed "checkListId=<auditCheckListId>_checkItemName=<name>". Without the site-planning
    /// switch the rating system is reduced to unknown, pass/fail or numeric, with the default
    /// threshold; the score is kept only from a completed audit (or a new item under the switch).
    AuditCheckItemInfoLocalParams mapFromExistedCheckItem(bool isSitePlanningV2, const std::string& auditCheckListId,
                                                          const AuditInfoRootData::Area::CheckLists::CheckItem& checkItem,
                                                          const CheckItemsSourceData& source,
                                                          std::vector<std::int32_t> existedWorkOrderIds) const;
    /// A new, unrated item; a negative threshold or an empty range takes the rating system's
    /// default.
    AuditCheckItemInfoLocalParams mapFromCheckItemName(bool isSitePlanningV2, const std::string& auditCheckListId,
                                                       std::int32_t ratingSystem, const std::string& name,
                                                       const std::string& description, std::vector<std::int32_t> range,
                                                       std::int32_t passThreshold, const std::string& date) const;

private:
    std::shared_ptr<const SiteAuditToolsProvider> tools_;
    [[maybe_unused]] StatisticItemLocalParamsMapper statisticItemMapper_;
    [[maybe_unused]] IssueLocalParamsMapper issueMapper_;
};

}  // namespace qorsdk
