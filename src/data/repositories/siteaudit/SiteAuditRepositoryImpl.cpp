// The site-audit repository's collaborators, its audit downloads, and the operations that only
// read or mark the offline store, which it forwards to the store-only operations.
#include "data/repositories/siteaudit/SiteAuditRepositoryImpl.h"

#include <exception>
#include <iterator>

#include "qorsdk/core/Logger.h"
#include "qorsdk/core/Throwable.h"

namespace qorsdk {

// Downloads an audit tree from the remote source, turns it into area, check-list and check-item
// rows and gives them to the local store in one save; the other public methods here hand their
// call to offline_. The three downloads share one path: check the store, fetch, check again, then
// saveAuditInfoResponse. The check is repeated because other work can change the store while a
// download is suspended. The constructor builds offline_ from the members, since the parameters
// are already moved from, so offline_ must stay declared after the members it reads: members are
// initialized in declaration order.
SiteAuditRepositoryImpl::SiteAuditRepositoryImpl(
    std::shared_ptr<DeviceProvider> deviceProvider, std::shared_ptr<TokenRepository> tokenRepository,
    std::shared_ptr<SiteAuditLocalDataSource> localDataSource,
    std::shared_ptr<SiteAuditRemoteDataSource> remoteDataSource,
    std::shared_ptr<WorkOrderRemoteDataSource> workOrderRemoteDataSource,
    std::shared_ptr<ProvidersRemoteDataSource> providersRemoteDataSource, AuditInfoMapper auditInfoMapper,
    AuditAreaMapper auditAreaMapper, AuditCheckItemMapper auditCheckItemMapper,
    AuditCheckItemParamsMapper auditCheckItemParamsMapper, AuditCheckListParamsMapper auditCheckListParamsMapper,
    AuditAreaParamsMapper auditAreaParamsMapper, CommentParamsMapper commentParamsMapper,
    WorkOrderTemplateMapper workOrderTemplateMapper, CheckItemCommentMapper checkItemCommentMapper,
    AuditAttachmentMapper auditAttachmentMapper, WorkOrderTemplateParamsMapper workOrderTemplateParamsMapper,
    AuditCheckListRemoteParamsMapper auditCheckListRemoteParamsMapper,
    WorkOrderAttachmentMapper workOrderAttachmentMapper, ServiceRequestInfoMapper serviceRequestInfoMapper,
    CommentAttachmentMapper commentAttachmentMapper, SearchHistoryItemMapper searchHistoryItemMapper,
    StatisticItemComponentsMapper statisticItemComponentsMapper, ExistedWorkOrderMapper existedWorkOrderMapper,
    std::shared_ptr<SiteAuditSendLocks> sendLocks)
    : deviceProvider_(std::move(deviceProvider)),
      tokenRepository_(std::move(tokenRepository)),
      localDataSource_(std::move(localDataSource)),
      remoteDataSource_(std::move(remoteDataSource)),
      workOrderRemoteDataSource_(std::move(workOrderRemoteDataSource)),
      providersRemoteDataSource_(std::move(providersRemoteDataSource)),
      auditInfoMapper_(std::move(auditInfoMapper)),
      auditAreaMapper_(std::move(auditAreaMapper)),
      auditCheckItemMapper_(std::move(auditCheckItemMapper)),
      auditCheckItemParamsMapper_(std::move(auditCheckItemParamsMapper)),
      auditCheckListParamsMapper_(std::move(auditCheckListParamsMapper)),
      auditAreaParamsMapper_(std::move(auditAreaParamsMapper)),
      commentParamsMapper_(std::move(commentParamsMapper)),
      workOrderTemplateMapper_(std::move(workOrderTemplateMapper)),
      checkItemCommentMapper_(std::move(checkItemCommentMapper)),
      auditAttachmentMapper_(std::move(auditAttachmentMapper)),
      workOrderTemplateParamsMapper_(std::move(workOrderTemplateParamsMapper)),
      auditCheckListRemoteParamsMapper_(std::move(auditCheckListRemoteParamsMapper)),
      workOrderAttachmentMapper_(std::move(workOrderAttachmentMapper)),
      serviceRequestInfoMapper_(std::move(serviceRequestInfoMapper)),
      commentAttachmentMapper_(std::move(commentAttachmentMapper)),
      searchHistoryItemMapper_(std::move(searchHistoryItemMapper)),
      statisticItemComponentsMapper_(std::move(statisticItemComponentsMapper)),
      existedWorkOrderMapper_(std::move(existedWorkOrderMapper)),
      sendLocks_(std::move(sendLocks)),
      offline_(std::make_shared<const SiteAuditOfflineOperations>(
          localDataSource_, auditInfoMapper_, auditAreaMapper_, auditCheckItemMapper_, workOrderTemplateMapper_,
          checkItemCommentMapper_, commentAttachmentMapper_, searchHistoryItemMapper_)) {}

// The caller's time stamp becomes the local id of the new audit: a stamp of 1700000000000 is
// stored as auditInfoId 1700000000000. A stamp that is already taken ends the call with
// IllegalArgumentException, before or after the download, and nothing is written in either case.
Task<void> SiteAuditRepositoryImpl::createAuditInfo(bool isSitePlanningV2, std::int32_t locationId,
                                                    std::string locationName, std::string storeId, std::string city,
                                                    std::string address, std::string state, std::string zip,
                                                    std::string country, std::int32_t templateId,
                                                    std::string templateName, std::int64_t currentTimeStamp,
                                                    std::int32_t userId, std::string timeZone,
                                                    std::string checkItemCreatedDate) {
    // Checking ahead of the download spares a request whose result could not be stored.
    co_await requireFreeLocalAuditId(currentTimeStamp);
    // A download that throws leaves the method here, before any write.
    AuditInfoRootData tree = co_await remoteDataSource_->getAuditInfo(locationId, templateId, checkItemCreatedDate);
    // The download suspended: another creation may have taken the id meanwhile.
    co_await requireFreeLocalAuditId(currentTimeStamp);
    const CheckItemsSourceData source(CheckItemsSourceData::OpenAudit::shared());
    // The `true` near the end is isDataChange: the new audit starts out marked as changed, whereas
    // both loads by id pass false.
    co_await saveAuditInfoResponse(isSitePlanningV2, std::move(tree), locationId, std::move(locationName),
                                   std::move(storeId), std::move(city), std::move(address), std::move(state),
                                   std::move(zip), std::move(country), templateId, std::move(templateName),
                                   currentTimeStamp, userId, std::move(timeZone), true, source);
}

// Returns true once the downloaded tree is stored, and false when a copy with unsent changes was
// left alone. A stored copy without such changes does not stop the load: it is fetched again and
// replaced. Server id 42 is stored under local id 42.
Task<bool> SiteAuditRepositoryImpl::loadOpenAuditById(bool isSitePlanningV2, std::int32_t locationId,
                                                      std::string locationName, std::int32_t templateId,
                                                      std::string templateName, std::int32_t auditId,
                                                      std::int32_t userId, std::string timeZone) {
    // A loaded audit is stored under its server id; a copy there with unsent work is kept.
    const std::int64_t localId = auditId;
    // The flag also reads false when no audit has this id, so a first load passes this check.
    if (co_await hasUnsentChanges(localId)) co_return false;
    AuditInfoRootData tree = co_await remoteDataSource_->getOpenAuditById(auditId);
    if (co_await hasUnsentChanges(localId)) co_return false;  // marked while the download ran
    // Loads of open and of completed audits both use the CompletedAudit source; OpenAudit serves
    // createAuditInfo. The value travels through saveAuditInfoResponse to the check-item mapper.
    const CheckItemsSourceData source(CheckItemsSourceData::CompletedAudit::shared());
    // isDataChange is false because the tree has just come from the service and holds no local
    // edits, so a later load may replace it.
    co_await saveAuditInfoResponse(isSitePlanningV2, std::move(tree), locationId, std::move(locationName), "", "", "",
                                   "", "", "", templateId, std::move(templateName), localId, userId,
                                   std::move(timeZone), false, source);
    co_return true;
}

// False has two causes here: the audit is stored already and isSitePlanningStatus is false, or the
// stored copy has unsent changes. With isSitePlanningStatus true, a stored copy is downloaded
// again as long as it is unmarked.
Task<bool> SiteAuditRepositoryImpl::loadCompletedAuditById(bool isSitePlanningV2, std::int32_t locationId,
                                                           std::string locationName, std::int32_t templateId,
                                                           std::string templateName, std::int32_t auditId,
                                                           std::int32_t userId, std::string timeZone,
                                                           bool isSitePlanningStatus) {
    // This lookup goes by server id, so it finds a stored audit whatever its local id is; the
    // checks for unsent changes below go by local id.
    const bool isStored = co_await localDataSource_->hasAuditInfoByServerId(auditId);
    if (isStored && !isSitePlanningStatus) co_return false;
    const std::int64_t localId = auditId;
    if (co_await hasUnsentChanges(localId)) co_return false;
    AuditInfoRootData tree = co_await remoteDataSource_->getCompletedAuditById(auditId, isSitePlanningStatus);
    if (co_await hasUnsentChanges(localId)) co_return false;  // marked while the download ran
    const CheckItemsSourceData source(CheckItemsSourceData::CompletedAudit::shared());
    co_await saveAuditInfoResponse(isSitePlanningV2, std::move(tree), locationId, std::move(locationName), "", "", "",
                                   "", "", "", templateId, std::move(templateName), localId, userId,
                                   std::move(timeZone), false, source);
    co_return true;
}

// ---- private steps of the downloads

Task<void> SiteAuditRepositoryImpl::saveAuditInfoResponse(
    bool isSitePlanningV2, AuditInfoRootData tree, std::int32_t locationId, std::string locationName,
    std::string storeId, std::string city, std::string address, std::string state, std::string zip,
    std::string country, std::int32_t templateId, std::string templateName, std::int64_t auditInfoId,
    std::int32_t userId, std::string timeZone, bool isDataChange, CheckItemsSourceData source) {
    // The caller must have checked auditInfoId beforehand, as nothing here looks at what the store
    // already holds under it. The server id comes from the tree, while auditInfoId is the local
    // key that also ties the areas to this audit.
    AuditInfoLocalParams audit;
    audit.serverId = tree.serverId;
    audit.auditInfoId = auditInfoId;
    audit.userId = userId;
    audit.templateId = templateId;
    audit.templateName = std::move(templateName);
    audit.locationId = locationId;
    audit.locationName = std::move(locationName);
    audit.storeId = std::move(storeId);
    audit.city = std::move(city);
    audit.address = std::move(address);
    audit.state = std::move(state);
    audit.zip = std::move(zip);
    audit.country = std::move(country);
    audit.startDate = tree.startDate;
    audit.timeZone = std::move(timeZone);
    // Stored without an end date on every path, loads of completed audits included.
    audit.endDate = std::nullopt;
    // The switch is derived, not downloaded: it is on exactly when the tree carries e-mail
    // addresses.
    audit.isSendEmail = !tree.emails.empty();
    audit.emails = tree.emails;
    audit.isDataChange = isDataChange;

    // The rows are built before anything is written, so that a tree that cannot be converted
    // leaves the store as it was.
    std::vector<AuditAreaInfoLocalParams> areas;
    std::vector<AuditCheckListInfoLocalParams> checkLists;
    std::vector<AuditCheckItemInfoLocalParams> checkItems;
    // Ten is only a starting capacity. An eleventh row makes the vector reallocate, which
    // invalidates references to its elements.
    areas.reserve(10);
    checkLists.reserve(10);
    checkItems.reserve(10);
    // One key object serves the whole tree, so check lists of different areas pass through the
    // same instance, and the check-item mapper receives it too. Creating it inside a loop would
    // split the tree into separate sets of keys.
    TreeKeys keys;
    for (const AuditInfoRootData::Area& area : tree.areas) {
        areas.push_back(auditAreaParamsMapper_.map(area, auditInfoId));
        // Read back from the mapped row rather than from the downloaded area, so the check lists
        // point at the id that is really stored.
        const std::string auditAreaId = areas.back().auditAreaId;
        for (const AuditInfoRootData::Area::CheckLists& checkList : area.checkLists) {
            checkLists.push_back(auditCheckListParamsMapper_.map(checkList, auditAreaId, false));
            // The final key must be settled before the items are mapped, because each item is
            // built with its check list's id. Changing it afterwards would leave items pointing at
            // a key that no row has.
            checkLists.back().checkListId = keys.distinct(std::move(checkLists.back().checkListId));
            // A reference into the last row, valid only until checkLists grows. That holds here,
            // since the next push_back comes in the next iteration.
            const std::string& checkListId = checkLists.back().checkListId;
            // A check list without items adds nothing to checkItems, but its own row is still
            // saved.
            std::vector<AuditCheckItemInfoLocalParams> items;
            items.reserve(checkList.checkListItems.size());
            for (const AuditInfoRootData::Area::CheckLists::CheckItem& item : checkList.checkListItems)
                items.push_back(auditCheckItemParamsMapper_.mapFromExistedCheckItem(
                    isSitePlanningV2, checkListId, item, source, item.workOrderIds, keys));
            // Move iterators hand the rows over without copying their strings; items is dropped
            // right after.
            checkItems.insert(checkItems.end(), std::make_move_iterator(items.begin()),
                              std::make_move_iterator(items.end()));
        }
    }

    // One transaction: a failing write leaves no truncated audit, which later loads would take
    // for a stored one and a later send would post without the missing items, and keeps the
    // copy the download would have replaced.
    co_await localDataSource_->saveAuditTree(std::move(audit), std::move(areas), std::move(checkLists),
                                             std::move(checkItems));
}

// Gives a snapshot, not a lock: the answer can be outdated after the next suspension, which is why
// the loads ask again once their download ends.
Task<bool> SiteAuditRepositoryImpl::hasUnsentChanges(std::int64_t auditInfoId) {
    // Kept as a named local so that the flow lives in the coroutine frame while its first value is
    // awaited.
    const Flow<bool> flag = localDataSource_->subscribeOnDateChangeFlag(auditInfoId);
    co_return co_await flag.first();
}

// Throws instead of returning a flag, so a creation cannot go on by ignoring the answer. It
// reserves nothing: the id may still be taken during a later suspension.
Task<void> SiteAuditRepositoryImpl::requireFreeLocalAuditId(std::int64_t auditInfoId) {
    const bool isStored = co_await localDataSource_->hasAuditInfoById(auditInfoId);
    if (isStored)
        throw IllegalArgumentException("An audit with the local id " + std::to_string(auditInfoId) +
                                       " is already stored; a new audit needs a time stamp of its own.");
    co_return;
}

// ---- store-only operations

Task<void> SiteAuditRepositoryImpl::addSearchHistoryItem(std::int64_t userId, SearchHistoryItemParams item) {
    // This method and those below are plain functions, not coroutines: they return the task or
    // flow that offline_ makes, and move by-value arguments into it.
    return offline_->addSearchHistoryItem(userId, std::move(item));
}

Task<std::vector<SearchHistoryItem>> SiteAuditRepositoryImpl::getOnSearchHistory(std::int64_t userId) {
    return offline_->getOnSearchHistory(userId);
}

Flow<std::vector<SearchHistoryItem>> SiteAuditRepositoryImpl::subscribeOnSearchHistory(std::int64_t userId) {
    return offline_->subscribeOnSearchHistory(userId);
}

Flow<bool> SiteAuditRepositoryImpl::subscribeOnDateChangeFlag(std::int64_t auditId) {
    return offline_->subscribeOnDateChangeFlag(auditId);
}

// While the mark is set, both loads by id return false for this audit instead of replacing its
// stored copy.
Task<void> SiteAuditRepositoryImpl::makeAuditAsChanged(std::int64_t auditId) {
    return offline_->makeAuditAsChanged(auditId);
}

// Clearing the mark lets the next load by id overwrite the stored copy, so call it only once the
// local edits are sent or may be lost.
Task<void> SiteAuditRepositoryImpl::makeAuditAsUnchanged(std::int64_t auditId) {
    return offline_->makeAuditAsUnchanged(auditId);
}

Task<std::vector<Audit>> SiteAuditRepositoryImpl::getCurrentAuditInfo(std::int32_t userId) {
    return offline_->getCurrentAuditInfo(userId);
}

Flow<std::vector<Audit>> SiteAuditRepositoryImpl::subscribeOnCurrentAuditInfo(std::int32_t userId) {
    return offline_->subscribeOnCurrentAuditInfo(userId);
}

Task<std::vector<Audit>> SiteAuditRepositoryImpl::getAuditsInfoByLocationAndTemplateId(std::int32_t locationId,
                                                                                       std::int32_t templateId,
                                                                                       bool isSearchCompletedAlso) {
    return offline_->getAuditsInfoByLocationAndTemplateId(locationId, templateId, isSearchCompletedAlso);
}

// Expects the local id, which is the time stamp for a created audit and the server id for a loaded
// one.
Task<AuditInfoExistence> SiteAuditRepositoryImpl::getAuditInfoById(std::int64_t auditInfoId) {
    return offline_->getAuditInfoById(auditInfoId);
}

Flow<std::vector<AuditArea>> SiteAuditRepositoryImpl::subscribeOnCurrentAuditArea(std::int64_t auditId) {
    return offline_->subscribeOnCurrentAuditArea(auditId);
}

// Expects the check-list key as stored, after keys.distinct has been applied during the save, not
// an id taken from the downloaded tree.
Flow<std::vector<AuditCheckItem>> SiteAuditRepositoryImpl::subscribeOnAuditCheckItems(std::string checkListId) {
    return offline_->subscribeOnAuditCheckItems(std::move(checkListId));
}

Flow<std::vector<WorkOrderTemplate>> SiteAuditRepositoryImpl::subscribeOnWorkOrderTemplates(std::string checkItemId) {
    return offline_->subscribeOnWorkOrderTemplates(std::move(checkItemId));
}

Flow<std::vector<CommentAttachment>> SiteAuditRepositoryImpl::subscribeOnCommentAttachments() {
    return offline_->subscribeOnCommentAttachments();
}

// Narrows the attachments to one comment, where the method above takes no filter.
Flow<std::vector<CommentAttachment>> SiteAuditRepositoryImpl::subscribeOnCommentAttachmentsByCommentId(
    std::int32_t commentId) {
    return offline_->subscribeOnCommentAttachmentsByCommentId(commentId);
}

Flow<std::vector<CheckItemComment>> SiteAuditRepositoryImpl::subscribeOnCheckItemComments(std::string checkItemId) {
    return offline_->subscribeOnCheckItemComments(std::move(checkItemId));
}

Flow<std::vector<CheckItemComment>> SiteAuditRepositoryImpl::subscribeOnAllComments() {
    return offline_->subscribeOnAllComments();
}

}  // namespace qorsdk
