#pragma once
// The host's facade of the site-audit feature: audits prepared and filled in on the device and
// posted later, their templates, check lists, check items, ratings, comments with files, the
// work orders prepared on them, and the audits kept on the service.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "qorsdk/adapters/QorFacade.h"
#include "qorsdk/adapters/siteaudit/AuditAttachmentNsDataMapper.h"
#include "qorsdk/adapters/siteaudit/UpdateAuditAttachmentNsDataMapper.h"
#include "qorsdk/api/QorSiteAudit.h"
#include "qorsdk/api/siteaudit/AuditAttachmentNsData.h"
#include "qorsdk/api/siteaudit/AuditAttachmentNsDataForUpdate.h"
#include "qorsdk/api/siteaudit/UpdateAuditAttachmentNsData.h"
#include "qorsdk/core/QoFlow.h"

namespace qorsdk {

/// Each operation returns at once and calls its callback exactly once, later, on the main loop.
/// The host's file records are converted into the library's attachments inside the operation's
/// task, just before the feature is called; a record that cannot be converted (data of 2^31
/// bytes or more) fails the operation like any other failure.
///
/// - Result operations: the value, the unit object for an operation without one, or the
///   failure the feature raised (AuthorizedUserOnlyException while nobody is signed in among
///   them), unchanged. A callback that raises on a value is called a second time with that
///   failure.
/// - Standard-result operations (the template reads, the server's audit lists, the two
///   downloads and the two single comment uploads): the result's value or its failure; a
///   failure the feature raises instead reaches the callback the same way.
/// - Stream operations (`subscribeOn...`): a new QoFlow over the feature's stream, which the
///   facade does not collect. When the feature refuses the stream (nobody signed in), the
///   QoFlow's every collection fails at once with that failure.
///
/// A parameter goes to the feature's parameter of the same name, except that the template
/// reads' `templateId` is the feature's `auditInfoId`, and that the two work-order template
/// writes put `attachmentsForUpload` into a copy of `params` (the host's `params` stays as it
/// is). Four operations of the feature are not offered here: `updateCommentWithExceptions`,
/// `updateLocalCommentAttachment`, `updateLocalCommentAttachments` and the parameterless
/// `subscribeOnCurrentAuditInfo`.
class QorSiteAuditInteractor final : public QorFacade<QorSiteAudit> {
public:
    /// Calls back once with the feature's stream.
    template <class T>
    using FlowCallback = std::function<void(QoFlow<T>)>;

    /// Both mappers must be given; none fails with IllegalArgumentException.
    QorSiteAuditInteractor(std::shared_ptr<QorSiteAudit> siteAuditInteractor,
                           std::shared_ptr<const AuditAttachmentNsDataMapper> auditAttachmentNsDataMapper,
                           std::shared_ptr<const UpdateAuditAttachmentNsDataMapper> updateAuditAttachmentNsDataMapper);

    const std::shared_ptr<const AuditAttachmentNsDataMapper>& auditAttachmentNsDataMapper() const noexcept {
        return auditAttachmentNsDataMapper_;
    }
    const std::shared_ptr<const UpdateAuditAttachmentNsDataMapper>& updateAuditAttachmentNsDataMapper() const noexcept {
        return updateAuditAttachmentNsDataMapper_;
    }

