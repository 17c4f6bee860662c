// The site-audit interactor: work-order templates, lookups, posting and server-side audits.
#include "data/repositories/siteaudit/SiteAuditPendingOperation.h"
#include "domain/interactor/SiteAuditInteractor.h"

// Until the operations below are built they fail at once; their parameters are unused.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace qorsdk {

Task<PostAuditInfo> SiteAuditInteractor::completeOpenAudit(std::int64_t auditInfoId, std::string finishDate,
                                                           std::string language) {
    throw pendingOperation("completeOpenAudit");
}

Task<PostCreatedAuditInfo> SiteAuditInteractor::createOpenAudit(std::int64_t auditInfoId, std::string language,
                                                                bool isUnmarkedAudit) {
    throw pendingOperation("createOpenAudit");
}

Task<void> SiteAuditInteractor::deleteOpenAudit(std::int32_t auditId) { throw pendingOperation("deleteOpenAudit"); }

Task<void> SiteAuditInteractor::deleteWorkOrderTemplate(std::string checkItemId, std::int32_t workOrderTemplateId,
                                                        std::string currentDate) {
    throw pendingOperation("deleteWorkOrderTemplate");
}

Task<Result<std::vector<CompletedSiteAudit>>> SiteAuditInteractor::getCompletedAudits(std::int32_t days) {
    throw pendingOperation("getCompletedAudits");
}

Task<Result<std::vector<CompletedSiteAudit>>> SiteAuditInteractor::getFilteredAudits(
    std::optional<std::string> searchValue, std::int32_t status, std::int32_t pageIndex) {
    throw pendingOperation("getFilteredAudits");
}

Task<servicerequestinfo::ServiceRequestInfo> SiteAuditInteractor::getServiceRequestInfo(
    std::int32_t storeId, std::string areaName, std::string problemType, std::string assetType, std::string problemCode,
    std::string callDate, std::optional<std::int32_t> dashboardId) {
    throw pendingOperation("getServiceRequestInfo");
}

Task<servicerequestinfo::ServiceRequestInfo> SiteAuditInteractor::getServiceRequestInfoByTrade(
    std::string trade, std::optional<std::int32_t> assetId, std::int32_t storeId, std::string areaName,
    std::string problemType, std::string assetType, std::string problemCode, std::string callDate,
    std::optional<std::int32_t> dashboardId) {
    throw pendingOperation("getServiceRequestInfoByTrade");
}

Task<StatisticItemComponents> SiteAuditInteractor::getStatisticItemDataById(std::int32_t statisticItemId,
                                                                            std::string checkItemId) {
    throw pendingOperation("getStatisticItemDataById");
}

Task<bool> SiteAuditInteractor::isAllCheckItemsCompleted(std::int64_t auditInfoId) {
    throw pendingOperation("isAllCheckItemsCompleted");
}

Task<CheckAuditInfo> SiteAuditInteractor::isAuditCanBeCreated(std::int32_t locationId, std::int32_t templateTypeId) {
    throw pendingOperation("isAuditCanBeCreated");
}

Task<bool> SiteAuditInteractor::isNeedShowEmails() { throw pendingOperation("isNeedShowEmails"); }

Task<WorkOrderTemplateExistence> SiteAuditInteractor::isWorkOrderTemplateExistsByProblemType(std::string checkItemId,
                                                                                             std::string problemType) {
    throw pendingOperation("isWorkOrderTemplateExistsByProblemType");
}

Task<PostAuditInfo> SiteAuditInteractor::postAudit(std::int64_t auditId, std::string finishDate, std::string language) {
    throw pendingOperation("postAudit");
}

Task<UploadWorkOrderTemplateInfo> SiteAuditInteractor::saveWorkOrderTemplate(std::string checkItemId,
                                                                             WorkOrderTemplate params,
                                                                             std::string currentDate,
                                                                             std::int32_t chunkCapacity) {
    throw pendingOperation("saveWorkOrderTemplate");
}

Task<void> SiteAuditInteractor::saveWorkOrderTemplateWithUploadedAttachments(
    std::string checkItemId, WorkOrderTemplate params, std::string currentDate,
    std::vector<WorkOrderAttachment> uploadedAttachments) {
    throw pendingOperation("saveWorkOrderTemplateWithUploadedAttachments");
}

Task<Flow<std::vector<WorkOrderTemplate>>> SiteAuditInteractor::subscribeOnWorkOrderTemplates(std::string checkItemId) {
    throw pendingOperation("subscribeOnWorkOrderTemplates");
}

Task<PostAuditInfo> SiteAuditInteractor::updateCompletedAudit(std::int64_t auditId, std::string finishDate,
                                                              std::string language, bool isNeedToDelete,
                                                              bool isUnmarkedAudit) {
    throw pendingOperation("updateCompletedAudit");
}

Task<PostAuditInfo> SiteAuditInteractor::updateCompletedAudit(std::int64_t auditId, std::string finishDate,
                                                              std::string language, bool isNeedToDelete,
                                                              bool isUnmarkedAudit, bool isSitePlanningStatus) {
    throw pendingOperation("updateCompletedAudit");
}

Task<void> SiteAuditInteractor::updateEmails(std::int64_t auditInfoId, std::string emails) {
    throw pendingOperation("updateEmails");
}

Task<PostAuditInfo> SiteAuditInteractor::updateOpenAudit(std::int64_t auditInfoId, std::string language,
                                                         bool isNeedToDelete, bool isUnmarkedAudit) {
    throw pendingOperation("updateOpenAudit");
}

Task<void> SiteAuditInteractor::updateSendOnEmailFlag(std::int64_t auditInfoId, bool isSendEmail) {
    throw pendingOperation("updateSendOnEmailFlag");
}

Task<UploadWorkOrderTemplateInfo> SiteAuditInteractor::updateWorkOrderTemplate(std::int32_t workOrderTemplateId,
                                                                               std::string checkItemId,
                                                                               WorkOrderTemplate params,
                                                                               std::string currentDate,
                                                                               std::int32_t chunkCapacity) {
    throw pendingOperation("updateWorkOrderTemplate");
}

Task<void> SiteAuditInteractor::updateWorkOrderTemplateWithUploadedAttachments(
    std::int32_t workOrderTemplateId, std::string checkItemId, WorkOrderTemplate params, std::string currentDate,
    std::vector<WorkOrderAttachment> uploadedAttachments, bool isReplaceAllAttachments) {
    throw pendingOperation("updateWorkOrderTemplateWithUploadedAttachments");
}

}  // namespace qorsdk

#pragma GCC diagnostic pop
