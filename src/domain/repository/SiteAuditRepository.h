/*
 * Declares one abstract interface through which callers work on an audit without touching the
 * store or the service directly. One-shot operations return a Task and subscriptions return a
 * Flow, so a change made through a Task can be watched through a matching stream instead of being
 * returned. An audit is first created or loaded into the store, then edited through its check
 * lists, check items, comments and work order templates, and then sent by one of the operations
 * that return post information. Files can be uploaded separately, and the uploaded records are
 * then handed to the operations that attach them. Dates, time stamps and user ids come in as
 * arguments, so the caller decides which clock and which user apply.
 */
#pragma once
// The audit in progress: filled from the service into the offline store, read and watched
// from it, changed as the user works, its files uploaded, its work orders raised and finally
// posted. Failures of the service or of the store reach the caller unchanged; the interactor
// maps them to the public error tree. Operations are listed alphabetically.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "qorsdk/api/siteaudit/AttachmentBody.h"
#include "qorsdk/api/siteaudit/AttachmentUrl.h"
#include "qorsdk/api/siteaudit/Audit.h"
#include "qorsdk/api/siteaudit/AuditArea.h"
#include "qorsdk/api/siteaudit/AuditAttachment.h"
#include "qorsdk/api/siteaudit/AuditAttachmentForUpdate.h"
#include "qorsdk/api/siteaudit/AuditCheckItem.h"
#include "qorsdk/api/siteaudit/AuditCheckItemRatingSystem.h"
#include "qorsdk/api/siteaudit/AuditInfoExistence.h"
#include "qorsdk/api/siteaudit/CheckAuditInfo.h"
#include "qorsdk/api/siteaudit/CheckItemComment.h"
#include "qorsdk/api/siteaudit/CommentAttachment.h"
#include "qorsdk/api/siteaudit/ExistedWorkOrder.h"
#include "qorsdk/api/siteaudit/PostAuditInfo.h"
#include "qorsdk/api/siteaudit/PostCreatedAuditInfo.h"
#include "qorsdk/api/siteaudit/RatingValue.h"
#include "qorsdk/api/siteaudit/SearchHistoryItem.h"
#include "qorsdk/api/siteaudit/SearchHistoryItemParams.h"
#include "qorsdk/api/siteaudit/StatisticItemComponents.h"
#include "qorsdk/api/siteaudit/UpdateAuditAttachment.h"
#include "qorsdk/api/siteaudit/UploadCommentInfo.h"
#include "qorsdk/api/siteaudit/UploadWorkOrderTemplateInfo.h"
#include "qorsdk/api/siteaudit/WorkOrderAttachment.h"
#include "qorsdk/api/siteaudit/WorkOrderAttachmentInfo.h"
#include "qorsdk/api/siteaudit/WorkOrderTemplate.h"
#include "qorsdk/api/workorder/servicerequestinfo/ServiceRequestInfo.h"
#include "qorsdk/core/Flow.h"
#include "qorsdk/core/Result.h"
#include "qorsdk/core/Task.h"

namespace qorsdk {

// Every operation is pure virtual, so a new one must be overridden in each concrete
// implementation, or that class becomes abstract and can't be instantiated. Arguments are taken by
// value on purpose worth keeping: a coroutine holds its by-value parameters in its own frame,
// while a reference could dangle once the caller's temporary is gone and the task is still
// suspended.
class SiteAuditRepository {
public:
    // Needed so that deleting an implementation through a pointer to this interface runs the
    // derived destructor.
    virtual ~SiteAuditRepository() = default;