    // ---- Comments and their files
    void addComment(std::string checkItemId, std::optional<std::string> commentText, bool isPersistent,
                    std::string currentDate, std::vector<AuditAttachmentNsData> auditAttachments,
                    std::int32_t chunkCapacity, QoCallback<UploadCommentInfo> callback);
    void addCommentWithUploadedAttachments(std::string checkItemId, std::optional<std::string> commentText,
                                           bool isPersistent, std::string currentDate,
                                           std::vector<CommentAttachment> uploadedAttachments,
                                           QoCallback<Unit> callback);
    /// Keeps the files on the device, not uploaded, for a later upload.
    void addCommentWithoutUploadedAttachments(std::string checkItemId, std::optional<std::string> commentText,
                                              bool isPersistent, std::string currentDate,
                                              std::vector<AuditAttachmentNsData> auditAttachments,
                                              QoCallback<UploadCommentInfo> callback);
    void deleteAttachment(std::int32_t attachmentId, QoCallback<Unit> callback);
    void deleteAttachmentForCommentByFileName(std::string fileName, QoCallback<Unit> callback);
    void deleteComment(std::int32_t commentId, QoCallback<Unit> callback);
    void getCommentAttachmentFullSize(std::int32_t commentId, std::int32_t attachmentId, std::string fileName,
                                      QoCallback<AttachmentBody> callback);
    void getCommentAttachmentThumbnail(std::int32_t commentId, std::int32_t attachmentId, std::string fileName,
                                       QoCallback<AttachmentBody> callback);
    void getCommentAttachments(std::int32_t commentId, QoCallback<std::vector<AttachmentUrl>> callback);
    void updateComment(std::int32_t commentId, std::optional<std::string> commentText, bool isPersistent,
                       std::vector<AuditAttachmentNsData> auditAttachments, std::int32_t chunkCapacity,
                       QoCallback<UploadCommentInfo> callback);
    void updateCommentWithLocalAttachments(std::int32_t commentId, std::optional<std::string> commentText,
                                           bool isPersistent,
                                           std::vector<AuditAttachmentNsDataForUpdate> auditAttachments,
                                           std::int32_t chunkCapacity, QoCallback<UploadCommentInfo> callback);
    void updateCommentWithUploadedAttachments(std::int32_t commentId, std::optional<std::string> commentText,
                                              bool isPersistent, std::string currentDate,
                                              std::vector<CommentAttachment> uploadedAttachments,
                                              bool isReplaceAllAttachments, QoCallback<Unit> callback);
    void updateLocalComment(std::int32_t commentId, std::optional<std::string> commentText, bool isPersistent,
                            std::vector<UpdateAuditAttachmentNsData> auditAttachments, QoCallback<Unit> callback);
    void uploadAndUpdateAttachmentForComment(std::int32_t commentId, AuditAttachmentNsData attachment,
                                             QoCallback<CommentAttachment> callback);
    void uploadAttachmentForComment(AuditAttachmentNsData attachment, QoCallback<CommentAttachment> callback);
    /// One QoResult per file, in the order the feature reports them; one failed upload does not
    /// fail the call.
    void uploadAttachmentsForComment(std::vector<AuditAttachmentNsData> attachments, std::int32_t chunkCapacity,
                                     QoCallback<std::vector<QoResult<CommentAttachment>>> callback);

    // ---- Work orders prepared on check items, their files, service requests, statistic items
    void deleteAttachmentForWorkOrderTemplateByFileName(std::string fileName, QoCallback<Unit> callback);
    void deleteWorkOrderTemplate(std::string checkItemId, std::int32_t workOrderTemplateId, std::string currentDate,
                                 QoCallback<Unit> callback);
    void getServiceRequestInfo(std::int32_t storeId, std::string areaName, std::string problemType,
                               std::string assetType, std::string problemCode, std::string callDate,
                               std::optional<std::int32_t> dashboardId,
                               QoCallback<servicerequestinfo::ServiceRequestInfo> callback);
    void getServiceRequestInfoByTrade(std::string trade, std::optional<std::int32_t> assetId, std::int32_t storeId,
                                      std::string areaName, std::string problemType, std::string assetType,
                                      std::string problemCode, std::string callDate,
                                      std::optional<std::int32_t> dashboardId,
                                      QoCallback<servicerequestinfo::ServiceRequestInfo> callback);
    void getStatisticItemDataById(std::int32_t statisticItemId, std::string checkItemId,
                                  QoCallback<StatisticItemComponents> callback);
    void getWorkOrderAttachmentsInfo(std::int32_t workOrderId,
                                     QoCallback<std::vector<WorkOrderAttachmentInfo>> callback);
    void isWorkOrderTemplateExistsByProblemType(std::string checkItemId, std::string problemType,
                                                QoCallback<WorkOrderTemplateExistence> callback);
    /// `attachmentsForUpload` replaces whatever `params.attachmentsForUpload` holds.
    void saveWorkOrderTemplate(std::string checkItemId, WorkOrderTemplate params,
                               std::vector<AuditAttachmentNsData> attachmentsForUpload, std::string currentDate,
                               std::int32_t chunkCapacity, QoCallback<UploadWorkOrderTemplateInfo> callback);
    void saveWorkOrderTemplateWithUploadedAttachments(std::string checkItemId, WorkOrderTemplate params,
                                                      std::string currentDate,
                                                      std::vector<WorkOrderAttachment> uploadedAttachments,
                                                      QoCallback<Unit> callback);
    /// `attachmentsForUpload` replaces whatever `params.attachmentsForUpload` holds.
    void updateWorkOrderTemplate(std::int32_t workOrderTemplateId, std::string checkItemId, WorkOrderTemplate params,
                                 std::vector<AuditAttachmentNsData> attachmentsForUpload, std::string currentDate,
                                 std::int32_t chunkCapacity, QoCallback<UploadWorkOrderTemplateInfo> callback);
    void updateWorkOrderTemplateWithUploadedAttachments(std::int32_t workOrderTemplateId, std::string checkItemId,
                                                        WorkOrderTemplate params, std::string currentDate,
                                                        std::vector<WorkOrderAttachment> uploadedAttachments,
                                                        bool isReplaceAllAttachments, QoCallback<Unit> callback);
    void uploadAttachmentForWorkOrderTemplate(AuditAttachmentNsData attachment,
                                              QoCallback<WorkOrderAttachment> callback);
    /// The work-order upload of several files (the feature's `uploadAttachmentsForWorkOrderTemplate`).
    void uploadAttachmentsForForWorkOrderTemplate(std::vector<AuditAttachmentNsData> attachments,
                                                  std::int32_t chunkCapacity,
                                                  QoCallback<std::vector<WorkOrderAttachment>> callback);

