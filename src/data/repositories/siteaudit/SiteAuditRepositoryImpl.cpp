// The site-audit repository's collaborators, its audit downloads, and the operations that only
// read or mark the offline store, which it forwards to the store-only operations.
#include "data/repositories/siteaudit/SiteAuditRepositoryImpl.h"

#include "data/repositories/siteaudit/SiteAuditPendingOperation.h"

// Until the downloads below are built they fail at once; their parameters are unused.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace qorsdk {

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

Task<void> SiteAuditRepositoryImpl::createAuditInfo(bool isSitePlanningV2, std::int32_t locationId,
                                                    std::string locationName, std::string storeId, std::string city,
                                                    std::string address, std::string state, std::string zip,
                                                    std::string country, std::int32_t templateId,
                                                    std::string templateName, std::int64_t currentTimeStamp,
                                                    std::int32_t userId, std::string timeZone,
                                                    std::string checkItemCreatedDate) {
    throw pendingOperation("createAuditInfo");
}

Task<bool> SiteAuditRepositoryImpl::loadOpenAuditById(bool isSitePlanningV2, std::int32_t locationId,
                                                      std::string locationName, std::int32_t templateId,
                                                      std::string templateName, std::int32_t auditId,
                                                      std::int32_t userId, std::string timeZone) {
    throw pendingOperation("loadOpenAuditById");
}

Task<bool> SiteAuditRepositoryImpl::loadCompletedAuditById(bool isSitePlanningV2, std::int32_t locationId,
                                                           std::string locationName, std::int32_t templateId,
                                                           std::string templateName, std::int32_t auditId,
                                                           std::int32_t userId, std::string timeZone,
                                                           bool isSitePlanningStatus) {
    throw pendingOperation("loadCompletedAuditById");
}

// ---- store-only operations

Task<void> SiteAuditRepositoryImpl::addSearchHistoryItem(std::int64_t userId, SearchHistoryItemParams item) {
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

Task<void> SiteAuditRepositoryImpl::makeAuditAsChanged(std::int64_t auditId) {
    return offline_->makeAuditAsChanged(auditId);
}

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

Task<AuditInfoExistence> SiteAuditRepositoryImpl::getAuditInfoById(std::int64_t auditInfoId) {
    return offline_->getAuditInfoById(auditInfoId);
}

Flow<std::vector<AuditArea>> SiteAuditRepositoryImpl::subscribeOnCurrentAuditArea(std::int64_t auditId) {
    return offline_->subscribeOnCurrentAuditArea(auditId);
}

Flow<std::vector<AuditCheckItem>> SiteAuditRepositoryImpl::subscribeOnAuditCheckItems(std::string checkListId) {
    return offline_->subscribeOnAuditCheckItems(std::move(checkListId));
}

Flow<std::vector<WorkOrderTemplate>> SiteAuditRepositoryImpl::subscribeOnWorkOrderTemplates(std::string checkItemId) {
    return offline_->subscribeOnWorkOrderTemplates(std::move(checkItemId));
}

Flow<std::vector<CommentAttachment>> SiteAuditRepositoryImpl::subscribeOnCommentAttachments() {
    return offline_->subscribeOnCommentAttachments();
}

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

#pragma GCC diagnostic pop
