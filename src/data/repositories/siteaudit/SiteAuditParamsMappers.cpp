/*
 * Builds the store's parameter records for areas, check lists and check items, with text keys put
 * together from the parent's key and a name. Both overloads of mapFromExistedCheckItem end in
 * mapWithKey, which applies the rating rules; they differ only in whether the key is the ordinary
 * one or goes through TreeKeys. mapFromCheckItemName first fills a downloaded-style item with
 * defaults and then takes the same path. TreeKeys remembers the keys it has given out, so one
 * instance has to serve a whole tree and be asked in the tree's order.
 */
#include "data/repositories/siteaudit/SiteAuditParamsMappers.h"

#include "data/model/siteaudit/systemdata/AuditCheckItemRatingSystemData.h"

namespace qorsdk {

namespace {

using RatingSystem = AuditCheckItemRatingSystemData;

// The stored code without the site-planning switch: weighted and percentage items are rated
// pass/fail, a code without entry is unknown.
std::int32_t reducedRatingSystem(std::int32_t code) noexcept {
    // A code equal to no entry falls out of the loop, so an unrecognised number is never stored as
    // it came.
    for (RatingSystem entry : values(RatingSystem{})) {
        if (value(entry) != code) continue;
        if (entry == RatingSystem::WEIGHTED || entry == RatingSystem::PERCENTAGE) return value(RatingSystem::PASS_FAIL);
        return code;
    }
    return value(RatingSystem::UNKNOWN);
}

// The ordinary key of a check item: its list's key and its name.
std::string checkItemKey(const std::string& auditCheckListId, const std::string& name) {
    // The parent's key is nested whole, so the key changes if the list's key does. List "L" with
    // item "Door" gives "checkListId=L_checkItemName=Door".
    return "checkListId=" + auditCheckListId + "_checkItemName=" + name;
}

}  // namespace

AuditAreaInfoLocalParams AuditAreaParamsMapper::map(const AuditInfoRootData::Area& area,
                                                    std::int64_t auditInfoId) const {
    // With auditInfoId 12 and auditAreaId "7" the key is "auditId=12_areaId=7". The serverId is
    // stored as a field of its own and takes no part in the key.
    return {"auditId=" + std::to_string(auditInfoId) + "_areaId=" + area.auditAreaId, auditInfoId, area.serverId,
            area.name, area.sortOrder};
}

// Always gives the plain key; a second list of the same name in an area gets its suffix from
// TreeKeys::distinct, not from here.
AuditCheckListInfoLocalParams AuditCheckListParamsMapper::map(const AuditInfoRootData::Area::CheckLists& checkList,
                                                              const std::string& auditAreaId, bool isCustom) const {
    return {"areaId=" + auditAreaId + "_checkListName=" + checkList.name,
            auditAreaId,
            checkList.name,
            checkList.sortOrder,
            isCustom,
            checkList.isUnlisted,
            checkList.serverId};
}

AuditCheckItemParamsMapper::AuditCheckItemParamsMapper(std::shared_ptr<const SiteAuditToolsProvider> tools,
                                                       StatisticItemLocalParamsMapper statisticItemMapper,
                                                       IssueLocalParamsMapper issueMapper)
    : tools_(std::move(tools)), statisticItemMapper_(statisticItemMapper), issueMapper_(issueMapper) {}

std::string TreeKeys::distinct(std::string key) {
    // The set stores a copy, so `key` is still whole for the return or for the suffixes below.
    if (held_.insert(key).second) return key;
    // Three uses of "K" give "K", "K_occurrence=2" and "K_occurrence=3". Suffixed keys are held
    // too, so if an earlier name already produced "K_occurrence=2", the search moves on to 3.
    for (std::uint32_t occurrence = 2;; ++occurrence) {
        std::string suffixed = key + "_occurrence=" + std::to_string(occurrence);
        if (held_.insert(suffixed).second) return suffixed;
    }
}

std::string TreeKeys::next(const std::string& auditCheckListId, const std::string& name) {
    return distinct(checkItemKey(auditCheckListId, name));
}

AuditCheckItemInfoLocalParams AuditCheckItemParamsMapper::mapFromExistedCheckItem(
    bool isSitePlanningV2, const std::string& auditCheckListId,
    const AuditInfoRootData::Area::CheckLists::CheckItem& item, const CheckItemsSourceData& source,
    std::vector<std::int32_t> existedWorkOrderIds) const {
    // The key isn't compared with any other here; a caller storing a new item has to check for
    // itself that the key is free.
    return mapWithKey(checkItemKey(auditCheckListId, item.name), isSitePlanningV2, auditCheckListId, item, source,
                      std::move(existedWorkOrderIds));
}

AuditCheckItemInfoLocalParams AuditCheckItemParamsMapper::mapFromExistedCheckItem(
    bool isSitePlanningV2, const std::string& auditCheckListId,
    const AuditInfoRootData::Area::CheckLists::CheckItem& item, const CheckItemsSourceData& source,
    std::vector<std::int32_t> existedWorkOrderIds, TreeKeys& keys) const {
    return mapWithKey(keys.next(auditCheckListId, item.name), isSitePlanningV2, auditCheckListId, item, source,
                      std::move(existedWorkOrderIds));
}

AuditCheckItemInfoLocalParams AuditCheckItemParamsMapper::mapWithKey(
    std::string checkItemId, bool isSitePlanningV2, const std::string& auditCheckListId,
    const AuditInfoRootData::Area::CheckLists::CheckItem& item, const CheckItemsSourceData& source,
    std::vector<std::int32_t> existedWorkOrderIds) const {
    AuditCheckItemInfoLocalParams p;
    // Set before the issues and statistic items, which copy it as their parent key; the parameter
    // is empty of use after this move.
    p.checkItemId = std::move(checkItemId);
    p.auditCheckListId = auditCheckListId;
    p.name = item.name;
    p.description = item.description;
    p.date = item.date;
    p.impact = item.impact;
    p.status = item.status;
    p.range = item.range;
    p.isUseNumericRatingSystem = item.isUseNumericRatingSystem;
    p.quantity = item.quantity;
    p.quantityId = item.quantityId;
    p.isUnlisted = item.isUnlisted;
    p.workOrderIds = item.workOrderIds;
    p.serverId = item.serverId;
    // Under the switch the code is stored as received, even one that matches no known entry.
    p.ratingSystem = isSitePlanningV2 ? item.system : reducedRatingSystem(item.system);
    // Without the switch the item's own threshold is ignored: a numeric item gets 3, all others 2.
    // A weighted item is thus stored as pass/fail with threshold 2.
    p.passThreshold = isSitePlanningV2 ? item.passThreshold : (item.system == value(RatingSystem::NUMERIC) ? 3 : 2);
    // An item from any other source starts unrated, whatever score it carries.
    const bool keepsScore = source.is<CheckItemsSourceData::CompletedAudit>() ||
                            (source.is<CheckItemsSourceData::NewCheckItem>() && isSitePlanningV2);
    p.score = keepsScore ? item.score : SiteAuditToolsProvider::RATING_UNTOUCHED_SCORE_VALUE;
    // The item's place isn't taken from its position in the tree; each record leaves here with 0.
    p.sortOrder = 0;
    p.issues.reserve(item.issues.size());
    for (const SiteAuditIssueData& issue : item.issues)
        p.issues.push_back({issue.id, p.checkItemId, issue.description, issue.date, issue.persistent, issue.userName,
                            issue.attachments});
    p.statisticItems.reserve(item.statisticItems.size());
    // Two item ids go in: first the local key, which ties the row to its parent, then the id the
    // statistic item came with.
    for (const SiteAuditStatisticItemData& s : item.statisticItems)
        p.statisticItems.push_back({p.checkItemId, s.checkItemId, s.date, s.status, s.statusNumeric,
                                    s.useNumericRatingSystem, s.workOrderCount, s.commentsCount, s.attachmentsCount,
                                    s.quantityCount, s.score, s.system, s.range});
    p.existedWorkOrderIds = std::move(existedWorkOrderIds);
    return p;
}

AuditCheckItemInfoLocalParams AuditCheckItemParamsMapper::mapFromCheckItemName(
    bool isSitePlanningV2, const std::string& auditCheckListId, std::int32_t ratingSystem, const std::string& name,
    const std::string& description, std::vector<std::int32_t> range, std::int32_t passThreshold,
    const std::string& date) const {
    AuditInfoRootData::Area::CheckLists::CheckItem item;
    item.serverId = 0;
    item.name = name;
    item.description = description;
    item.date = date;
    item.score = SiteAuditToolsProvider::RATING_UNTOUCHED_SCORE_VALUE;
    item.system = ratingSystem;
    item.status = 0;  // untouched
    item.isUseNumericRatingSystem = tools_->isUseNumericRatingSystem(ratingSystem);
    // Zero counts as a given threshold; only a negative one asks for the default. Without the
    // switch the choice made here is replaced in mapWithKey by 3 or 2.
    item.passThreshold = passThreshold >= 0 ? passThreshold : tools_->providePathThreshold(ratingSystem);
    // The range, unlike the threshold, is kept with or without the switch.
    item.range = range.empty() ? tools_->provideRange(ratingSystem) : std::move(range);
    const CheckItemsSourceData source(CheckItemsSourceData::NewCheckItem::shared());
    // Uses the overload without TreeKeys, so a name already in the list yields the key of the
    // existing item.
    return mapFromExistedCheckItem(isSitePlanningV2, auditCheckListId, item, source, {});
}

}  // namespace qorsdk