    // ---- Search history, audits in progress, change marks, the local audit lifecycle
    void addSearchHistoryItem(SearchHistoryItemParams item, QoCallback<Unit> callback);
    void createNewAuditInfo(std::int64_t currentTimeStamp, std::int32_t locationId, std::string locationName,
                            std::string storeId, std::string city, std::string address, std::string state,
                            std::string zip, std::string country, std::int32_t templateId, std::string templateName,
                            std::string timeZone, QoCallback<Unit> callback);
    void createNewAuditInfo(std::int64_t currentTimeStamp, std::int32_t locationId, std::string locationName,
                            std::string storeId, std::string city, std::string address, std::string state,
                            std::string zip, std::string country, std::int32_t templateId, std::string templateName,
                            std::string timeZone, std::string checkItemCreatedDate, QoCallback<Unit> callback);
    void getAuditInfoById(std::int64_t auditInfoId, QoCallback<AuditInfoExistence> callback);
    void getAuditInfoByLocationAndTemplateId(std::int32_t locationId, std::int32_t templateId,
                                             bool isSearchCompletedAlso, QoCallback<std::vector<Audit>> callback);
    void getCurrentAuditInfo(std::string query, QoCallback<std::vector<Audit>> callback);
    void getSearchHistory(std::int32_t countOfLastItems, std::string searchQuery,
                          QoCallback<std::vector<SearchHistoryItem>> callback);
    void loadCompletedAuditById(std::int32_t auditId, std::int32_t locationId, std::string locationName,
                                std::int32_t templateId, std::string templateName, std::string timeZone,
                                QoCallback<bool> callback);
    void loadCompletedAuditById(std::int32_t auditId, std::int32_t locationId, std::string locationName,
                                std::int32_t templateId, std::string templateName, std::string timeZone,
                                bool isSitePlanningStatus, QoCallback<bool> callback);
    void loadOpenAuditById(std::int32_t auditId, std::int32_t locationId, std::string locationName,
                           std::int32_t templateId, std::string templateName, std::string timeZone,
                           QoCallback<bool> callback);
    void makeAuditAsChanged(std::int64_t auditId, QoCallback<Unit> callback);
    void makeAuditAsUnchanged(std::int64_t auditId, QoCallback<Unit> callback);
    void removeAuditInfo(std::int64_t auditId, QoCallback<Unit> callback);

    // ---- Check lists, check items and their values
    void createAuditCheckItem(std::string auditCheckListId, std::string auditCheckItemName,
                              AuditCheckItemRatingSystem auditCheckItemRatingSystem, std::string description,
                              std::vector<std::int32_t> range, std::int32_t passThreshold, QoCallback<Unit> callback);
    void createAuditCheckItem(std::string auditCheckListId, std::string auditCheckItemName,
                              AuditCheckItemRatingSystem auditCheckItemRatingSystem, std::string description,
                              std::vector<std::int32_t> range, std::int32_t passThreshold,
                              std::string checkItemCreatedDate, QoCallback<Unit> callback);
    void createAuditCheckList(std::string auditAreaId, std::string auditCheckListName,
                              QoCallback<std::string> callback);
    void createAuditCheckList(std::string auditAreaId, std::string auditCheckListName, std::int32_t sortOrder,
                              QoCallback<std::string> callback);
    void createAuditCheckListWithCheckItems(std::int32_t auditInfoTemplateId, std::string auditAreaId,
                                            std::vector<AuditCheckListTemplateWithSortOrderParams> params,
                                            QoCallback<Unit> callback);
    void createAuditCheckListWithCheckItems(std::vector<AuditCheckListTemplateParams> params,
                                            QoCallback<Unit> callback);
    void getCheckItemById(std::string checkItemId, std::string currentDate, QoCallback<AuditCheckItem> callback);
    void loadCheckItemsTemplatesForCheckListTemplates(std::int32_t templateId, std::int32_t checkListTemplateId,
                                                      QoCallback<Unit> callback);
    void removeAuditCheckItem(std::string auditCheckItemId, QoCallback<Unit> callback);
    void removeAuditCheckList(std::string auditCheckListId, std::string currentDate, QoCallback<Unit> callback);
    void removeQuantityValue(std::string checkItemId, std::string currentDate, QoCallback<Unit> callback);
    void setQuantityValue(std::string checkItemId, std::pair<std::string, std::int32_t> quantity,
                          std::string currentDate, QoCallback<Unit> callback);
    /// `value` comes before `currentDate` here; each reaches the feature's parameter of its name.
    void setRatingValue(std::string checkItemId, RatingValue value, std::string currentDate,
                        QoCallback<Unit> callback);
    void updateAuditCheckList(std::string auditCheckListId, std::string auditCheckListName,
                              QoCallback<Unit> callback);

