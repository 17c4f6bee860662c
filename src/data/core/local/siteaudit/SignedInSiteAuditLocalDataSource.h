#pragma once
// The offline site-audit store as the signed-in user sees it. The store keeps the audits of
// every account that signed in on the device, so that each finds its own again after a sign-out;
// this data source stands in front of it and lets an account reach only the audits it owns and
// what hangs under them (SiteAuditOwnerQueries holds the rule). An operation by id on another
// account's row answers as it does for an id that is not stored: an empty list, absent, false,
// the store's "no row" failure, or, for a write under that row, the foreign-key failure the store
// gives for a missing parent; other writes change nothing, and a save never replaces another
// account's audit. With nobody signed in nothing is the user's. Search history and templates are
// not audits and pass straight through, and so do the reads that already take the user's id.
//
// The owner check runs once per operation, at the row the operation names: before the store reads
// anything under it, or, for a stream, on each value it passes on. What the store assembles under
// that row is not checked again, and a read that found nothing needs no check, since nothing is
// also the answer for another account's row.
#include <memory>

#include "data/datasources/local/siteaudit/SiteAuditLocalDataSource.h"
#include "db/QorSdkDatabase.h"
#include "db/siteaudit/SiteAuditOwnerQueries.h"

namespace qorsdk {

class SignedInSiteAuditLocalDataSource final : public SiteAuditLocalDataSource {
public:
    /// `store` is the offline store over `database`, which holds the signed-in profile.
    SignedInSiteAuditLocalDataSource(std::shared_ptr<SiteAuditLocalDataSource> store,
                                     std::shared_ptr<QorSdkDatabase> database);

