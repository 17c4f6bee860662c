// Construction, search history, the change flag, audit headers, areas and check lists.
#include "data/core/local/siteaudit/SiteAuditLocalDataSourceImpl.h"

#include <algorithm>

namespace qorsdk {

// The parameter is moved from in the first initializer, so the later ones must go through the
// member `database_`; reading the parameter `database` there would dereference an emptied pointer.
// The mappers are small values and are simply copied.
SiteAuditLocalDataSourceImpl::SiteAuditLocalDataSourceImpl(
    std::shared_ptr<QorSdkDatabase> database, AuditInfoLocalMapper auditInfoMapper,
    AuditCheckItemLocalMapper checkItemMapper, AuditCheckItemTemplateLocalMapper checkItemTemplateMapper,
    CheckItemCommentLocalMapper commentMapper, CommentAttachmentLocalMapper commentAttachmentMapper,
    WorkOrderLocalMapper workOrderMapper)
    : database_(std::move(database)),
      audits_(database_->queries<AuditInfoQueries>()),
      areas_(database_->queries<AuditAreaQueries>()),
      checkLists_(database_->queries<AuditCheckListQueries>()),
      checkItems_(database_->queries<AuditCheckItemQueries>()),
      statisticItems_(database_->queries<StatisticItemQueries>()),
      comments_(database_->queries<CheckItemCommentQueries>()),
      commentAttachments_(database_->queries<CommentAttachmentQueries>()),
      searchHistory_(database_->queries<SearchHistoryQueries>()),
      checkListTemplates_(database_->queries<AuditCheckListTemplateQueries>()),
      checkItemTemplates_(database_->queries<AuditCheckItemTemplateQueries>()),
      auditInfoMapper_(auditInfoMapper),
      checkItemMapper_(checkItemMapper),
      checkItemTemplateMapper_(checkItemTemplateMapper),
      commentMapper_(commentMapper),
      commentAttachmentMapper_(commentAttachmentMapper),
      workOrderMapper_(workOrderMapper) {}

// Search history.

Task<std::vector<SearchHistoryItemData>> SiteAuditLocalDataSourceImpl::getOnSearchHistory(std::int64_t userId) {
    std::vector<SearchHistoryItemData> items;
    // The user id in each item is the argument, since the query already selected by it; date and
    // text come from the row.
    for (const SearchHistoryItemLocal& row : searchHistory_.getByUserId(userId).executeAsList())
        items.push_back({row.id, userId, row.startDate, row.text});
    co_return items;
}

Task<void> SiteAuditLocalDataSourceImpl::addSearchHistoryItem(SearchHistoryItemData item) {
    // Takes only user, date and text from `item`. Null goes in the first place, so an id carried
    // by `item` has no influence on the stored row.
    searchHistory_.insert(std::nullopt, item.userId, item.date, item.text);
    co_return;
}

Task<void> SiteAuditLocalDataSourceImpl::deleteSearchHistoryItemById(std::int64_t id) {
    searchHistory_.transaction([&] { searchHistory_.delete_(id); });
    co_return;
}

// The change flag.

Task<void> SiteAuditLocalDataSourceImpl::makeAuditAsChanged(std::int64_t auditInfoId) {
    audits_.transaction([&] { audits_.makeAdChanged(true, auditInfoId); });
    co_return;
}

Task<void> SiteAuditLocalDataSourceImpl::makeAuditAsUnchanged(std::int64_t auditInfoId) {
    audits_.transaction([&] { audits_.makeAdChanged(false, auditInfoId); });
    co_return;
}

// Audit headers.

Task<std::vector<AuditData>> SiteAuditLocalDataSourceImpl::getAuditInfo(std::int32_t userId) {
    co_return auditList(audits_.auditInfoWithItemsCountByUserId(userId).executeAsList(),
                        audits_.getByUserId(userId).executeAsList());
}

// Merges two reads of one user's audits: counted rows go first because they hold more than the
// plain ones, and a plain row is added only if its audit is not there yet. Rows with a server id
// other than 0 are dropped from both. With counted rows 1 (server 0) and 2 (server 7) and plain
// rows 1, 2 and 3 (server 0), the result is 1, 3.
std::vector<AuditData> SiteAuditLocalDataSourceImpl::auditList(
    const std::vector<AuditInfoWithItemsCountByUserId>& counted, const std::vector<AuditInfoLocal>& plain) const {
    std::vector<AuditData> audits;
    for (const auto& row : counted)
        if (row.serverId == 0) audits.push_back(auditInfoMapper_.mapLocalToData(row));
    // Fixes the end of the counted part before the loop appends to the same vector, so plain rows
    // are compared with counted audits and not with one another.
    const std::size_t countedSize = audits.size();
    for (const AuditInfoLocal& row : plain) {
        // The iterator is computed anew on each pass: `push_back` below can reallocate the vector,
        // and an iterator kept from an earlier pass would then dangle.
        const auto countedEnd = audits.begin() + static_cast<std::ptrdiff_t>(countedSize);
        const bool isCounted = std::any_of(audits.begin(), countedEnd, [&row](const AuditData& audit) {
            return audit.auditInfoId == row.auditInfoId;
        });
        if (row.serverId == 0 && !isCounted) audits.push_back(auditInfoMapper_.mapLocalToData(row));
    }
    return audits;
}

Task<std::optional<AuditData>> SiteAuditLocalDataSourceImpl::getAuditInfoById(std::int64_t auditInfoId) {
    // The count joins through the check lists, so an audit without any has no counted row: it
    // is read as it is stored, with nothing left to rate, as `getAuditInfo` lists it.
    std::optional<AuditData> audit;
    // No filter on the server id here, unlike in `auditList`: an audit the service already knows
    // is found too. The result is empty only if both reads find nothing.
    if (auto row = audits_.auditInfoWithItemsCount(auditInfoId).executeAsOneOrNull())
        audit = auditInfoMapper_.mapLocalToData(*row);
    else if (auto plain = audits_.getById(auditInfoId).executeAsOneOrNull())
        audit = auditInfoMapper_.mapLocalToData(*plain);
    co_return audit;
}

Task<std::vector<AuditData>> SiteAuditLocalDataSourceImpl::getAuditsInfoByLocationAndTemplateId(
    std::int32_t locationId, std::int32_t templateId, bool isSearchCompletedAlso) {
    std::vector<AuditData> audits;
    // Without the flag only audits with server id 0 pass; with it every row of the location and
    // template does. These are plain rows, so the counts that `getAuditInfo` takes from counted
    // rows are not read here.
    for (const AuditInfoLocal& row : audits_.getByLocationAndTemplateId(locationId, templateId).executeAsList())
        if (isSearchCompletedAlso || row.serverId == 0) audits.push_back(auditInfoMapper_.mapLocalToData(row));
    co_return audits;
}

Task<bool> SiteAuditLocalDataSourceImpl::hasAuditInfoById(std::int64_t auditInfoId) {
    co_return !audits_.getById(auditInfoId).executeAsList().empty();
}

Task<bool> SiteAuditLocalDataSourceImpl::hasAuditInfoByServerId(std::int32_t serverId) {
    // Server id 0 is shared by the audits unknown to the service, so asking for 0 tells whether
    // any such audit is stored, not whether a particular one is.
    co_return !audits_.getByServerId(serverId).executeAsList().empty();
}

Task<void> SiteAuditLocalDataSourceImpl::saveAuditInfo(AuditInfoLocalParams audit) {
    writeAuditInfo(audit);
    co_return;
}

Task<void> SiteAuditLocalDataSourceImpl::saveAuditTree(AuditInfoLocalParams audit,
                                                        std::vector<AuditAreaInfoLocalParams> areas,
                                                        std::vector<AuditCheckListInfoLocalParams> checkLists,
                                                        std::vector<AuditCheckItemInfoLocalParams> items) {
    // The outer transaction makes the four writes one unit: the transactions opened inside the
    // helpers join it, so a failing check item also undoes the audit, areas and check lists
    // written before it. Parents go first, since areas carry the audit's id and check lists the id
    // of their area.
    audits_.transaction([&] {
        writeAuditInfo(audit);
        writeAreas(areas);
        writeCheckLists(checkLists);
        writeCheckItems(items);
    });
    co_return;
}

void SiteAuditLocalDataSourceImpl::writeAuditInfo(const AuditInfoLocalParams& audit) {
    // The row is filled field by field, so a field added to the row type but not copied here
    // compiles and is stored with its default value.
    AuditInfoLocal row;
    row.auditInfoId = audit.auditInfoId;
    row.serverId = audit.serverId;
    row.userId = audit.userId;
    row.templateId = audit.templateId;
    row.templateName = audit.templateName;
    row.locationId = audit.locationId;
    row.locationName = audit.locationName;
    row.startDate = audit.startDate;
    row.timeZone = audit.timeZone;
    row.endDate = audit.endDate;
    row.isSendEmail = audit.isSendEmail;
    row.emails = audit.emails;
    row.city = audit.city;
    row.state = audit.state;
    row.zip = audit.zip;
    row.country = audit.country;
    row.isDataChange = audit.isDataChange;
    row.address = audit.address;
    row.storeId = audit.storeId;
    audits_.insert(row);
}

Task<void> SiteAuditLocalDataSourceImpl::removeAuditInfo(std::int64_t auditInfoId) {
    audits_.transaction([&] { audits_.deleteById(auditInfoId); });
    co_return;
}

// Areas.

Task<std::vector<AuditAreaData>> SiteAuditLocalDataSourceImpl::getAreasWithCheckLists(std::int64_t auditInfoId) {
    std::vector<AuditAreaData> areas;
    for (const AuditAreaLocal& areaRow : areas_.getAreasByAuditId(auditInfoId).executeAsList()) {
        AuditAreaData area = auditInfoMapper_.mapLocalToData(areaRow);
        // One read per area, thus 1 + n reads for n areas. An area for which this query gives no
        // rows is still returned.
        for (const AuditCheckListLocal& row : checkLists_.getItemsByAuditAreaId(area.auditAreaId).executeAsList())
            area.checkLists.push_back({row.serverId, row.checkListId, row.name, 0, 0, row.sortOrder, row.isUnlisted});
        areas.push_back(std::move(area));
    }
    co_return areas;
}

Task<void> SiteAuditLocalDataSourceImpl::saveAuditAreaInfo(std::vector<AuditAreaInfoLocalParams> areas) {
    writeAreas(areas);
    co_return;
}

void SiteAuditLocalDataSourceImpl::writeAreas(const std::vector<AuditAreaInfoLocalParams>& areas) {
    // One transaction for the whole vector: if one insert fails, none of the areas stays. An empty
    // vector writes nothing.
    areas_.transaction([&] {
        for (const AuditAreaInfoLocalParams& a : areas)
            areas_.insert({a.auditAreaId, a.auditInfoId, a.serverId, a.name, a.sortOrder});
    });
}

// Check lists.

Task<std::vector<std::string>> SiteAuditLocalDataSourceImpl::saveAuditCheckListInfo(
    std::vector<AuditCheckListInfoLocalParams> checkLists) {
    // Must come before the loop below, which moves the ids out of the parameters; written
    // afterwards, the rows would get emptied ids. The returned ids keep the order of the input.
    writeCheckLists(checkLists);
    std::vector<std::string> ids;
    ids.reserve(checkLists.size());
    for (AuditCheckListInfoLocalParams& l : checkLists) ids.push_back(std::move(l.checkListId));
    co_return ids;
}

void SiteAuditLocalDataSourceImpl::writeCheckLists(const std::vector<AuditCheckListInfoLocalParams>& checkLists) {
    checkLists_.transaction([&] {
        // The row is built by position. `isCustom` and `isUnlisted` are neighbours of the same
        // kind, so swapping them would compile and store the wrong flags.
        for (const AuditCheckListInfoLocalParams& l : checkLists)
            checkLists_.insert({l.checkListId, l.auditAreaId, l.name, l.isCustom, l.isUnlisted, l.sortOrder, l.serverId});
    });
}

Task<void> SiteAuditLocalDataSourceImpl::updateAuditCheckList(std::string checkListId, std::string name) {
    // The new name comes first and the key second, the reverse of this method's own parameters;
    // both are strings, so the compiler would not notice an exchange.
    checkLists_.updateName(name, checkListId);
    co_return;
}

Task<bool> SiteAuditLocalDataSourceImpl::isCustomAuditCheckList(std::string checkListId) {
    // Requires the row to exist: `executeAsOne` has no empty result to hand back, unlike the
    // `executeAsOneOrNull` in `getAuditInfoById`. Ask only about a stored check list.
    co_return checkLists_.getById(checkListId).executeAsOne().isCustom;
}

Task<void> SiteAuditLocalDataSourceImpl::removeAuditCheckList(std::string checkListId) {
    checkLists_.deleteById(checkListId);
    co_return;
}

Task<void> SiteAuditLocalDataSourceImpl::removeAuditCheckListItems(std::string checkListId) {
    // Selects items by the id of their list and leaves the list row itself alone;
    // `removeAuditCheckList` is the call that addresses that row.
    checkItems_.deleteByCkeckListId(checkListId);
    co_return;
}

}  // namespace qorsdk