    // ---- Templates (`templateId` is the feature's `auditInfoId`)
    void getAuditInfoTemplates(std::int32_t locationId, QoCallback<std::vector<AuditInfoTemplate>> callback);
    void getCheckItemTemplates(std::int32_t templateId, QoCallback<std::vector<AuditCheckItemTemplate>> callback);
    void getCheckItemTemplates(std::int32_t templateId, std::optional<std::int32_t> checkListTemplateId,
                               QoCallback<std::vector<AuditCheckItemTemplate>> callback);
    void getCheckListTemplates(std::int32_t templateId, QoCallback<std::vector<AuditCheckListTemplate>> callback);

    // ---- Posting and the audits on the service
    void completeOpenAudit(std::int64_t auditInfoId, std::string finishDate, std::string language,
                           QoCallback<PostAuditInfo> callback);
    void createOpenAudit(std::int64_t auditInfoId, std::string language, bool isUnmarkedAudit,
                         QoCallback<PostCreatedAuditInfo> callback);
    void deleteOpenAudit(std::int32_t auditId, QoCallback<Unit> callback);
    void getCompletedAudits(std::int32_t days, QoCallback<std::vector<CompletedSiteAudit>> callback);
    void getFilteredAudits(std::optional<std::string> searchValue, std::int32_t status, std::int32_t pageIndex,
                           QoCallback<std::vector<CompletedSiteAudit>> callback);
    void isAllCheckItemsCompleted(std::int64_t auditInfoId, QoCallback<bool> callback);
    void isAuditCanBeCreated(std::int32_t locationId, std::int32_t templateTypeId, QoCallback<CheckAuditInfo> callback);
    void isNeedShowEmails(QoCallback<bool> callback);
    void postAudit(std::int64_t auditId, std::string finishDate, std::string language,
                   QoCallback<PostAuditInfo> callback);
    void updateCompletedAudit(std::int64_t auditId, std::string finishDate, std::string language, bool isNeedToDelete,
                              bool isUnmarkedAudit, QoCallback<PostAuditInfo> callback);
    void updateCompletedAudit(std::int64_t auditId, std::string finishDate, std::string language, bool isNeedToDelete,
                              bool isUnmarkedAudit, bool isSitePlanningStatus, QoCallback<PostAuditInfo> callback);
    void updateEmails(std::int64_t auditInfoId, std::string emails, QoCallback<Unit> callback);
    void updateOpenAudit(std::int64_t auditInfoId, std::string language, bool isNeedToDelete, bool isUnmarkedAudit,
                         QoCallback<PostAuditInfo> callback);
    void updateSendOnEmailFlag(std::int64_t auditInfoId, bool isSendEmail, QoCallback<Unit> callback);

    // ---- Streams of the offline store
    void subscribeOnAllComments(FlowCallback<std::vector<CheckItemComment>> callback);
    void subscribeOnAuditAreas(std::int64_t auditId, FlowCallback<std::vector<AuditArea>> callback);
    void subscribeOnAuditCheckItems(std::string checkListId, FlowCallback<std::vector<AuditCheckItem>> callback);
    void subscribeOnCheckItemComments(std::string checkItemId, FlowCallback<std::vector<CheckItemComment>> callback);
    void subscribeOnCommentAttachments(FlowCallback<std::vector<CommentAttachment>> callback);
    void subscribeOnCommentAttachmentsByCommentId(std::int32_t commentId,
                                                  FlowCallback<std::vector<CommentAttachment>> callback);
    void subscribeOnCurrentAuditInfo(std::string query, FlowCallback<std::vector<Audit>> callback);
    void subscribeOnDateChangeFlag(std::int64_t auditId, FlowCallback<bool> callback);
    void subscribeOnSearchHistory(std::int32_t countOfLastItems, std::string searchQuery,
                                  FlowCallback<std::vector<SearchHistoryItem>> callback);
    void subscribeOnWorkOrderTemplates(std::string checkItemId, FlowCallback<std::vector<WorkOrderTemplate>> callback);

private:
    std::shared_ptr<const AuditAttachmentNsDataMapper> auditAttachmentNsDataMapper_;
    std::shared_ptr<const UpdateAuditAttachmentNsDataMapper> updateAuditAttachmentNsDataMapper_;
};

}  // namespace qorsdk