    Task<void> addSearchHistoryItem(SearchHistoryItemData item) override;
    Task<void> deleteAllAttachmentsExceptIds(std::int32_t commentId, std::vector<std::int32_t> ids) override;
    Task<void> deleteAttachment(std::int32_t id) override;
    Task<void> deleteAttachmentForCommentByFileName(std::string fileName) override;
    Task<void> deleteAttachmentForWorkOrderTemplateByFileName(std::string fileName) override;
    Task<void> deleteComment(std::int32_t commentId) override;
    Task<void> deleteCommentAttachmentsByCommentId(std::int32_t commentId) override;
    Task<void> deleteCommentAttachmentsByCommentId(std::int32_t commentId, std::vector<std::string> fileNames) override;
    Task<void> deleteCommentAttachmentsById(std::int32_t id) override;
    Task<void> deleteSearchHistoryItemById(std::int64_t id) override;
    Task<void> deleteWoTemplateAttachmentsByWorkOrderTemplateId(std::int32_t workOrderTemplateId) override;
    Task<void> deleteWorkOrderTemplate(std::string checkItemId, std::int32_t workOrderTemplateId,
                                       std::string date) override;
    Task<std::vector<AuditCheckItemData>> getAllItemsByAuditCheckListId(std::string checkListId) override;
    Task<std::vector<AuditAreaData>> getAreasWithCheckLists(std::int64_t auditInfoId) override;
    Task<std::vector<AuditCheckItemTemplateData>> getAuditCheckItemTemplates(std::int32_t templateId,
                                                                            std::int32_t checkListTemplateId) override;
    Task<std::vector<AuditCheckListTemplateData>> getAuditCheckListTemplates(std::int32_t templateId) override;
    Task<std::vector<AuditData>> getAuditInfo(std::int32_t userId) override;
    Task<std::optional<AuditData>> getAuditInfoById(std::int64_t auditInfoId) override;
    Task<std::vector<AuditData>> getAuditsInfoByLocationAndTemplateId(std::int32_t locationId, std::int32_t templateId,
                                                                     bool isSearchCompletedAlso) override;
    Task<AuditCheckItemData> getCheckItemById(std::string checkItemId) override;
    Task<std::vector<SearchHistoryItemData>> getOnSearchHistory(std::int64_t userId) override;
    Task<StatisticItemComponentsData> getStatisticItemDataById(std::int32_t statisticItemId) override;
    Task<std::vector<std::pair<std::string, std::int32_t>>> getUploadedWorkOrders(std::int64_t auditInfoId) override;
    Task<std::vector<std::int32_t>> getUploadedWorkOrdersByCheckItemId(std::string checkItemId) override;
    Task<std::vector<WorkOrderTemplateData>> getWorkOrdersTemplatesByAuditInfoId(std::int64_t auditInfoId) override;
    Task<std::vector<WorkOrderTemplateData>> getWorkOrdersTemplatesByCheckItemId(std::string checkItemId) override;
    Task<bool> hasAuditInfoById(std::int64_t auditInfoId) override;
    Task<bool> hasAuditInfoByServerId(std::int32_t serverId) override;
    Task<bool> isCustomAuditCheckList(std::string checkListId) override;
    Task<std::optional<WorkOrderTemplateData>> isWorkOrderTemplateExistsByProblemType(std::string checkItemId,
                                                                                      std::string problemType) override;
    Task<void> makeAuditAsChanged(std::int64_t auditInfoId) override;
    Task<void> makeAuditAsUnchanged(std::int64_t auditInfoId) override;
    Task<void> removeAuditCheckItem(std::string checkItemId) override;
    Task<void> removeAuditCheckList(std::string checkListId) override;
    Task<void> removeAuditCheckListItems(std::string checkListId) override;
    Task<void> removeAuditInfo(std::int64_t auditInfoId) override;
    Task<void> saveAuditAreaInfo(std::vector<AuditAreaInfoLocalParams> areas) override;
    Task<void> saveAuditCheckItemInfo(std::vector<AuditCheckItemInfoLocalParams> items) override;
    Task<void> saveAuditCheckItemTemplates(std::int32_t checkListTemplateId, std::int32_t templateId,
                                           std::vector<AuditCheckItemTemplateData> templates) override;
    Task<std::vector<std::string>> saveAuditCheckListInfo(
        std::vector<AuditCheckListInfoLocalParams> checkLists) override;
    Task<void> saveAuditCheckListTemplates(std::int32_t templateId,
                                           std::vector<AuditCheckListTemplateData> templates) override;
    /// Refused with IllegalArgumentException, nothing written, when the audit's id holds an
    /// audit of another user: a save never replaces another account's audit.
    Task<void> saveAuditInfo(AuditInfoLocalParams audit) override;
    /// Refused as `saveAuditInfo` is.
    Task<void> saveAuditTree(AuditInfoLocalParams audit, std::vector<AuditAreaInfoLocalParams> areas,
                             std::vector<AuditCheckListInfoLocalParams> checkLists,
                             std::vector<AuditCheckItemInfoLocalParams> items) override;
    Task<std::int32_t> saveComment(CheckItemAddCommentLocalParams params,
                                   std::vector<CommonAttachmentData> attachments) override;
    Task<void> saveCommentAttachments(std::int32_t commentId, std::vector<CommonAttachmentData> attachments) override;
    Task<void> saveCommentWithUploadedAttachments(CheckItemAddCommentLocalParams params,
                                                  std::vector<CommentAttachmentData> attachments) override;
    Task<void> saveStatisticItemComponents(
        std::int32_t statisticItemId, std::string checkItemId, std::vector<StatisticItemData::WorkOrder> workOrders,
        std::vector<StatisticItemData::Comment> comments, Quantity quantity,
        std::vector<std::pair<std::int32_t, WorkOrderAttachmentInfoData>> workOrderAttachments,
        std::vector<std::pair<std::int32_t, CommentAttachmentLocalParams>> commentAttachments) override;
    Task<std::int32_t> saveWorkOrderTemplate(std::string checkItemId, WorkOrderTemplateData workOrderTemplate,
                                             std::vector<CommonAttachmentData> attachments) override;
    Task<void> setQuantityValue(std::string checkItemId, Quantity quantity, std::string date) override;
    Task<void> setRatingValue(std::string checkItemId, RatingValueData value, std::string date) override;
    Flow<std::vector<CheckItemCommentData>> subscribeOnAllComments() override;
    Flow<std::vector<AuditAreaData>> subscribeOnAuditAreas(std::int64_t auditInfoId) override;
    Flow<std::vector<AuditCheckItemData>> subscribeOnAuditCheckItems(std::string checkListId) override;
    Flow<std::vector<AuditData>> subscribeOnAuditInfo(std::int32_t userId) override;
    Flow<std::vector<CheckItemCommentData>> subscribeOnCheckItemComments(std::string checkItemId) override;
    Flow<std::vector<CommentAttachmentData>> subscribeOnCommentAttachments() override;
    Flow<std::vector<CommentAttachmentData>> subscribeOnCommentAttachmentsByCommentId(std::int32_t commentId) override;
    Flow<bool> subscribeOnDateChangeFlag(std::int64_t auditInfoId) override;
    Flow<std::vector<SearchHistoryItemData>> subscribeOnSearchHistory(std::int64_t userId) override;
    Flow<std::vector<WorkOrderTemplateData>> subscribeOnWorkOrderTemplates(std::string checkItemId) override;
    Task<void> unlistAuditCheckListItems(std::string checkListId, std::string date) override;
    Task<void> updateAuditCheckList(std::string checkListId, std::string name) override;
    Task<void> updateCheckItemDate(std::string checkItemId, std::string date) override;
    Task<void> updateComment(CheckItemUpdateCommentLocalParams params) override;
    Task<void> updateCommentWithUploadedAttachments(CheckItemUpdateCommentLocalParams params,
                                                    std::vector<CommentAttachmentData> attachments) override;
    Task<void> updateEmails(std::int64_t auditInfoId, std::string emails) override;
    Task<void> updateLocalComment(CheckItemUpdateCommentLocalParams params,
                                  std::vector<CommonAttachmentData> attachments) override;
    Task<void> updateLocalCommentAttachments(CheckItemUpdateCommentLocalParams params,
                                             std::vector<CommentAttachmentData> attachments) override;
    Task<void> updateSendOnEmailFlag(std::int64_t auditInfoId, bool isSendEmail) override;
    Task<void> updateWoTemplateAttachments(std::int32_t workOrderTemplateId,
                                           std::vector<CommonAttachmentData> attachments,
                                           bool isReplaceAllAttachments, bool isPosted) override;
    Task<void> updateWorkOrderTemplate(std::int32_t workOrderTemplateId, std::string checkItemId,
                                       WorkOrderTemplateData workOrderTemplate,
                                       std::vector<CommonAttachmentData> attachments, bool isReplaceAllAttachments,
                                       bool isPosted) override;
    Task<void> updateWorkOrderTemplateServerId(std::int32_t workOrderTemplateId, std::int32_t serverId) override;

private:
    std::shared_ptr<SiteAuditLocalDataSource> store_;
    std::shared_ptr<QorSdkDatabase> database_;
    const SiteAuditOwnerQueries* owner_;
};

}  // namespace qorsdk
