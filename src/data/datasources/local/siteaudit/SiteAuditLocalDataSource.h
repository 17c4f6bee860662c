#pragma once
// The offline store of site audits: audit headers, areas, check lists, check items with their
// ratings, comments and statistic items, proposed work orders, templates and the search
// history. Every operation runs its statements on the calling task without suspending; a
// failing statement fails the operation with the query layer's error.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/core/local/siteaudit/SiteAuditLocalParams.h"
#include "data/model/siteaudit/AuditAreaData.h"
#include "data/model/siteaudit/AuditCheckItemData.h"
#include "data/model/siteaudit/CheckItemCommentData.h"
#include "data/model/siteaudit/CommentAttachmentData.h"
#include "data/model/siteaudit/CommonAttachmentData.h"
#include "data/model/siteaudit/RatingValueData.h"
#include "data/model/siteaudit/SearchHistoryItemData.h"
#include "data/model/siteaudit/StatisticItemData.h"
#include "data/model/siteaudit/local/templates/AuditCheckItemTemplateData.h"
#include "data/model/siteaudit/local/templates/AuditCheckListTemplateData.h"
#include "data/model/siteaudit/statisticitem/StatisticItemComponentsData.h"
#include "data/model/siteaudit/workorder/WorkOrderAttachmentInfoData.h"
#include "data/model/siteaudit/workorder/WorkOrderTemplateData.h"
#include "qorsdk/api/siteaudit/AuditData.h"
#include "qorsdk/core/Flow.h"
#include "qorsdk/core/Task.h"

namespace qorsdk {

class SiteAuditLocalDataSource {
public:
    using Quantity = std::pair<std::string, std::int32_t>;

    virtual ~SiteAuditLocalDataSource() = default;

