// Check lists, check items and ratings; the lookups on the service of the site-audit repository.
#include "data/repositories/siteaudit/SiteAuditPendingOperation.h"
#include "data/repositories/siteaudit/SiteAuditRepositoryImpl.h"

// Until the operations below are built they fail at once; their parameters are unused.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace qorsdk {

Task<std::string> SiteAuditRepositoryImpl::createAuditCheckList(std::string auditAreaId, std::string auditCheckListName,
                                                                std::int32_t sortOrder) {
    throw pendingOperation("createAuditCheckList");
}

Task<void> SiteAuditRepositoryImpl::createAuditCheckItem(std::string auditCheckListId, std::string auditCheckItemName,
                                                         AuditCheckItemRatingSystem auditCheckItemRatingSystem,
                                                         bool isSitePlanningV2, bool isSiteAuditStatus,
                                                         std::string description, std::vector<std::int32_t> range,
                                                         std::int32_t passThreshold, std::string checkItemCreatedDate) {
    throw pendingOperation("createAuditCheckItem");
}

Task<void> SiteAuditRepositoryImpl::setRatingValue(std::string checkItemId, RatingValue value) {
    throw pendingOperation("setRatingValue");
}

Task<AuditCheckItem> SiteAuditRepositoryImpl::getCheckItemById(std::string checkItemId) {
    throw pendingOperation("getCheckItemById");
}

Task<bool> SiteAuditRepositoryImpl::isCustomAuditCheckList(std::string auditCheckListId) {
    throw pendingOperation("isCustomAuditCheckList");
}

Task<void> SiteAuditRepositoryImpl::removeAuditCheckItem(std::string auditCheckItemId) {
    throw pendingOperation("removeAuditCheckItem");
}

Task<void> SiteAuditRepositoryImpl::removeAuditCheckList(std::string auditCheckListId) {
    throw pendingOperation("removeAuditCheckList");
}

Task<void> SiteAuditRepositoryImpl::removeAuditCheckListItems(std::string auditCheckListId) {
    throw pendingOperation("removeAuditCheckListItems");
}

Task<void> SiteAuditRepositoryImpl::removeAuditInfo(std::int64_t auditId) { throw pendingOperation("removeAuditInfo"); }

Task<void> SiteAuditRepositoryImpl::setQuantityValue(std::string checkItemId,
                                                     std::pair<std::string, std::int32_t> quantity) {
    throw pendingOperation("setQuantityValue");
}

Task<void> SiteAuditRepositoryImpl::unlistAuditCheckListItems(std::string auditCheckListId, std::string currentDate) {
    throw pendingOperation("unlistAuditCheckListItems");
}

Task<void> SiteAuditRepositoryImpl::updateAuditCheckList(std::string auditCheckListId, std::string auditCheckListName) {
    throw pendingOperation("updateAuditCheckList");
}

Task<void> SiteAuditRepositoryImpl::updateCheckItemDate(std::string checkItemId, std::string currentDate) {
    throw pendingOperation("updateCheckItemDate");
}

Task<Result<AttachmentBody>> SiteAuditRepositoryImpl::getCommentAttachmentFullSize(std::int32_t commentId,
                                                                                   std::int32_t attachmentId,
                                                                                   std::string fileName) {
    throw pendingOperation("getCommentAttachmentFullSize");
}

Task<Result<AttachmentBody>> SiteAuditRepositoryImpl::getCommentAttachmentThumbnail(std::int32_t commentId,
                                                                                    std::int32_t attachmentId,
                                                                                    std::string fileName) {
    throw pendingOperation("getCommentAttachmentThumbnail");
}

Task<std::vector<AttachmentUrl>> SiteAuditRepositoryImpl::getCommentAttachments(std::int32_t commentId) {
    throw pendingOperation("getCommentAttachments");
}

Task<std::vector<WorkOrderAttachmentInfo>> SiteAuditRepositoryImpl::getWorkOrderAttachmentsInfo(
    std::int32_t workOrderId) {
    throw pendingOperation("getWorkOrderAttachmentsInfo");
}

Task<std::optional<WorkOrderTemplate>> SiteAuditRepositoryImpl::isWorkOrderTemplateExistsByProblemType(
    std::string checkItemId, std::string problemType) {
    throw pendingOperation("isWorkOrderTemplateExistsByProblemType");
}

Task<servicerequestinfo::ServiceRequestInfo> SiteAuditRepositoryImpl::getServiceRequestInfo(std::int32_t storeId, std::string areaName,
                                                                        std::string problemType, std::string assetType,
                                                                        std::string problemCode, std::string callDate,
                                                                        std::optional<std::int32_t> dashboardId) {
    throw pendingOperation("getServiceRequestInfo");
}

Task<servicerequestinfo::ServiceRequestInfo> SiteAuditRepositoryImpl::getServiceRequestInfoByTrade(
    std::string trade, std::optional<std::int32_t> assetId, std::int32_t storeId, std::string areaName,
    std::string problemType, std::string assetType, std::string problemCode, std::string callDate,
    std::optional<std::int32_t> dashboardId) {
    throw pendingOperation("getServiceRequestInfoByTrade");
}

Task<StatisticItemComponents> SiteAuditRepositoryImpl::getStatisticItemDataById(std::int32_t statisticItemId,
                                                                                std::string checkItemId) {
    throw pendingOperation("getStatisticItemDataById");
}

Task<ExistedWorkOrder> SiteAuditRepositoryImpl::getExistedWorkOrder(std::string checkItemId, std::int32_t workOrderId) {
    throw pendingOperation("getExistedWorkOrder");
}

Task<std::vector<ExistedWorkOrder>> SiteAuditRepositoryImpl::getExistedWorkOrders(std::string checkItemId) {
    throw pendingOperation("getExistedWorkOrders");
}

}  // namespace qorsdk

#pragma GCC diagnostic pop
