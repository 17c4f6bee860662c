#pragma once
// The parameter records of the offline store made from a downloaded audit tree or a check
// item the user adds: local keys that nest the parent's key, and the stored rating rules.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_set>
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

/// The local keys given to the check lists and check items of one downloaded audit tree, in the
/// service's order. A list's key is "areaId=<auditAreaId>_checkListName=<name>", an item's
/// "checkListId=<auditCheckListId>_checkItemName=<name>". The service may send two lists of one
/// name in an area, or two items of one name in a list, and a key names one stored row: so that
/// every list and item sent is stored, one whose key an earlier one of the tree already holds
/// gets "_occurrence=<n>" appended, n being the first number from 2 up that gives a key not held
/// yet. Downloading the same tree again gives every list and item the same key. A suffixed item
/// key still begins with its list's prefix, as every reader of the keys expects.
class TreeKeys {
public:
    /// `key` when no earlier list or item of the tree holds it, otherwise `key` with the suffix.
    std::string distinct(std::string key);
    /// The key of the next item of the tree, named `name`, in the list `auditCheckListId`.
    std::string next(const std::string& auditCheckListId, const std::string& name);

private:
    std::unordered_set<std::string> held_;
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
    /// The same, for an item of a downloaded tree: keyed by `keys`, which holds the keys of the
    /// tree's earlier items, so that an item of a name already used in its list gets a key of its own.
    AuditCheckItemInfoLocalParams mapFromExistedCheckItem(bool isSitePlanningV2, const std::string& auditCheckListId,
                                                          const AuditInfoRootData::Area::CheckLists::CheckItem& checkItem,
                                                          const CheckItemsSourceData& source,
                                                          std::vector<std::int32_t> existedWorkOrderIds,
                                                          TreeKeys& keys) const;
    /// A new, unrated item; a negative threshold or an empty range takes the rating system's
    /// default.
    AuditCheckItemInfoLocalParams mapFromCheckItemName(bool isSitePlanningV2, const std::string& auditCheckListId,
                                                       std::int32_t ratingSystem, const std::string& name,
                                                       const std::string& description, std::vector<std::int32_t> range,
                                                       std::int32_t passThreshold, const std::string& date) const;

private:
    AuditCheckItemInfoLocalParams mapWithKey(std::string checkItemId, bool isSitePlanningV2,
                                             const std::string& auditCheckListId,
                                             const AuditInfoRootData::Area::CheckLists::CheckItem& item,
                                             const CheckItemsSourceData& source,
                                             std::vector<std::int32_t> existedWorkOrderIds) const;

    std::shared_ptr<const SiteAuditToolsProvider> tools_;
    [[maybe_unused]] StatisticItemLocalParamsMapper statisticItemMapper_;
    [[maybe_unused]] IssueLocalParamsMapper issueMapper_;
};

}  // namespace qorsdk
