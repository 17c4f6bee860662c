// Check lists, check items and ratings; the lookups on the service of the site-audit repository.
#include <algorithm>
#include <cstddef>
#include <exception>
#include <unordered_set>
#include <utility>

#include "data/repositories/siteaudit/SiteAuditRepositoryImpl.h"
#include "qorsdk/core/Throwable.h"

namespace qorsdk {

namespace site_audit_check_items {

/// The page size of the work-order list asked for the work orders raised from a check item.
constexpr std::int32_t kExistedWorkOrdersPageSize = 50;

// Translates the public rating into the store's type, one alternative at a time. Only the numeric
// and percentage ratings carry a number; the rest map to shared instances.
RatingValueData ratingValueToData(const RatingValue& value) {
    using Data = RatingValueData;
    if (value.is<RatingValue::Untouched>()) return Data::Untouched::shared();
    if (value.is<RatingValue::Checked>()) return Data::Checked::shared();
    if (value.is<RatingValue::Fail>()) return Data::Fail::shared();
    if (value.is<RatingValue::Good>()) return Data::Good::shared();
    if (value.is<RatingValue::Great>()) return Data::Great::shared();
    if (value.is<RatingValue::NA>()) return Data::NA::shared();
    if (const auto* numeric = value.getIf<RatingValue::Numeric>()) return Data::Numeric{numeric->number};
    // Reached when nothing above matched, so it takes the value to be a percentage. A new kind of
    // rating needs its own branch before this line.
    return Data::Percentage{value.get<RatingValue::Percentage>().percent};
}

/// A work order raised from the item `checkItemId` as the item record keeps it: without a local
/// id, and without the failure of one that could not be loaded.
ExistedWorkOrderData existedWorkOrderToData(const ExistedWorkOrder& workOrder, const std::string& checkItemId) {
    // The item id comes from the argument, not from the work order, so the record belongs to the
    // item being assembled.
    if (const auto* missing = workOrder.getIf<ExistedWorkOrder::NotUploaded>())
        return ExistedWorkOrderData::NotUploaded{.serverId = missing->serverId, .checkItemId = checkItemId};
    // With the not-uploaded case returned above, the loaded alternative is the one left.
    const auto& loaded = workOrder.get<ExistedWorkOrder::Uploaded>();
    std::vector<WorkOrderAttachmentInfoData> attachments;
    attachments.reserve(loaded.attachments.size());
    for (const WorkOrderAttachmentInfo& a : loaded.attachments)
        attachments.push_back({.id = a.id,
                               .description = a.description,
                               .name = a.name,
                               .timeStamp = a.timeStamp,
                               .uri = a.uri,
                               .urlResized = a.urlResized});
    // Id 0 stands for the absent local id; the service's number is kept in serverId.
    return ExistedWorkOrderData::Uploaded{.id = 0,
                                          .serverId = loaded.serverId,
                                          .checkItemId = checkItemId,
                                          .scheduledDate = loaded.scheduledDate,
                                          .priority = loaded.priority,
                                          .trade = loaded.trade,
                                          .description = loaded.description,
                                          .category = loaded.category,
                                          .problemCode = loaded.problemCode,
                                          .tradeId = loaded.tradeId,
                                          .attachments = std::move(attachments)};
}

// Keeps the service's id beside the failure, so the caller can show which work order is missing
// and why.
ExistedWorkOrder notUploadedWorkOrder(std::int32_t serverId, const std::string& checkItemId,
                                      std::exception_ptr failure) {
    return ExistedWorkOrder::NotUploaded{.serverId = serverId, .checkItemId = checkItemId, .throwable = failure};
}

/// The failure a lookup met, to be reported in its result; a cancellation is raised instead.
std::exception_ptr reportableFailure(std::exception_ptr failure) {
    // Turning a cancellation into a result would let a cancelled lookup carry on and look like a
    // failed download.
    if (isCancellation(failure)) std::rethrow_exception(failure);
    return failure;
}

}  // namespace site_audit_check_items

// ---- check lists, check items and ratings

Task<std::string> SiteAuditRepositoryImpl::createAuditCheckList(std::string auditAreaId, std::string auditCheckListName,
                                                                std::int32_t sortOrder) {
    // A list the user adds has no counterpart on the service yet, hence serverId 0, no template
    // name and no items.
    const AuditInfoRootData::Area::CheckLists checkList{.serverId = 0,
                                                        .name = auditCheckListName,
                                                        .templateName = "",
                                                        .isUnlisted = false,
                                                        .sortOrder = sortOrder,
                                                        .checkListItems = {}};
    // The last argument marks the list as custom. The row is built before the check below because
    // the mapper makes the key that is looked up, so the check and the save can't disagree about
    // it.
    AuditCheckListInfoLocalParams row = auditCheckListParamsMapper_.map(checkList, auditAreaId, true);
    // The key is made of the area and the name: storing it again would replace the stored list
    // and, by cascade, delete its items with their ratings, comments and work orders.
    if (co_await isCheckListStored(row.checkListId))
        throw IllegalArgumentException("A check list named \"" + auditCheckListName + "\" already exists in this area");
    std::vector<AuditCheckListInfoLocalParams> rows;
    rows.push_back(std::move(row));
    // One row goes in, so the first id returned is that of the new list.
    const std::vector<std::string> ids = co_await localDataSource_->saveAuditCheckListInfo(std::move(rows));
    if (ids.empty()) throw NoSuchElementException(std::string("The store returned no check-list id"));
    co_return ids.front();
}

// Unlike createAuditCheckList it returns no id; success is the task ending without an exception.
Task<void> SiteAuditRepositoryImpl::createAuditCheckItem(std::string auditCheckListId, std::string auditCheckItemName,
                                                         AuditCheckItemRatingSystem auditCheckItemRatingSystem,
                                                         bool isSitePlanningV2, bool /*isSiteAuditStatus*/,
                                                         std::string description, std::vector<std::int32_t> range,
                                                         std::int32_t passThreshold, std::string checkItemCreatedDate) {
    // The mapper fills in the defaults for a negative threshold or an empty range and makes the
    // key. The names are passed by reference and not moved, since the error message still needs
    // the item's name.
    AuditCheckItemInfoLocalParams row = auditCheckItemParamsMapper_.mapFromCheckItemName(
        isSitePlanningV2, auditCheckListId, value(auditCheckItemRatingSystem), auditCheckItemName, description,
        std::move(range), passThreshold, checkItemCreatedDate);
    // As for check lists: the key is made of the list and the name, and replacing a stored item
    // would delete everything recorded on it.
    if (co_await isCheckItemStored(row.checkItemId))
        throw IllegalArgumentException("A check item named \"" + auditCheckItemName +
                                       "\" already exists in this check list");
    std::vector<AuditCheckItemInfoLocalParams> rows;
    rows.push_back(std::move(row));
    // Reached only when the key was free, so this adds a row and replaces none found by the check.
    co_await localDataSource_->saveAuditCheckItemInfo(std::move(rows));
}

// Tells whether a list exists by asking for its custom mark and dropping the answer: a stored list
// gives true here whether it is custom or not.
Task<bool> SiteAuditRepositoryImpl::isCheckListStored(std::string checkListId) {
    bool stored = true;
    try {
        co_await localDataSource_->isCustomAuditCheckList(std::move(checkListId));
    } catch (const NoSuchElementException&) {
        // Only this exception means "not stored". Other failures go on to the caller, so a store
        // that can't be read isn't mistaken for a free key.
        stored = false;
    }
    co_return stored;
}

// The same probe for check items, through the store's read by id. It asks the data source
// directly, because this class's own getCheckItemById would also look up work orders on the
// service.
Task<bool> SiteAuditRepositoryImpl::isCheckItemStored(std::string checkItemId) {
    bool stored = true;
    try {
        co_await localDataSource_->getCheckItemById(std::move(checkItemId));
    } catch (const NoSuchElementException&) {
        stored = false;
    }
    co_return stored;
}

// The value is converted before the store is called, so the store sees only its own rating type.
Task<void> SiteAuditRepositoryImpl::setRatingValue(std::string checkItemId, RatingValue value,
                                                   std::string currentDate) {
    RatingValueData stored = site_audit_check_items::ratingValueToData(value);
    co_await localDataSource_->setRatingValue(std::move(checkItemId), std::move(stored), std::move(currentDate));
}

// Joins three sources: the stored item, its raised work orders as the service gives them now, and
// its stored templates. A work order that can't be loaded appears as not uploaded instead of
// failing the read; a failing store read or a cancellation does end it.
Task<AuditCheckItem> SiteAuditRepositoryImpl::getCheckItemById(std::string checkItemId) {
    // The id is copied, not moved, as it is needed again for the work orders.
    AuditCheckItemData item = co_await localDataSource_->getCheckItemById(checkItemId);
    const std::vector<ExistedWorkOrder> workOrders = co_await getExistedWorkOrders(checkItemId);
    // The fresh answers take the place of the stored work orders; without the clearing they would
    // be listed twice.
    item.existedWorkOrders.clear();
    item.existedWorkOrders.reserve(workOrders.size());
    for (const ExistedWorkOrder& workOrder : workOrders)
        item.existedWorkOrders.push_back(site_audit_check_items::existedWorkOrderToData(workOrder, checkItemId));
    // Looked up by the id in the stored row, and mapped together with the item so that the result
    // is complete when it is returned.
    const auto templates = co_await localDataSource_->getWorkOrdersTemplatesByCheckItemId(item.auditCheckItemId);
    co_return auditCheckItemMapper_.map(item, templates);
}

// Hands on the store's task, including its NoSuchElementException for a list that isn't stored,
// which isCheckListStored relies on.
Task<bool> SiteAuditRepositoryImpl::isCustomAuditCheckList(std::string auditCheckListId) {
    return localDataSource_->isCustomAuditCheckList(std::move(auditCheckListId));
}

Task<void> SiteAuditRepositoryImpl::removeAuditCheckItem(std::string auditCheckItemId) {
    return localDataSource_->removeAuditCheckItem(std::move(auditCheckItemId));
}

Task<void> SiteAuditRepositoryImpl::removeAuditCheckList(std::string auditCheckListId) {
    return localDataSource_->removeAuditCheckList(std::move(auditCheckListId));
}

// A separate store call from removeAuditCheckList, given the list's id and not those of the items.
Task<void> SiteAuditRepositoryImpl::removeAuditCheckListItems(std::string auditCheckListId) {
    return localDataSource_->removeAuditCheckListItems(std::move(auditCheckListId));
}

Task<void> SiteAuditRepositoryImpl::removeAuditInfo(std::int64_t auditId) {
    return localDataSource_->removeAuditInfo(auditId);
}

// The pair goes to the store as given, with no check of the number here.
Task<void> SiteAuditRepositoryImpl::setQuantityValue(std::string checkItemId,
                                                     std::pair<std::string, std::int32_t> quantity,
                                                     std::string currentDate) {
    return localDataSource_->setQuantityValue(std::move(checkItemId), std::move(quantity), std::move(currentDate));
}

Task<void> SiteAuditRepositoryImpl::unlistAuditCheckListItems(std::string auditCheckListId, std::string currentDate) {
    return localDataSource_->unlistAuditCheckListItems(std::move(auditCheckListId), std::move(currentDate));
}

Task<void> SiteAuditRepositoryImpl::updateAuditCheckList(std::string auditCheckListId, std::string auditCheckListName) {
    return localDataSource_->updateAuditCheckList(std::move(auditCheckListId), std::move(auditCheckListName));
}

Task<void> SiteAuditRepositoryImpl::updateCheckItemDate(std::string checkItemId, std::string currentDate) {
    return localDataSource_->updateCheckItemDate(std::move(checkItemId), std::move(currentDate));
}

// ---- lookups on the service

Result<AttachmentBody> SiteAuditRepositoryImpl::handleCommentAttachmentResult(
    const Result<AttachmentBodyData>& result) {
    // A failure is carried over with its exception and must be handled first, since the next step
    // asks the result for its value.
    if (result.isFailure()) return Result<AttachmentBody>::failure(result.exceptionOrNull());
    const AttachmentBodyData& body = result.getOrThrow();
    return Result<AttachmentBody>::success(
        {.attachmentServerId = body.attachmentServerId, .fileName = body.fileName, .fileData = body.fileData});
}

// Reports a failed download inside the returned Result, not as an exception of its own; the
// thumbnail variant below does the same through the same helper.
Task<Result<AttachmentBody>> SiteAuditRepositoryImpl::getCommentAttachmentFullSize(std::int32_t commentId,
                                                                                   std::int32_t attachmentId,
                                                                                   std::string fileName) {
    const auto downloaded =
        co_await remoteDataSource_->getCommentAttachmentFullSize(commentId, attachmentId, std::move(fileName));
    co_return handleCommentAttachmentResult(downloaded);
}

Task<Result<AttachmentBody>> SiteAuditRepositoryImpl::getCommentAttachmentThumbnail(std::int32_t commentId,
                                                                                    std::int32_t attachmentId,
                                                                                    std::string fileName) {
    const auto downloaded =
        co_await remoteDataSource_->getCommentAttachmentThumbnail(commentId, attachmentId, std::move(fileName));
    co_return handleCommentAttachmentResult(downloaded);
}

// Delivers links only, no file contents. There is no Result here, so a failing request is raised
// to the caller.
Task<std::vector<AttachmentUrl>> SiteAuditRepositoryImpl::getCommentAttachments(std::int32_t commentId) {
    const auto links = co_await remoteDataSource_->getCommentAttachments(commentId);
    std::vector<AttachmentUrl> out;
    out.reserve(links.size());
    for (const AttachmentUrlData& link : links)
        out.push_back({.attachmentId = link.id, .url = link.url, .urlResized = link.urlResized});
    co_return out;
}

// The plain request: a failure is raised. The work-order lookups further down use the variant that
// returns a Result, so one failing order doesn't end them.
Task<std::vector<WorkOrderAttachmentInfo>> SiteAuditRepositoryImpl::getWorkOrderAttachmentsInfo(
    std::int32_t workOrderId) {
    const auto attachments = co_await workOrderRemoteDataSource_->getWorkOrderAttachmentsInfo(workOrderId);
    co_return convertSiteAuditList<WorkOrderAttachmentInfo>(
        attachments, [this](const WorkOrderAttachmentInfoData& a) { return workOrderAttachmentMapper_.map(a); });
}

Task<std::optional<WorkOrderTemplate>> SiteAuditRepositoryImpl::isWorkOrderTemplateExistsByProblemType(
    std::string checkItemId, std::string problemType) {
    const auto stored = co_await localDataSource_->isWorkOrderTemplateExistsByProblemType(std::move(checkItemId),
                                                                                          std::move(problemType));
    // No match is an ordinary answer, given as an empty optional and not as an exception.
    if (!stored) co_return std::nullopt;
    co_return workOrderTemplateMapper_.map(*stored);
}

Task<servicerequestinfo::ServiceRequestInfo> SiteAuditRepositoryImpl::getServiceRequestInfo(
    std::int32_t storeId, std::string areaName, std::string problemType, std::string assetType, std::string problemCode,
    std::string callDate, std::optional<std::int32_t> dashboardId) {
    // Weather types come from a request of their own, made first; if it fails, the service request
    // information isn't asked for at all.
    LinkedMap<std::int32_t, std::string> weatherTypes = co_await workOrderRemoteDataSource_->getWeatherTypes();
    const ServiceRequestInfoData data = co_await workOrderRemoteDataSource_->getServiceRequestInfo(
        storeId, std::move(areaName), std::move(problemType), std::move(assetType), std::move(problemCode),
        std::move(callDate), dashboardId);
    servicerequestinfo::ServiceRequestInfo info = serviceRequestInfoMapper_.map(data);
    // Set after the mapping, because the mapper builds the whole object from the other answer and
    // knows nothing of this map.
    info.weatherTypes = std::move(weatherTypes);
    co_return info;
}

Task<servicerequestinfo::ServiceRequestInfo> SiteAuditRepositoryImpl::getServiceRequestInfoByTrade(
    std::string trade, std::optional<std::int32_t> assetId, std::int32_t storeId, std::string areaName,
    std::string problemType, std::string assetType, std::string problemCode, std::string callDate,
    std::optional<std::int32_t> dashboardId) {
    // Asked before the strings are moved into the next call. storeId is a plain number and serves
    // both requests.
    const auto providers = co_await providersRemoteDataSource_->getProviderByTrade(storeId, std::move(trade), assetId);
    servicerequestinfo::ServiceRequestInfo info =
        co_await getServiceRequestInfo(storeId, std::move(areaName), std::move(problemType), std::move(assetType),
                                       std::move(problemCode), std::move(callDate), dashboardId);
    // The trade's providers, also when there are none, not those the information lists.
    info.providerList = serviceRequestInfoMapper_.mapProviders(providers);
    co_return info;
}

// Serves a statistic item's details from the store when it has some, and otherwise downloads,
// stores and reads them back. All downloads come before the single save, so a request that fails
// leaves the store as it was.
Task<StatisticItemComponents> SiteAuditRepositoryImpl::getStatisticItemDataById(std::int32_t statisticItemId,
                                                                                std::string checkItemId) {
    const StatisticItemComponentsData stored = co_await localDataSource_->getStatisticItemDataById(statisticItemId);
    const StatisticItemComponents candidate = statisticItemComponentsMapper_.map(stored);
    // One work order, one comment or a quantity is enough to count as stored. An item that has
    // none of the three is asked for again at every call.
    if (!candidate.workOrders.empty() || !candidate.comments.empty() || candidate.quantity.has_value())
        co_return candidate;

    StatisticItemData item = co_await remoteDataSource_->getStatisticItemById(statisticItemId);
    // A flat list in which each attachment carries the id of its work order: order 5 with two
    // files and order 9 with one give the ids 5, 5, 9. Comment attachments below are paired in the
    // same way.
    std::vector<std::pair<std::int32_t, WorkOrderAttachmentInfoData>> workOrderAttachments;
    for (const StatisticItemData::WorkOrder& workOrder : item.workOrders) {
        // One request after the other for each work order; the first failure ends the whole
        // lookup.
        const auto attachments = co_await workOrderRemoteDataSource_->getWorkOrderAttachmentsInfo(workOrder.id);
        for (const WorkOrderAttachmentInfoData& attachment : attachments)
            workOrderAttachments.emplace_back(workOrder.id, attachment);
    }
    std::vector<std::pair<std::int32_t, CommentAttachmentLocalParams>> commentAttachments;
    for (const StatisticItemData::Comment& comment : item.comments) {
        const auto links = co_await remoteDataSource_->getCommentAttachments(comment.id);
        // Only the link is kept: the stored file has neither a remote name nor a file name yet.
        for (const AttachmentUrlData& link : links)
            commentAttachments.emplace_back(
                comment.id,
                CommentAttachmentLocalParams{.id = link.id, .url = link.url, .remoteName = "", .fileName = ""});
    }
    // The parts of `item` are moved only now, since both loops above still read them.
    co_await localDataSource_->saveStatisticItemComponents(
        statisticItemId, std::move(checkItemId), std::move(item.workOrders), std::move(item.comments),
        std::move(item.quantity), std::move(workOrderAttachments), std::move(commentAttachments));
    // Read back rather than built from the download, so the first call returns the same form as
    // later ones served from the store.
    const StatisticItemComponentsData saved = co_await localDataSource_->getStatisticItemDataById(statisticItemId);
    co_return statisticItemComponentsMapper_.map(saved);
}

// Looks up one work order and its attachments. A failure of either request becomes a not-uploaded
// result under the asked id; only a cancellation met while loading the order is raised on purpose.
Task<ExistedWorkOrder> SiteAuditRepositoryImpl::getExistedWorkOrder(std::string checkItemId, std::int32_t workOrderId) {
    std::optional<WorkOrderData> workOrder;
    std::exception_ptr failure;
    try {
        workOrder = co_await workOrderRemoteDataSource_->getWorkOrderById(workOrderId);
    } catch (...) {
        // Kept for after the handler, where it is either raised again as a cancellation or put
        // into the result.
        failure = std::current_exception();
    }
    if (failure)
        co_return site_audit_check_items::notUploadedWorkOrder(workOrderId, checkItemId,
                                                               site_audit_check_items::reportableFailure(failure));
    const auto attachments = co_await workOrderRemoteDataSource_->getWorkOrderAttachmentsInfoResult(workOrderId);
    // An order whose attachments failed counts as not uploaded as a whole, although the order
    // itself arrived.
    if (attachments.isFailure())
        co_return site_audit_check_items::notUploadedWorkOrder(workOrderId, checkItemId, attachments.exceptionOrNull());
    // The optional holds a value here, because the failure case has already returned.
    co_return existedWorkOrderMapper_.map(*workOrder, attachments.getOrThrow(), checkItemId);
}

// Loads the work orders raised from an item page by page, then the attachments of each. The result
// lists the answered orders in the service's order, followed by those a failed list request left
// open. Without such a failure, ids that no page answered are simply left out.
Task<std::vector<ExistedWorkOrder>> SiteAuditRepositoryImpl::getExistedWorkOrders(std::string checkItemId) {
    using site_audit_check_items::kExistedWorkOrdersPageSize;
    const std::vector<std::int32_t> ids = co_await localDataSource_->getUploadedWorkOrdersByCheckItemId(checkItemId);
    std::vector<ExistedWorkOrder> out;
    // Without ids there is nothing to ask for, so no request is made.
    if (ids.empty()) co_return out;

    remote::WorkOrdersRemoteParams filter;
    filter.workOrderIds = remote::WorkOrdersRemoteParams::WorkOrderIds{
        .value = std::vector<std::optional<std::int32_t>>(ids.begin(), ids.end())};
    // Repeated ids count once, or `missing` could never reach 0 and the page limit would be too
    // high.
    const std::unordered_set<std::int32_t> wanted(ids.begin(), ids.end());
    // Pages follow while a page comes back full and raised work orders are still missing; no
    // more pages than the distinct ids fill, so an answer that ignores the filter still ends.
    const auto lastPage = static_cast<std::int32_t>((wanted.size() + kExistedWorkOrdersPageSize - 1) /
                                                    static_cast<std::size_t>(kExistedWorkOrdersPageSize));
    std::unordered_set<std::int32_t> answered;
    // Counts the distinct wanted ids that no page has brought yet.
    std::size_t missing = wanted.size();
    std::vector<WorkOrderData> workOrders;
    std::exception_ptr listFailure;
    for (std::int32_t page = 1;; ++page) {
        std::vector<WorkOrderData> received;
        try {
            received = co_await workOrderRemoteDataSource_->getFilteredWorkOrders(
                std::pair<std::int32_t, std::int32_t>(page, kExistedWorkOrdersPageSize), filter, std::nullopt);
        } catch (...) {
            listFailure = std::current_exception();
        }
        // The loop is left, not the method, so orders from earlier pages are still returned. A
        // cancellation is raised from here and discards them.
        if (listFailure) {
            listFailure = site_audit_check_items::reportableFailure(listFailure);
            break;
        }
        // Measured on the page as received, repeated orders included, since it shows whether the
        // service may have more.
        const bool full = received.size() >= static_cast<std::size_t>(kExistedWorkOrdersPageSize);
        for (WorkOrderData& workOrder : received) {
            if (!answered.insert(workOrder.id).second) continue;  // already listed on an earlier page
            // The insertion above succeeds once per id, so an id lowers the count at most once and
            // it can't drop below zero.
            if (wanted.contains(workOrder.id)) --missing;
            workOrders.push_back(std::move(workOrder));
        }
        // For 120 ids the pages may bring 50, 50 and 20, taking `missing` from 120 to 70, 20 and
        // 0. A short page ends the loop earlier, even with ids still missing.
        if (!full || missing == 0 || page >= lastPage) break;
    }

    // Room for the worst case of a failed list, in which every id may still be added as not
    // uploaded.
    out.reserve(workOrders.size() + (listFailure ? ids.size() : 0));
    for (const WorkOrderData& workOrder : workOrders) {
        // Attachments are asked for one order at a time, and a failure touches only its own order;
        // the others are still loaded.
        const auto attachments = co_await workOrderRemoteDataSource_->getWorkOrderAttachmentsInfoResult(workOrder.id);
        if (attachments.isFailure())
            out.push_back(
                site_audit_check_items::notUploadedWorkOrder(workOrder.id, checkItemId, attachments.exceptionOrNull()));
        else
            out.push_back(existedWorkOrderMapper_.map(workOrder, attachments.getOrThrow(), checkItemId));
    }
    // A list request that failed leaves the ids it did not answer unloaded, in stored order.
    if (listFailure) {
        // If page 2 of 120 ids fails after a full first page of wanted orders, the 70 unanswered
        // ids are added here, all with the same exception. If page 1 fails, that is every id.
        for (const std::int32_t id : ids)
            if (!answered.contains(id))
                out.push_back(site_audit_check_items::notUploadedWorkOrder(id, checkItemId, listFailure));
    }
    co_return out;
}

}  // namespace qorsdk
