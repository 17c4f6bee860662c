#pragma once
// The one implementation of the site-audit repository. It holds its constructor collaborators
// and nothing else; the per-audit send locks belong to the feature component, which hands them
// in. The operations are spread over the files named in each block below.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/datasources/local/siteaudit/SiteAuditLocalDataSource.h"
#include "data/datasources/remote/providers/ProvidersRemoteDataSource.h"
#include "data/datasources/remote/siteaudit/SiteAuditRemoteDataSource.h"
#include "data/datasources/remote/workorder/WorkOrderRemoteDataSource.h"
#include "data/mapper/siteaudit/ServiceRequestInfoMapper.h"
#include "data/mapper/siteaudit/SiteAuditModelMappers.h"
#include "data/repositories/siteaudit/AuditUploadMappers.h"
#include "data/repositories/siteaudit/CommentParamsMapper.h"
#include "data/repositories/siteaudit/SiteAuditOfflineOperations.h"
#include "data/repositories/siteaudit/SiteAuditParamsMappers.h"
#include "data/repositories/siteaudit/SiteAuditSendLocks.h"
#include "domain/repository/SiteAuditRepository.h"
#include "domain/repository/TokenRepository.h"
#include "qorsdk/providers/DeviceProvider.h"

namespace qorsdk {

class SiteAuditRepositoryImpl final : public SiteAuditRepository,
                                      public std::enable_shared_from_this<SiteAuditRepositoryImpl> {
public:
    SiteAuditRepositoryImpl(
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
        std::shared_ptr<SiteAuditSendLocks> sendLocks);
    // ---- The audit downloads and the operations that only read or mark the offline store
    // (SiteAuditRepositoryImpl.cpp)
    Task<void> createAuditInfo(bool isSitePlanningV2, std::int32_t locationId, std::string locationName,
                               std::string storeId, std::string city, std::string address, std::string state,
                               std::string zip, std::string country, std::int32_t templateId, std::string templateName,
                               std::int64_t currentTimeStamp, std::int32_t userId, std::string timeZone,
                               std::string checkItemCreatedDate) override;
    Task<bool> loadOpenAuditById(bool isSitePlanningV2, std::int32_t locationId, std::string locationName,
                                 std::int32_t templateId, std::string templateName, std::int32_t auditId,
                                 std::int32_t userId, std::string timeZone) override;
    Task<bool> loadCompletedAuditById(bool isSitePlanningV2, std::int32_t locationId, std::string locationName,
                                      std::int32_t templateId, std::string templateName, std::int32_t auditId,
                                      std::int32_t userId, std::string timeZone, bool isSitePlanningStatus) override;
    Task<void> addSearchHistoryItem(std::int64_t userId, SearchHistoryItemParams item) override;
    Task<std::vector<SearchHistoryItem>> getOnSearchHistory(std::int64_t userId) override;
    Flow<std::vector<SearchHistoryItem>> subscribeOnSearchHistory(std::int64_t userId) override;
    Flow<bool> subscribeOnDateChangeFlag(std::int64_t auditId) override;
    Task<void> makeAuditAsChanged(std::int64_t auditId) override;
    Task<void> makeAuditAsUnchanged(std::int64_t auditId) override;
    Task<std::vector<Audit>> getCurrentAuditInfo(std::int32_t userId) override;
    Flow<std::vector<Audit>> subscribeOnCurrentAuditInfo(std::int32_t userId) override;
    Task<std::vector<Audit>> getAuditsInfoByLocationAndTemplateId(std::int32_t locationId, std::int32_t templateId,
                                                                  bool isSearchCompletedAlso) override;
    Task<AuditInfoExistence> getAuditInfoById(std::int64_t auditInfoId) override;
    Flow<std::vector<AuditArea>> subscribeOnCurrentAuditArea(std::int64_t auditId) override;
    Flow<std::vector<AuditCheckItem>> subscribeOnAuditCheckItems(std::string checkListId) override;
    Flow<std::vector<WorkOrderTemplate>> subscribeOnWorkOrderTemplates(std::string checkItemId) override;
    Flow<std::vector<CommentAttachment>> subscribeOnCommentAttachments() override;
    Flow<std::vector<CommentAttachment>> subscribeOnCommentAttachmentsByCommentId(std::int32_t commentId) override;
    Flow<std::vector<CheckItemComment>> subscribeOnCheckItemComments(std::string checkItemId) override;
    Flow<std::vector<CheckItemComment>> subscribeOnAllComments() override;

    // ---- Check lists, check items and ratings; the lookups on the service (SiteAuditRepositoryCheckItems.cpp)
    Task<std::string> createAuditCheckList(std::string auditAreaId, std::string auditCheckListName,
                                           std::int32_t sortOrder) override;
    Task<void> createAuditCheckItem(std::string auditCheckListId, std::string auditCheckItemName,
                                    AuditCheckItemRatingSystem auditCheckItemRatingSystem, bool isSitePlanningV2,
                                    bool isSiteAuditStatus, std::string description, std::vector<std::int32_t> range,
                                    std::int32_t passThreshold, std::string checkItemCreatedDate) override;
    Task<void> setRatingValue(std::string checkItemId, RatingValue value, std::string currentDate) override;
    Task<AuditCheckItem> getCheckItemById(std::string checkItemId) override;
    Task<bool> isCustomAuditCheckList(std::string auditCheckListId) override;
    Task<void> removeAuditCheckItem(std::string auditCheckItemId) override;
    Task<void> removeAuditCheckList(std::string auditCheckListId) override;
    Task<void> removeAuditCheckListItems(std::string auditCheckListId) override;
    Task<void> removeAuditInfo(std::int64_t auditId) override;
    Task<void> setQuantityValue(std::string checkItemId, std::pair<std::string, std::int32_t> quantity,
                                std::string currentDate) override;
    Task<void> unlistAuditCheckListItems(std::string auditCheckListId, std::string currentDate) override;
    Task<void> updateAuditCheckList(std::string auditCheckListId, std::string auditCheckListName) override;
    Task<void> updateCheckItemDate(std::string checkItemId, std::string currentDate) override;
    Task<Result<AttachmentBody>> getCommentAttachmentFullSize(std::int32_t commentId, std::int32_t attachmentId,
                                                              std::string fileName) override;
    Task<Result<AttachmentBody>> getCommentAttachmentThumbnail(std::int32_t commentId, std::int32_t attachmentId,
                                                               std::string fileName) override;
    Task<std::vector<AttachmentUrl>> getCommentAttachments(std::int32_t commentId) override;
    Task<std::vector<WorkOrderAttachmentInfo>> getWorkOrderAttachmentsInfo(std::int32_t workOrderId) override;
    Task<std::optional<WorkOrderTemplate>> isWorkOrderTemplateExistsByProblemType(std::string checkItemId,
                                                                                  std::string problemType) override;
    Task<servicerequestinfo::ServiceRequestInfo> getServiceRequestInfo(std::int32_t storeId, std::string areaName, std::string problemType,
                                                   std::string assetType, std::string problemCode, std::string callDate,
                                                   std::optional<std::int32_t> dashboardId) override;
    Task<servicerequestinfo::ServiceRequestInfo> getServiceRequestInfoByTrade(std::string trade, std::optional<std::int32_t> assetId,
                                                          std::int32_t storeId, std::string areaName,
                                                          std::string problemType, std::string assetType,
                                                          std::string problemCode, std::string callDate,
                                                          std::optional<std::int32_t> dashboardId) override;
    Task<StatisticItemComponents> getStatisticItemDataById(std::int32_t statisticItemId,
                                                           std::string checkItemId) override;
    Task<ExistedWorkOrder> getExistedWorkOrder(std::string checkItemId, std::int32_t workOrderId) override;
    Task<std::vector<ExistedWorkOrder>> getExistedWorkOrders(std::string checkItemId) override;

    // ---- Attachment uploads, comments, work-order templates and e-mail settings (SiteAuditRepositoryComments.cpp)
    Task<std::vector<Result<CommentAttachment>>> uploadAttachmentsForComment(std::vector<AuditAttachment> attachments,
                                                                             std::int32_t chunkCapacity) override;
    Task<std::vector<WorkOrderAttachment>> uploadAttachmentsForWorkOrderTemplate(
        std::vector<AuditAttachment> attachments, std::int32_t chunkCapacity) override;
    Task<UploadCommentInfo> addComment(std::string checkItemId, std::optional<std::string> commentText,
                                       bool isPersistent, std::string currentDate, std::string userName,
                                       std::vector<AuditAttachment> auditAttachments,
                                       std::int32_t chunkCapacity) override;
    Task<void> addCommentWithUploadedAttachments(std::string checkItemId, std::optional<std::string> commentText,
                                                 bool isPersistent, std::string currentDate, std::string userName,
                                                 std::vector<CommentAttachment> uploadedAttachments) override;
    Task<UploadCommentInfo> addCommentWithoutUploadedAttachments(
        std::string checkItemId, std::optional<std::string> commentText, bool isPersistent, std::string currentDate,
        std::string userName, std::vector<AuditAttachment> auditAttachments) override;
    Task<UploadCommentInfo> updateComment(std::int32_t commentId, std::optional<std::string> commentText,
                                          bool isPersistent, std::vector<AuditAttachment> auditAttachments,
                                          std::int32_t chunkCapacity) override;
    Task<UploadCommentInfo> updateCommentWithLocalAttachments(std::int32_t commentId,
                                                              std::optional<std::string> commentText, bool isPersistent,
                                                              std::vector<AuditAttachmentForUpdate> auditAttachments,
                                                              std::int32_t chunkCapacity) override;
    Task<UploadCommentInfo> updateCommentWithExceptions(std::int32_t commentId, std::optional<std::string> commentText,
                                                        bool isPersistent,
                                                        std::vector<UpdateAuditAttachment> auditAttachments,
                                                        std::int32_t chunkCapacity) override;
    Task<void> updateLocalComment(std::int32_t commentId, std::optional<std::string> commentText, bool isPersistent,
                                  std::vector<UpdateAuditAttachment> auditAttachments) override;
    Task<void> updateLocalCommentAttachments(std::int32_t commentId, std::vector<CommentAttachment> uploadedAttachments,
                                             bool isReplaceAllAttachments, bool isPosted) override;
    Task<void> updateCommentWithUploadedAttachments(std::int32_t commentId, std::optional<std::string> commentText,
                                                    bool isPersistent, std::string currentDate,
                                                    std::vector<CommentAttachment> uploadedAttachments,
                                                    bool isReplaceAllAttachments) override;
    Task<void> deleteComment(std::int32_t commentId) override;
    Task<void> deleteAttachmentForCommentByFileName(std::string fileName) override;
    Task<void> deleteAttachment(std::int32_t attachmentId) override;
    Task<UploadWorkOrderTemplateInfo> saveWorkOrderTemplate(std::string checkItemId, WorkOrderTemplate params,
                                                            std::int32_t chunkCapacity) override;
    Task<void> saveWorkOrderTemplateWithUploadedAttachments(
        std::string checkItemId, WorkOrderTemplate params,
        std::vector<WorkOrderAttachment> uploadedAttachments) override;
    Task<void> deleteWorkOrderTemplate(std::string checkItemId, std::int32_t workOrderTemplateId,
                                       std::string currentDate) override;
    Task<UploadWorkOrderTemplateInfo> updateWorkOrderTemplate(std::int32_t workOrderTemplateId, std::string checkItemId,
                                                              WorkOrderTemplate params,
                                                              std::int32_t chunkCapacity) override;
    Task<void> updateWorkOrderTemplateWithUploadedAttachments(std::int32_t workOrderTemplateId, std::string checkItemId,
                                                              WorkOrderTemplate params, std::string currentDate,
                                                              std::vector<WorkOrderAttachment> uploadedAttachments,
                                                              bool isReplaceAllAttachments) override;
    Task<void> deleteAttachmentForWorkOrderTemplateByFileName(std::string fileName) override;
    Task<void> updateEmails(std::int64_t auditInfoId, std::string emails) override;
    Task<void> updateSendOnEmailFlag(std::int64_t auditInfoId, bool isSendEmail) override;

    // ---- Posting, completing and open audits (SiteAuditRepositoryPosting.cpp)
    Task<PostAuditInfo> postAudit(std::int64_t auditId, std::string finishDate, std::string language) override;
    Task<PostAuditInfo> updateCompletedAudit(std::int64_t auditId, std::string finishDate, std::string language,
                                             bool isSitePlanningStatus) override;
    Task<PostCreatedAuditInfo> createOpenAudit(std::int64_t auditInfoId, std::string language) override;
    Task<PostAuditInfo> updateOpenAudit(std::int64_t auditInfoId, std::string language) override;
    Task<PostAuditInfo> completeOpenAudit(std::int64_t auditInfoId, std::string finishDate,
                                          std::string language) override;
    Task<CheckAuditInfo> isAuditCanBeCreated(std::int32_t locationId, std::int32_t templateTypeId) override;
    Task<bool> isAllCheckItemsCompleted(std::int64_t auditInfoId) override;

private:
    // ---- private steps of SiteAuditRepositoryImpl.cpp
    /// Writes a downloaded tree under local id `auditInfoId`: the audit row, then its areas,
    /// check lists and check items, each list in one store call. When a list write fails, the
    /// audit row is removed again (with everything under it) before the failure goes on.
    Task<void> saveAuditInfoResponse(bool isSitePlanningV2, AuditInfoRootData tree, std::int32_t locationId,
                                     std::string locationName, std::string storeId, std::string city,
                                     std::string address, std::string state, std::string zip, std::string country,
                                     std::int32_t templateId, std::string templateName, std::int64_t auditInfoId,
                                     std::int32_t userId, std::string timeZone, bool isDataChange,
                                     CheckItemsSourceData source);
    /// Whether the stored audit of local id `auditInfoId` carries the unsaved-changes mark
    /// (false when no audit has that id).
    Task<bool> hasUnsentChanges(std::int64_t auditInfoId);
    /// Fails with IllegalArgumentException when a stored audit already has local id
    /// `auditInfoId`: a new tree under that id would replace it and everything under it.
    Task<void> requireFreeLocalAuditId(std::int64_t auditInfoId);

    // ---- private steps of SiteAuditRepositoryCheckItems.cpp
    /// A downloaded comment file as the host gets it; a failed download stays a failed result.
    static Result<AttachmentBody> handleCommentAttachmentResult(const Result<AttachmentBodyData>& result);
    /// Whether the store holds a check list (a check item) under this key.
    Task<bool> isCheckListStored(std::string checkListId);
    Task<bool> isCheckItemStored(std::string checkItemId);

    // ---- private steps of SiteAuditRepositoryComments.cpp
    // The uploads themselves are SiteAuditAttachmentUploads, built per operation from the
    // repository's data sources, its attachment mapper and this timer.
    friend struct SiteAuditUploadTimerSeam;
    /// The waits of the uploads (SiteAuditUploadTimer.h); null: `delay` on the main loop.
    std::shared_ptr<class SiteAuditUploadTimer> uploadTimer_;

    // ---- private steps of SiteAuditRepositoryPosting.cpp
    /// The turn of one send of an audit: no other send of that audit, through any repository
    /// sharing the send locks, runs until it ends. Holds the locks so the lock outlives it.
    struct SendTurn {
        std::shared_ptr<SiteAuditSendLocks> locks;
        AsyncMutex::Guard guard;
    };
    Task<SendTurn> awaitSendTurn(std::int64_t auditId);
    /// The stored audit; fails with IllegalArgumentException "Required value was null." when
    /// the store does not find it.
    Task<AuditData> requireStoredAudit(std::int64_t auditInfoId);
    /// `postAudit` (to the completed audits when `isCompletedAudit`, else as a new audit).
    Task<PostAuditInfo> sendFilledAudit(std::int64_t auditId, std::string finishDate, std::string language,
                                        bool isSitePlanningStatus, bool isCompletedAudit);
    /// Creates on the service, one at a time, the audit's work-order templates not created yet,
    /// recording each new id before the next is sent; then returns the links of the work orders
    /// recorded on the audit's check items, followed by those of every created template.
    Task<std::vector<WorkOrderLink>> uploadWorkOrders(std::int64_t auditInfoId);
    Task<remote::PostAuditParamsRemote> mapAuditLocalDataToRemoteParams(AuditData audit,
                                                                        std::vector<WorkOrderLink> workOrderLinks,
                                                                        std::string finishDate, std::string language,
                                                                        bool isSitePlanningStatus);
    /// The open-audit body with "Status" `status`, after the audit's work orders are created.
    /// Unrated items are allowed.
    Task<OpenAuditParams> getOpenAuditParams(std::int64_t auditInfoId, std::string language, std::int32_t status,
                                             std::string finishDate);
    Task<PostAuditInfo> updateOpenAudit(OpenAuditParams params);

    std::shared_ptr<DeviceProvider> deviceProvider_;    // held; no operation uses it
    std::shared_ptr<TokenRepository> tokenRepository_;  // held; no operation uses it
    std::shared_ptr<SiteAuditLocalDataSource> localDataSource_;
    std::shared_ptr<SiteAuditRemoteDataSource> remoteDataSource_;
    std::shared_ptr<WorkOrderRemoteDataSource> workOrderRemoteDataSource_;
    std::shared_ptr<ProvidersRemoteDataSource> providersRemoteDataSource_;
    AuditInfoMapper auditInfoMapper_;
    AuditAreaMapper auditAreaMapper_;
    AuditCheckItemMapper auditCheckItemMapper_;
    AuditCheckItemParamsMapper auditCheckItemParamsMapper_;
    AuditCheckListParamsMapper auditCheckListParamsMapper_;
    AuditAreaParamsMapper auditAreaParamsMapper_;
    CommentParamsMapper commentParamsMapper_;
    WorkOrderTemplateMapper workOrderTemplateMapper_;
    CheckItemCommentMapper checkItemCommentMapper_;
    AuditAttachmentMapper auditAttachmentMapper_;
    WorkOrderTemplateParamsMapper workOrderTemplateParamsMapper_;
    AuditCheckListRemoteParamsMapper auditCheckListRemoteParamsMapper_;
    WorkOrderAttachmentMapper workOrderAttachmentMapper_;
    ServiceRequestInfoMapper serviceRequestInfoMapper_;
    CommentAttachmentMapper commentAttachmentMapper_;
    SearchHistoryItemMapper searchHistoryItemMapper_;
    StatisticItemComponentsMapper statisticItemComponentsMapper_;
    ExistedWorkOrderMapper existedWorkOrderMapper_;
    std::shared_ptr<SiteAuditSendLocks> sendLocks_;
    /// The store-only operations, built from the collaborators above.
    std::shared_ptr<const SiteAuditOfflineOperations> offline_;
};

}  // namespace qorsdk