    virtual Task<void> addSearchHistoryItem(SearchHistoryItemData item) = 0;
    virtual Task<void> deleteAllAttachmentsExceptIds(std::int32_t commentId, std::vector<std::int32_t> ids) = 0;
    virtual Task<void> deleteAttachment(std::int32_t id) = 0;
    virtual Task<void> deleteAttachmentForCommentByFileName(std::string fileName) = 0;
    virtual Task<void> deleteAttachmentForWorkOrderTemplateByFileName(std::string fileName) = 0;
    virtual Task<void> deleteComment(std::int32_t commentId) = 0;
    virtual Task<void> deleteCommentAttachmentsByCommentId(std::int32_t commentId) = 0;
    virtual Task<void> deleteCommentAttachmentsByCommentId(std::int32_t commentId,
                                                           std::vector<std::string> fileNames) = 0;
    virtual Task<void> deleteCommentAttachmentsById(std::int32_t id) = 0;
    virtual Task<void> deleteSearchHistoryItemById(std::int64_t id) = 0;
    virtual Task<void> deleteWoTemplateAttachmentsByWorkOrderTemplateId(std::int32_t workOrderTemplateId) = 0;
    /// Deletes the template when it is stored under `checkItemId`, then gives the check item
    /// `date`; one transaction.
    virtual Task<void> deleteWorkOrderTemplate(std::string checkItemId, std::int32_t workOrderTemplateId,
                                               std::string date) = 0;
    /// Unlisted items included, each with its statistic items and its comments with their
    /// attachments.
    virtual Task<std::vector<AuditCheckItemData>> getAllItemsByAuditCheckListId(std::string checkListId) = 0;
    /// Every area with all its check lists (unlisted ones too); the lists' counters are 0.
    virtual Task<std::vector<AuditAreaData>> getAreasWithCheckLists(std::int64_t auditInfoId) = 0;
    virtual Task<std::vector<AuditCheckItemTemplateData>> getAuditCheckItemTemplates(
        std::int32_t templateId, std::int32_t checkListTemplateId) = 0;
    virtual Task<std::vector<AuditCheckListTemplateData>> getAuditCheckListTemplates(std::int32_t templateId) = 0;
    /// The user's audits that the service does not know yet (server id 0): those with check
    /// lists, counted, then the others with a count of 0.
    virtual Task<std::vector<AuditData>> getAuditInfo(std::int32_t userId) = 0;
    /// Absent when no audit is stored under this id; an audit without any check list has an
    /// `itemsCount` of 0.
    virtual Task<std::optional<AuditData>> getAuditInfoById(std::int64_t auditInfoId) = 0;
    virtual Task<std::vector<AuditData>> getAuditsInfoByLocationAndTemplateId(std::int32_t locationId,
                                                                             std::int32_t templateId,
                                                                             bool isSearchCompletedAlso) = 0;
    virtual Task<AuditCheckItemData> getCheckItemById(std::string checkItemId) = 0;
    virtual Task<std::vector<SearchHistoryItemData>> getOnSearchHistory(std::int64_t userId) = 0;
    virtual Task<StatisticItemComponentsData> getStatisticItemDataById(std::int32_t statisticItemId) = 0;
    virtual Task<std::vector<std::pair<std::string, std::int32_t>>> getUploadedWorkOrders(std::int64_t auditInfoId) = 0;
    virtual Task<std::vector<std::int32_t>> getUploadedWorkOrdersByCheckItemId(std::string checkItemId) = 0;
    virtual Task<std::vector<WorkOrderTemplateData>> getWorkOrdersTemplatesByAuditInfoId(std::int64_t auditInfoId) = 0;
    virtual Task<std::vector<WorkOrderTemplateData>> getWorkOrdersTemplatesByCheckItemId(std::string checkItemId) = 0;
    /// Whether an audit is stored under this local id.
    virtual Task<bool> hasAuditInfoById(std::int64_t auditInfoId) = 0;
    virtual Task<bool> hasAuditInfoByServerId(std::int32_t serverId) = 0;
    /// Fails when no check list has that id.
    virtual Task<bool> isCustomAuditCheckList(std::string checkListId) = 0;
    virtual Task<std::optional<WorkOrderTemplateData>> isWorkOrderTemplateExistsByProblemType(
        std::string checkItemId, std::string problemType) = 0;
    virtual Task<void> makeAuditAsChanged(std::int64_t auditInfoId) = 0;
    virtual Task<void> makeAuditAsUnchanged(std::int64_t auditInfoId) = 0;
    virtual Task<void> removeAuditCheckItem(std::string checkItemId) = 0;
    virtual Task<void> removeAuditCheckList(std::string checkListId) = 0;
    virtual Task<void> removeAuditCheckListItems(std::string checkListId) = 0;
    virtual Task<void> removeAuditInfo(std::int64_t auditInfoId) = 0;
    /// All areas or none.
    virtual Task<void> saveAuditAreaInfo(std::vector<AuditAreaInfoLocalParams> areas) = 0;
    /// All items with their issues and statistic items, or none.
    virtual Task<void> saveAuditCheckItemInfo(std::vector<AuditCheckItemInfoLocalParams> items) = 0;
    virtual Task<void> saveAuditCheckItemTemplates(std::int32_t checkListTemplateId, std::int32_t templateId,
                                                   std::vector<AuditCheckItemTemplateData> templates) = 0;
    /// All lists or none; their ids in the given order once stored.
    virtual Task<std::vector<std::string>> saveAuditCheckListInfo(
        std::vector<AuditCheckListInfoLocalParams> checkLists) = 0;
    virtual Task<void> saveAuditCheckListTemplates(std::int32_t templateId,
                                                   std::vector<AuditCheckListTemplateData> templates) = 0;
    /// Replaces a stored audit of the same id, and with it everything under it.
    virtual Task<void> saveAuditInfo(AuditInfoLocalParams audit) = 0;
    /// A whole downloaded audit, as the four saves above in this order, in one transaction:
    /// all of it is stored, or nothing changes (a stored audit it would replace included).
    virtual Task<void> saveAuditTree(AuditInfoLocalParams audit, std::vector<AuditAreaInfoLocalParams> areas,
                                     std::vector<AuditCheckListInfoLocalParams> checkLists,
                                     std::vector<AuditCheckItemInfoLocalParams> items) = 0;
    virtual Task<std::int32_t> saveComment(CheckItemAddCommentLocalParams params,
                                           std::vector<CommonAttachmentData> attachments) = 0;
    virtual Task<void> saveCommentAttachments(std::int32_t commentId, std::vector<CommonAttachmentData> attachments) = 0;
    virtual Task<void> saveCommentWithUploadedAttachments(CheckItemAddCommentLocalParams params,
                                                          std::vector<CommentAttachmentData> attachments) = 0;
    virtual Task<void> saveStatisticItemComponents(
        std::int32_t statisticItemId, std::string checkItemId, std::vector<StatisticItemData::WorkOrder> workOrders,
        std::vector<StatisticItemData::Comment> comments, Quantity quantity,
        std::vector<std::pair<std::int32_t, WorkOrderAttachmentInfoData>> workOrderAttachments,
        std::vector<std::pair<std::int32_t, CommentAttachmentLocalParams>> commentAttachments) = 0;
    virtual Task<std::int32_t> saveWorkOrderTemplate(std::string checkItemId, WorkOrderTemplateData workOrderTemplate,
                                                     std::vector<CommonAttachmentData> attachments) = 0;
    /// Stores the quantity, then gives the item `date`; one transaction.
    virtual Task<void> setQuantityValue(std::string checkItemId, Quantity quantity, std::string date) = 0;
    /// Stores the rating as a score taken from the item's range, then gives the item `date`;
    /// one transaction. Fails, writing nothing, when the item is not stored.
    virtual Task<void> setRatingValue(std::string checkItemId, RatingValueData value, std::string date) = 0;
    virtual Flow<std::vector<CheckItemCommentData>> subscribeOnAllComments() = 0;
    virtual Flow<std::vector<AuditAreaData>> subscribeOnAuditAreas(std::int64_t auditInfoId) = 0;
    virtual Flow<std::vector<AuditCheckItemData>> subscribeOnAuditCheckItems(std::string checkListId) = 0;
    virtual Flow<std::vector<AuditData>> subscribeOnAuditInfo(std::int32_t userId) = 0;
    virtual Flow<std::vector<CheckItemCommentData>> subscribeOnCheckItemComments(std::string checkItemId) = 0;
    virtual Flow<std::vector<CommentAttachmentData>> subscribeOnCommentAttachments() = 0;
    virtual Flow<std::vector<CommentAttachmentData>> subscribeOnCommentAttachmentsByCommentId(
        std::int32_t commentId) = 0;
    virtual Flow<bool> subscribeOnDateChangeFlag(std::int64_t auditInfoId) = 0;
    virtual Flow<std::vector<SearchHistoryItemData>> subscribeOnSearchHistory(std::int64_t userId) = 0;
    virtual Flow<std::vector<WorkOrderTemplateData>> subscribeOnWorkOrderTemplates(std::string checkItemId) = 0;
    /// Gives the listed items score -2 and `date`, unlists every item, then marks the list.
    virtual Task<void> unlistAuditCheckListItems(std::string checkListId, std::string date) = 0;
    virtual Task<void> updateAuditCheckList(std::string checkListId, std::string name) = 0;
    virtual Task<void> updateCheckItemDate(std::string checkItemId, std::string date) = 0;
    virtual Task<void> updateComment(CheckItemUpdateCommentLocalParams params) = 0;
    virtual Task<void> updateCommentWithUploadedAttachments(CheckItemUpdateCommentLocalParams params,
                                                            std::vector<CommentAttachmentData> attachments) = 0;
    virtual Task<void> updateEmails(std::int64_t auditInfoId, std::string emails) = 0;
    virtual Task<void> updateLocalComment(CheckItemUpdateCommentLocalParams params,
                                          std::vector<CommonAttachmentData> attachments) = 0;
    virtual Task<void> updateLocalCommentAttachments(CheckItemUpdateCommentLocalParams params,
                                                     std::vector<CommentAttachmentData> attachments) = 0;
    virtual Task<void> updateSendOnEmailFlag(std::int64_t auditInfoId, bool isSendEmail) = 0;
    virtual Task<void> updateWoTemplateAttachments(std::int32_t workOrderTemplateId,
                                                   std::vector<CommonAttachmentData> attachments,
                                                   bool isReplaceAllAttachments, bool isPosted) = 0;
    virtual Task<void> updateWorkOrderTemplate(std::int32_t workOrderTemplateId, std::string checkItemId,
                                               WorkOrderTemplateData workOrderTemplate,
                                               std::vector<CommonAttachmentData> attachments,
                                               bool isReplaceAllAttachments, bool isPosted) = 0;
    virtual Task<void> updateWorkOrderTemplateServerId(std::int32_t workOrderTemplateId, std::int32_t serverId) = 0;
};

}  // namespace qorsdk