    // Takes raw files together with a chunk capacity and reports through UploadCommentInfo,
    // whereas the variant for uploaded attachments returns nothing. The date and the user name are
    // neighbouring strings, so swapping them still compiles. An absent comment text is a different
    // value from an empty string, and an implementation has to accept both.
    virtual Task<UploadCommentInfo> addComment(std::string checkItemId, std::optional<std::string> commentText,
                                               bool isPersistent, std::string currentDate, std::string userName,
                                               std::vector<AuditAttachment> auditAttachments,
                                               std::int32_t chunkCapacity) = 0;
    // Takes CommentAttachment records, the type `uploadAttachmentsForComment` yields inside its
    // results. The caller unwraps those results first: with three files of which the second
    // failed, the upload answers three outcomes, and the two successful records are what can be
    // passed here.
    virtual Task<void> addCommentWithUploadedAttachments(std::string checkItemId,
                                                         std::optional<std::string> commentText, bool isPersistent,
                                                         std::string currentDate, std::string userName,
                                                         std::vector<CommentAttachment> uploadedAttachments) = 0;
    // Has no chunk capacity, unlike `addComment`, but still takes the raw files and answers an
    // UploadCommentInfo.
    virtual Task<UploadCommentInfo> addCommentWithoutUploadedAttachments(
        std::string checkItemId, std::optional<std::string> commentText, bool isPersistent, std::string currentDate,
        std::string userName, std::vector<AuditAttachment> auditAttachments) = 0;
    // The history is keyed by a 64-bit user id, while the audit operations take the user id as 32
    // bits. Widening from those is harmless; narrowing in the other direction can lose the value.
    virtual Task<void> addSearchHistoryItem(std::int64_t userId, SearchHistoryItemParams item) = 0;
    virtual Task<PostAuditInfo> completeOpenAudit(std::int64_t auditInfoId, std::string finishDate,
                                                  std::string language) = 0;
    virtual Task<void> createAuditCheckItem(std::string auditCheckListId, std::string auditCheckItemName,
                                            AuditCheckItemRatingSystem auditCheckItemRatingSystem,
                                            bool isSitePlanningV2, bool isSiteAuditStatus, std::string description,
                                            std::vector<std::int32_t> range, std::int32_t passThreshold,
                                            std::string checkItemCreatedDate) = 0;
    /// The id of the new check list.
    virtual Task<std::string> createAuditCheckList(std::string auditAreaId, std::string auditCheckListName,
                                                   std::int32_t sortOrder) = 0;
    /// Downloads a new audit of a location from a template and stores it under the local id
    /// `currentTimeStamp`, marked as changed.
    virtual Task<void> createAuditInfo(bool isSitePlanningV2, std::int32_t locationId, std::string locationName,
                                       std::string storeId, std::string city, std::string address, std::string state,
                                       std::string zip, std::string country, std::int32_t templateId,
                                       std::string templateName, std::int64_t currentTimeStamp, std::int32_t userId,
                                       std::string timeZone, std::string checkItemCreatedDate) = 0;
    // Takes no finish date, as `updateOpenAudit` does not either; `completeOpenAudit` and
    // `postAudit` are the ones that need it. The answer is also a type of its own,
    // PostCreatedAuditInfo, so it can't be handled as a PostAuditInfo.
    virtual Task<PostCreatedAuditInfo> createOpenAudit(std::int64_t auditInfoId, std::string language) = 0;
    virtual Task<void> deleteAttachment(std::int32_t attachmentId) = 0;
    // The file name alone selects what is deleted, since no comment id is passed.
    // `deleteAttachment` is the choice when the attachment's id is known.
    virtual Task<void> deleteAttachmentForCommentByFileName(std::string fileName) = 0;
    virtual Task<void> deleteAttachmentForWorkOrderTemplateByFileName(std::string fileName) = 0;
    virtual Task<void> deleteComment(std::int32_t commentId) = 0;
    /// Deletes the template and then dates the check item `currentDate`, in one transaction.
    virtual Task<void> deleteWorkOrderTemplate(std::string checkItemId, std::int32_t workOrderTemplateId,
                                               std::string currentDate) = 0;
    // The audit id is 64 bits wide because a locally created audit is stored under its time stamp.
    // A value such as 1700000000000 is far above the 32-bit maximum of 2147483647, so callers must
    // not narrow the id before passing it on.
    virtual Task<AuditInfoExistence> getAuditInfoById(std::int64_t auditInfoId) = 0;
    virtual Task<std::vector<Audit>> getAuditsInfoByLocationAndTemplateId(std::int32_t locationId,
                                                                          std::int32_t templateId,
                                                                          bool isSearchCompletedAlso) = 0;
    virtual Task<AuditCheckItem> getCheckItemById(std::string checkItemId) = 0;
    // The outcome comes back as a Result value, so the caller has to inspect it before using the
    // body; awaiting the task without an exception does not prove that the file was obtained. The
    // comment id comes before the attachment id, and as both are 32-bit integers a swap compiles
    // silently.
    virtual Task<Result<AttachmentBody>> getCommentAttachmentFullSize(std::int32_t commentId, std::int32_t attachmentId,
                                                                      std::string fileName) = 0;
    virtual Task<Result<AttachmentBody>> getCommentAttachmentThumbnail(std::int32_t commentId,
                                                                       std::int32_t attachmentId,
                                                                       std::string fileName) = 0;
    virtual Task<std::vector<AttachmentUrl>> getCommentAttachments(std::int32_t commentId) = 0;
    // Reads once and answers a list, so the caller must handle none or several audits.
    // `subscribeOnCurrentAuditInfo` is the streaming counterpart for the same user id.
    virtual Task<std::vector<Audit>> getCurrentAuditInfo(std::int32_t userId) = 0;
    virtual Task<ExistedWorkOrder> getExistedWorkOrder(std::string checkItemId, std::int32_t workOrderId) = 0;
    virtual Task<std::vector<ExistedWorkOrder>> getExistedWorkOrders(std::string checkItemId) = 0;
    virtual Task<std::vector<SearchHistoryItem>> getOnSearchHistory(std::int64_t userId) = 0;
    // Here the store id is an integer, while `createAuditInfo` takes its store id as text; the two
    // parameters are not interchangeable. The five strings after it are checked by position only,
    // so their order matters.
    virtual Task<servicerequestinfo::ServiceRequestInfo> getServiceRequestInfo(std::int32_t storeId, std::string areaName,
                                                           std::string problemType, std::string assetType,
                                                           std::string problemCode, std::string callDate,
                                                           std::optional<std::int32_t> dashboardId) = 0;
    // Puts the trade and an optional asset id in front of the same arguments
    // `getServiceRequestInfo` takes. An absent asset id is expressed with an empty optional, not
    // with a number such as 0.
    virtual Task<servicerequestinfo::ServiceRequestInfo> getServiceRequestInfoByTrade(std::string trade,
                                                                  std::optional<std::int32_t> assetId,
                                                                  std::int32_t storeId, std::string areaName,
                                                                  std::string problemType, std::string assetType,
                                                                  std::string problemCode, std::string callDate,
                                                                  std::optional<std::int32_t> dashboardId) = 0;
    virtual Task<StatisticItemComponents> getStatisticItemDataById(std::int32_t statisticItemId,
                                                                   std::string checkItemId) = 0;
    virtual Task<std::vector<WorkOrderAttachmentInfo>> getWorkOrderAttachmentsInfo(std::int32_t workOrderId) = 0;
    virtual Task<bool> isAllCheckItemsCompleted(std::int64_t auditInfoId) = 0;
    // Despite the question in its name it answers a CheckAuditInfo record, not a bool, so the
    // caller has to read the record to decide.
    virtual Task<CheckAuditInfo> isAuditCanBeCreated(std::int32_t locationId, std::int32_t templateTypeId) = 0;
    virtual Task<bool> isCustomAuditCheckList(std::string auditCheckListId) = 0;
    // Answers the matching template itself, not a bare yes or no. Test the optional before
    // dereferencing it; an empty one means there is no template to give.
    virtual Task<std::optional<WorkOrderTemplate>> isWorkOrderTemplateExistsByProblemType(std::string checkItemId,
                                                                                          std::string problemType) = 0;
    /// False when the audit is already stored and `isSitePlanningStatus` is false (nothing is
    /// downloaded), or when the stored copy holds unsent changes; true once downloaded and stored.
    virtual Task<bool> loadCompletedAuditById(bool isSitePlanningV2, std::int32_t locationId, std::string locationName,
                                              std::int32_t templateId, std::string templateName, std::int32_t auditId,
                                              std::int32_t userId, std::string timeZone, bool isSitePlanningStatus) = 0;
    /// True once downloaded and stored; false when the stored copy holds unsent changes.
    virtual Task<bool> loadOpenAuditById(bool isSitePlanningV2, std::int32_t locationId, std::string locationName,
                                         std::int32_t templateId, std::string templateName, std::int32_t auditId,
                                         std::int32_t userId, std::string timeZone) = 0;
    virtual Task<void> makeAuditAsChanged(std::int64_t auditId) = 0;
    // The load operations decline to replace a stored copy that holds unsent changes. Clearing the
    // mark while edits are still waiting would therefore put that protection at risk, so it
    // belongs after a successful send.
    virtual Task<void> makeAuditAsUnchanged(std::int64_t auditId) = 0;
    virtual Task<PostAuditInfo> postAudit(std::int64_t auditId, std::string finishDate, std::string language) = 0;
    virtual Task<void> removeAuditCheckItem(std::string auditCheckItemId) = 0;
    virtual Task<void> removeAuditCheckList(std::string auditCheckListId) = 0;
    // Takes the same id as `removeAuditCheckList` but addresses the items of the list.
    // `unlistAuditCheckListItems` is a separate operation that also needs the current date.
    virtual Task<void> removeAuditCheckListItems(std::string auditCheckListId) = 0;
    virtual Task<void> removeAuditInfo(std::int64_t auditId) = 0;
    // Takes the raw files' chunk capacity and reports through UploadWorkOrderTemplateInfo. When
    // the files have been uploaded beforehand, `saveWorkOrderTemplateWithUploadedAttachments`
    // accepts their records instead.
    virtual Task<UploadWorkOrderTemplateInfo> saveWorkOrderTemplate(std::string checkItemId, WorkOrderTemplate params,
                                                                    std::int32_t chunkCapacity) = 0;
    virtual Task<void> saveWorkOrderTemplateWithUploadedAttachments(
        std::string checkItemId, WorkOrderTemplate params, std::vector<WorkOrderAttachment> uploadedAttachments) = 0;
    /// Stores the quantity and then dates the check item `currentDate`, in one transaction.
    virtual Task<void> setQuantityValue(std::string checkItemId, std::pair<std::string, std::int32_t> quantity,
                                        std::string currentDate) = 0;
    /// Stores the rating and then dates the check item `currentDate`, in one transaction.
    virtual Task<void> setRatingValue(std::string checkItemId, RatingValue value, std::string currentDate) = 0;
    // Takes neither an audit nor a check item id, so a caller interested in one item should use
    // `subscribeOnCheckItemComments` or filter the list itself.
    virtual Flow<std::vector<CheckItemComment>> subscribeOnAllComments() = 0;
    virtual Flow<std::vector<AuditCheckItem>> subscribeOnAuditCheckItems(std::string checkListId) = 0;
    virtual Flow<std::vector<CheckItemComment>> subscribeOnCheckItemComments(std::string checkItemId) = 0;
    virtual Flow<std::vector<CommentAttachment>> subscribeOnCommentAttachments() = 0;
    virtual Flow<std::vector<CommentAttachment>> subscribeOnCommentAttachmentsByCommentId(std::int32_t commentId) = 0;
    virtual Flow<std::vector<AuditArea>> subscribeOnCurrentAuditArea(std::int64_t auditId) = 0;
    virtual Flow<std::vector<Audit>> subscribeOnCurrentAuditInfo(std::int32_t userId) = 0;
    virtual Flow<bool> subscribeOnDateChangeFlag(std::int64_t auditId) = 0;
    virtual Flow<std::vector<SearchHistoryItem>> subscribeOnSearchHistory(std::int64_t userId) = 0;
    virtual Flow<std::vector<WorkOrderTemplate>> subscribeOnWorkOrderTemplates(std::string checkItemId) = 0;
    virtual Task<void> unlistAuditCheckListItems(std::string auditCheckListId, std::string currentDate) = 0;
    virtual Task<void> updateAuditCheckList(std::string auditCheckListId, std::string auditCheckListName) = 0;
    virtual Task<void> updateCheckItemDate(std::string checkItemId, std::string currentDate) = 0;
    virtual Task<UploadCommentInfo> updateComment(std::int32_t commentId, std::optional<std::string> commentText,
                                                  bool isPersistent, std::vector<AuditAttachment> auditAttachments,
                                                  std::int32_t chunkCapacity) = 0;
    // Differs from `updateComment` in the attachment type, UpdateAuditAttachment instead of
    // AuditAttachment; `updateCommentWithLocalAttachments` takes a third one,
    // AuditAttachmentForUpdate. The types don't mix, so the records the caller holds determine
    // which of the three applies.
    virtual Task<UploadCommentInfo> updateCommentWithExceptions(std::int32_t commentId,
                                                                std::optional<std::string> commentText,
                                                                bool isPersistent,
                                                                std::vector<UpdateAuditAttachment> auditAttachments,
                                                                std::int32_t chunkCapacity) = 0;
    virtual Task<UploadCommentInfo> updateCommentWithLocalAttachments(
        std::int32_t commentId, std::optional<std::string> commentText, bool isPersistent,
        std::vector<AuditAttachmentForUpdate> auditAttachments, std::int32_t chunkCapacity) = 0;
    // The last flag separates replacing the comment's whole attachment set from a partial change,
    // so a caller passing true must supply the complete list it wants to keep.
    virtual Task<void> updateCommentWithUploadedAttachments(std::int32_t commentId,
                                                            std::optional<std::string> commentText, bool isPersistent,
                                                            std::string currentDate,
                                                            std::vector<CommentAttachment> uploadedAttachments,
                                                            bool isReplaceAllAttachments) = 0;
    virtual Task<PostAuditInfo> updateCompletedAudit(std::int64_t auditId, std::string finishDate, std::string language,
                                                     bool isSitePlanningStatus) = 0;
    virtual Task<void> updateEmails(std::int64_t auditInfoId, std::string emails) = 0;
    virtual Task<void> updateLocalComment(std::int32_t commentId, std::optional<std::string> commentText,
                                          bool isPersistent, std::vector<UpdateAuditAttachment> auditAttachments) = 0;
    virtual Task<void> updateLocalCommentAttachments(std::int32_t commentId,
                                                     std::vector<CommentAttachment> uploadedAttachments,
                                                     bool isReplaceAllAttachments, bool isPosted) = 0;
    virtual Task<PostAuditInfo> updateOpenAudit(std::int64_t auditInfoId, std::string language) = 0;
    virtual Task<void> updateSendOnEmailFlag(std::int64_t auditInfoId, bool isSendEmail) = 0;
    virtual Task<UploadWorkOrderTemplateInfo> updateWorkOrderTemplate(std::int32_t workOrderTemplateId,
                                                                      std::string checkItemId, WorkOrderTemplate params,
                                                                      std::int32_t chunkCapacity) = 0;
    virtual Task<void> updateWorkOrderTemplateWithUploadedAttachments(
        std::int32_t workOrderTemplateId, std::string checkItemId, WorkOrderTemplate params, std::string currentDate,
        std::vector<WorkOrderAttachment> uploadedAttachments, bool isReplaceAllAttachments) = 0;
    /// One outcome per file, in input order.
    virtual Task<std::vector<Result<CommentAttachment>>> uploadAttachmentsForComment(
        std::vector<AuditAttachment> attachments, std::int32_t chunkCapacity) = 0;
    // Unlike `uploadAttachmentsForComment`, the answer holds plain records without a Result around
    // each, so a failure of a single file has no slot in the list. Callers should not pair records
    // with input files by position on the strength of this signature.
    virtual Task<std::vector<WorkOrderAttachment>> uploadAttachmentsForWorkOrderTemplate(
        std::vector<AuditAttachment> attachments, std::int32_t chunkCapacity) = 0;
};

}  // namespace qorsdk
