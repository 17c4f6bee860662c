/*
 * Declares site audits as one abstract interface: it holds no data and has no bodies, so storage,
 * requests and ordering belong to the class that implements it. Content is reached through ids of
 * different types: text for areas, check lists and check items, whole numbers for audits,
 * comments, attachments and work-order templates. Files can take two paths. A call may accept raw
 * `AuditAttachment` values and return an upload info, or the caller may first use an upload call
 * and then pass the descriptors it yields to a "WithUploadedAttachments" call. Reads come as
 * one-time tasks or as streams, and a stream needs two steps: await the task, then collect the
 * flow.
 */
#pragma once
// The site-audit feature: audits prepared and filled in on the device, kept in the offline
// store, and posted later; templates, check lists, check items and their ratings, comments with
// files, work orders raised from an audit, and the audits kept on the service.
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
#include "qorsdk/api/siteaudit/AuditCheckItemTemplate.h"
#include "qorsdk/api/siteaudit/AuditCheckListTemplate.h"
#include "qorsdk/api/siteaudit/AuditCheckListTemplateParams.h"
#include "qorsdk/api/siteaudit/AuditCheckListTemplateWithSortOrderParams.h"
#include "qorsdk/api/siteaudit/AuditInfoExistence.h"
#include "qorsdk/api/siteaudit/AuditInfoTemplate.h"
#include "qorsdk/api/siteaudit/CheckAuditInfo.h"
#include "qorsdk/api/siteaudit/CheckItemComment.h"
#include "qorsdk/api/siteaudit/CommentAttachment.h"
#include "qorsdk/api/siteaudit/CompletedSiteAudit.h"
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
#include "qorsdk/api/siteaudit/WorkOrderTemplateExistence.h"
#include "qorsdk/api/workorder/servicerequestinfo/ServiceRequestInfo.h"
#include "qorsdk/core/Flow.h"
#include "qorsdk/core/Result.h"
#include "qorsdk/core/Task.h"

namespace qorsdk {

/// Every operation needs a signed-in user and fails with
/// UserFeatureException::AuthorizedUserOnlyException, having done nothing, when nobody is signed in. Failures reach the caller as public `SdkException`s: raised, or
/// inside the result for the operations whose result is a `Result`. A cancellation of the
/// calling task is always raised as it is. Streams are checked when asked for; a failure while
/// one is collected reaches the collector as it was raised.
class QorSiteAudit {
public:
    // Virtual so that an implementation can be deleted through a `QorSiteAudit` pointer; without
    // it such a delete would be undefined behaviour.
    virtual ~QorSiteAudit() = default;

    // `commentText` separates no text from an empty one: `std::nullopt` and "" are different
    // arguments. The attachments are taken by value, so move the vector in when it is no longer
    // needed, or its elements are copied first.
    virtual Task<UploadCommentInfo> addComment(std::string checkItemId, std::optional<std::string> commentText,
                                               bool isPersistent, std::string currentDate,
                                               std::vector<AuditAttachment> auditAttachments,
                                               std::int32_t chunkCapacity) = 0;
    // Takes the `CommentAttachment` descriptors that `uploadAttachmentForComment` yields, not raw
    // files, so the uploads have to finish before this call. It returns nothing, as there is no
    // upload outcome left to report.
    virtual Task<void> addCommentWithUploadedAttachments(std::string checkItemId,
                                                         std::optional<std::string> commentText, bool isPersistent,
                                                         std::string currentDate,
                                                         std::vector<CommentAttachment> uploadedAttachments) = 0;
    // Accepts raw files like `addComment` and returns the same info type, but has no
    // `chunkCapacity`.
    virtual Task<UploadCommentInfo> addCommentWithoutUploadedAttachments(
        std::string checkItemId, std::optional<std::string> commentText, bool isPersistent, std::string currentDate,
        std::vector<AuditAttachment> auditAttachments) = 0;
    virtual Task<void> addSearchHistoryItem(SearchHistoryItemParams item) = 0;
    // The audit id is 64 bits wide here. Keep it in a `std::int64_t`, because some neighbouring
    // calls take 32-bit audit ids and C++ converts between the two silently.
    virtual Task<PostAuditInfo> completeOpenAudit(std::int64_t auditInfoId, std::string finishDate,
                                                  std::string language) = 0;
    // `range` and `passThreshold` are independent arguments, and the types accept an empty range
    // or a threshold outside it. With `range` {0, 5, 10}, a `passThreshold` of 12 still compiles.
    virtual Task<void> createAuditCheckItem(std::string auditCheckListId, std::string auditCheckItemName,
                                            AuditCheckItemRatingSystem auditCheckItemRatingSystem,
                                            std::string description, std::vector<std::int32_t> range,
                                            std::int32_t passThreshold) = 0;
    // Differs from the overload above by the trailing creation date alone. Both are pure, so an
    // implementing class has to override each; overriding just one hides the other from calls made
    // through that class's own type.
    virtual Task<void> createAuditCheckItem(std::string auditCheckListId, std::string auditCheckItemName,
                                            AuditCheckItemRatingSystem auditCheckItemRatingSystem,
                                            std::string description, std::vector<std::int32_t> range,
                                            std::int32_t passThreshold, std::string checkItemCreatedDate) = 0;
    virtual Task<std::string> createAuditCheckList(std::string auditAreaId, std::string auditCheckListName) = 0;
    // The sort order is a separate overload rather than a default argument, so leaving it out is
    // not the same call as passing 0.
    virtual Task<std::string> createAuditCheckList(std::string auditAreaId, std::string auditCheckListName,
                                                   std::int32_t sortOrder) = 0;
    // One template id and one area id apply to the whole list, while the elements are of the type
    // that carries a sort order.
    virtual Task<void> createAuditCheckListWithCheckItems(
        std::int32_t auditInfoTemplateId, std::string auditAreaId,
        std::vector<AuditCheckListTemplateWithSortOrderParams> params) = 0;
    // Has no template or area argument, so anything that decides where a check list goes has to
    // come from its element in `params`.
    virtual Task<void> createAuditCheckListWithCheckItems(std::vector<AuditCheckListTemplateParams> params) = 0;
    // Seven texts stand in a row, from `locationName` to `country`, with `city` before `address`,
    // so the compiler cannot notice two that are swapped. Nothing is returned: a caller that needs
    // the new audit has to read it back, for instance with `getAuditInfoByLocationAndTemplateId`
    // and the same two ids.
    virtual Task<void> createNewAuditInfo(std::int64_t currentTimeStamp, std::int32_t locationId,
                                          std::string locationName, std::string storeId, std::string city,
                                          std::string address, std::string state, std::string zip, std::string country,
                                          std::int32_t templateId, std::string templateName, std::string timeZone) = 0;
    virtual Task<void> createNewAuditInfo(std::int64_t currentTimeStamp, std::int32_t locationId,
                                          std::string locationName, std::string storeId, std::string city,
                                          std::string address, std::string state, std::string zip, std::string country,
                                          std::int32_t templateId, std::string templateName, std::string timeZone,
                                          std::string checkItemCreatedDate) = 0;
    // Takes no finish date, and neither does `updateOpenAudit`, while `completeOpenAudit`,
    // `postAudit` and `updateCompletedAudit` require one. Its result type also differs from the
    // `PostAuditInfo` that those four return.
    virtual Task<PostCreatedAuditInfo> createOpenAudit(std::int64_t auditInfoId, std::string language,
                                                       bool isUnmarkedAudit) = 0;
    virtual Task<void> deleteAttachment(std::int32_t attachmentId) = 0;
    // The file name is the whole key: no comment id is passed, so a caller cannot limit the call
    // to one of two comments that hold files of the same name. Use `deleteAttachment` where the
    // attachment's id is known.
    virtual Task<void> deleteAttachmentForCommentByFileName(std::string fileName) = 0;
    virtual Task<void> deleteAttachmentForWorkOrderTemplateByFileName(std::string fileName) = 0;
    virtual Task<void> deleteComment(std::int32_t commentId) = 0;
    // The id is 32 bits wide, as in `loadOpenAuditById`, whereas `removeAuditInfo` takes 64 bits.
    // A wider value is cut without an error: 4294967297 would arrive as 1 and name another audit.
    virtual Task<void> deleteOpenAudit(std::int32_t auditId) = 0;
    virtual Task<void> deleteWorkOrderTemplate(std::string checkItemId, std::int32_t workOrderTemplateId,
                                               std::string currentDate) = 0;
    virtual Task<AuditInfoExistence> getAuditInfoById(std::int64_t auditInfoId) = 0;
    // Failures are raised, so an empty vector means that nothing matched and does not stand for an
    // error.
    virtual Task<std::vector<Audit>> getAuditInfoByLocationAndTemplateId(std::int32_t locationId,
                                                                         std::int32_t templateId,
                                                                         bool isSearchCompletedAlso) = 0;
    // The sign-in failure arrives inside the `Result` here, so a caller has to inspect the value
    // even when awaiting it raised nothing.
    virtual Task<Result<std::vector<AuditInfoTemplate>>> getAuditInfoTemplates(std::int32_t locationId) = 0;
    virtual Task<AuditCheckItem> getCheckItemById(std::string checkItemId, std::string currentDate) = 0;
    virtual Task<Result<std::vector<AuditCheckItemTemplate>>> getCheckItemTemplates(std::int32_t auditInfoId) = 0;
    // A plain number converts to the optional, so `getCheckItemTemplates(7, 3)` selects this
    // overload with check list template 3. `std::nullopt` is an absent id, which is distinct from
    // the id 0.
    virtual Task<Result<std::vector<AuditCheckItemTemplate>>> getCheckItemTemplates(
        std::int32_t auditInfoId, std::optional<std::int32_t> checkListTemplateId) = 0;
    virtual Task<Result<std::vector<AuditCheckListTemplate>>> getCheckListTemplates(std::int32_t auditInfoId) = 0;
    // Shares its parameter list and result type with the thumbnail call below, so the method name
    // alone selects the size. The two ids are both 32-bit numbers, comment first, and swapping
    // them still compiles.
    virtual Task<Result<AttachmentBody>> getCommentAttachmentFullSize(std::int32_t commentId, std::int32_t attachmentId,
                                                                      std::string fileName) = 0;
    virtual Task<Result<AttachmentBody>> getCommentAttachmentThumbnail(std::int32_t commentId,
                                                                       std::int32_t attachmentId,
                                                                       std::string fileName) = 0;
    virtual Task<std::vector<AttachmentUrl>> getCommentAttachments(std::int32_t commentId) = 0;
    virtual Task<Result<std::vector<CompletedSiteAudit>>> getCompletedAudits(std::int32_t days) = 0;
    virtual Task<std::vector<Audit>> getCurrentAuditInfo(std::string query) = 0;
    // `status` is a bare number, so the compiler accepts any value. The page is chosen by index
    // alone; there is no argument for its size.
    virtual Task<Result<std::vector<CompletedSiteAudit>>> getFilteredAudits(std::optional<std::string> searchValue,
                                                                            std::int32_t status,
                                                                            std::int32_t pageIndex) = 0;
    // A single reading; `subscribeOnSearchHistory` takes the same two arguments and gives a stream
    // instead.
    virtual Task<std::vector<SearchHistoryItem>> getSearchHistory(std::int32_t countOfLastItems,
                                                                  std::string searchQuery) = 0;
    // An absent `dashboardId` is `std::nullopt`, not 0. `QorAuthorizedUser::getDefaultUserSetupId`
    // reports a missing dashboard as 0, so forwarding its result directly passes the number 0
    // rather than no dashboard.
    virtual Task<servicerequestinfo::ServiceRequestInfo> getServiceRequestInfo(
        std::int32_t storeId, std::string areaName, std::string problemType, std::string assetType,
        std::string problemCode, std::string callDate, std::optional<std::int32_t> dashboardId) = 0;
    // The trade and the optional asset id come before `storeId`, so a call changed over from
    // `getServiceRequestInfo` has to shift its arguments, not append to them. A store id left in
    // the second place would convert to `assetId`.
    virtual Task<servicerequestinfo::ServiceRequestInfo> getServiceRequestInfoByTrade(
        std::string trade, std::optional<std::int32_t> assetId, std::int32_t storeId, std::string areaName,
        std::string problemType, std::string assetType, std::string problemCode, std::string callDate,
        std::optional<std::int32_t> dashboardId) = 0;
    virtual Task<StatisticItemComponents> getStatisticItemDataById(std::int32_t statisticItemId,
                                                                   std::string checkItemId) = 0;
    virtual Task<std::vector<WorkOrderAttachmentInfo>> getWorkOrderAttachmentsInfo(std::int32_t workOrderId) = 0;
    // False is an answer, not an error: failures are raised, so callers need to handle both.
    virtual Task<bool> isAllCheckItemsCompleted(std::int64_t auditInfoId) = 0;
    virtual Task<CheckAuditInfo> isAuditCanBeCreated(std::int32_t locationId, std::int32_t templateTypeId) = 0;
    virtual Task<bool> isNeedShowEmails() = 0;
    virtual Task<WorkOrderTemplateExistence> isWorkOrderTemplateExistsByProblemType(std::string checkItemId,
                                                                                    std::string problemType) = 0;
    // Returns nothing, so a caller that wants the templates has to fetch them with a separate
    // read. Both ids are 32-bit numbers, the template before the check list template.
    virtual Task<void> loadCheckItemsTemplatesForCheckListTemplates(std::int32_t templateId,
                                                                    std::int32_t checkListTemplateId) = 0;
    // The result and the failure path are separate: an `SdkException` is raised on failure, so a
    // false result must not be treated as one, nor a finished call as true.
    virtual Task<bool> loadCompletedAuditById(std::int32_t auditId, std::int32_t locationId, std::string locationName,
                                              std::int32_t templateId, std::string templateName,
                                              std::string timeZone) = 0;
    virtual Task<bool> loadCompletedAuditById(std::int32_t auditId, std::int32_t locationId, std::string locationName,
                                              std::int32_t templateId, std::string templateName, std::string timeZone,
                                              bool isSitePlanningStatus) = 0;
    virtual Task<bool> loadOpenAuditById(std::int32_t auditId, std::int32_t locationId, std::string locationName,
                                         std::int32_t templateId, std::string templateName, std::string timeZone) = 0;
    virtual Task<void> makeAuditAsChanged(std::int64_t auditId) = 0;
    virtual Task<void> makeAuditAsUnchanged(std::int64_t auditId) = 0;
    // Yields the same `PostAuditInfo` type as `completeOpenAudit` and takes the same three
    // argument types in the same order, so exchanging the two calls by mistake compiles.
    virtual Task<PostAuditInfo> postAudit(std::int64_t auditId, std::string finishDate, std::string language) = 0;
    virtual Task<void> removeAuditCheckItem(std::string auditCheckItemId) = 0;
    virtual Task<void> removeAuditCheckList(std::string auditCheckListId, std::string currentDate) = 0;
    virtual Task<void> removeAuditInfo(std::int64_t auditId) = 0;
    // Clearing needs its own call because the pair given to `setQuantityValue` always contains a
    // number: 0 there is a quantity, not the absence of one.
    virtual Task<void> removeQuantityValue(std::string checkItemId, std::string currentDate) = 0;
    // Returns an upload info because `params` may travel with raw files;
    // `saveWorkOrderTemplateWithUploadedAttachments` takes finished descriptors and returns
    // nothing.
    virtual Task<UploadWorkOrderTemplateInfo> saveWorkOrderTemplate(std::string checkItemId, WorkOrderTemplate params,
                                                                    std::string currentDate,
                                                                    std::int32_t chunkCapacity) = 0;
    virtual Task<void> saveWorkOrderTemplateWithUploadedAttachments(
        std::string checkItemId, WorkOrderTemplate params, std::string currentDate,
        std::vector<WorkOrderAttachment> uploadedAttachments) = 0;
    // The number is whole, so a fraction such as 2.5 is cut to 2 while the pair is built. The date
    // comes last here, but before the value in `setRatingValue`.
    virtual Task<void> setQuantityValue(std::string checkItemId, std::pair<std::string, std::int32_t> quantity,
                                        std::string currentDate) = 0;
    virtual Task<void> setRatingValue(std::string checkItemId, std::string currentDate, RatingValue value) = 0;
    // Awaiting the task only obtains the stream; values arrive once the flow is collected. Handle
    // errors in both places, since a failure during collection does not pass through this task.
    virtual Task<Flow<std::vector<CheckItemComment>>> subscribeOnAllComments() = 0;
    virtual Task<Flow<std::vector<AuditArea>>> subscribeOnAuditAreas(std::int64_t auditId) = 0;
    virtual Task<Flow<std::vector<AuditCheckItem>>> subscribeOnAuditCheckItems(std::string checkListId) = 0;
    virtual Task<Flow<std::vector<CheckItemComment>>> subscribeOnCheckItemComments(std::string checkItemId) = 0;
    virtual Task<Flow<std::vector<CommentAttachment>>> subscribeOnCommentAttachments() = 0;
    virtual Task<Flow<std::vector<CommentAttachment>>> subscribeOnCommentAttachmentsByCommentId(
        std::int32_t commentId) = 0;
    virtual Task<Flow<std::vector<Audit>>> subscribeOnCurrentAuditInfo() = 0;
    // An empty `query` still selects this overload, not the one without arguments.
    virtual Task<Flow<std::vector<Audit>>> subscribeOnCurrentAuditInfo(std::string query) = 0;
    virtual Task<Flow<bool>> subscribeOnDateChangeFlag(std::int64_t auditId) = 0;
    virtual Task<Flow<std::vector<SearchHistoryItem>>> subscribeOnSearchHistory(std::int32_t countOfLastItems,
                                                                                std::string searchQuery) = 0;
    virtual Task<Flow<std::vector<WorkOrderTemplate>>> subscribeOnWorkOrderTemplates(std::string checkItemId) = 0;
    virtual Task<void> updateAuditCheckList(std::string auditCheckListId, std::string auditCheckListName) = 0;
    // Unlike `addComment`, takes no current date; among the comment updates only
    // `updateCommentWithUploadedAttachments` asks for one.
    virtual Task<UploadCommentInfo> updateComment(std::int32_t commentId, std::optional<std::string> commentText,
                                                  bool isPersistent, std::vector<AuditAttachment> auditAttachments,
                                                  std::int32_t chunkCapacity) = 0;
    // Takes `UpdateAuditAttachment`, the form `UpdateAuditAttachmentNsDataMapper` produces: a file
    // together with a mark that the mapper passes through unchanged. `updateComment` takes the
    // bare files and so has no place for that mark.
    virtual Task<UploadCommentInfo> updateCommentWithExceptions(std::int32_t commentId,
                                                                std::optional<std::string> commentText,
                                                                bool isPersistent,
                                                                std::vector<UpdateAuditAttachment> auditAttachments,
                                                                std::int32_t chunkCapacity) = 0;
    virtual Task<UploadCommentInfo> updateCommentWithLocalAttachments(
        std::int32_t commentId, std::optional<std::string> commentText, bool isPersistent,
        std::vector<AuditAttachmentForUpdate> auditAttachments, std::int32_t chunkCapacity) = 0;
    // The caller has to choose through `isReplaceAllAttachments` how the list relates to the files
    // already there; adding a comment needs no such flag, as a new comment has none.
    virtual Task<void> updateCommentWithUploadedAttachments(std::int32_t commentId,
                                                            std::optional<std::string> commentText, bool isPersistent,
                                                            std::string currentDate,
                                                            std::vector<CommentAttachment> uploadedAttachments,
                                                            bool isReplaceAllAttachments) = 0;
    virtual Task<PostAuditInfo> updateCompletedAudit(std::int64_t auditId, std::string finishDate, std::string language,
                                                     bool isNeedToDelete, bool isUnmarkedAudit) = 0;
    // Three flags of one type stand side by side, so a swap goes unnoticed by the compiler. Ending
    // a call with `false, true` selects the shorter overload, with `isNeedToDelete` false and
    // `isUnmarkedAudit` true; a third flag selects this one.
    virtual Task<PostAuditInfo> updateCompletedAudit(std::int64_t auditId, std::string finishDate, std::string language,
                                                     bool isNeedToDelete, bool isUnmarkedAudit,
                                                     bool isSitePlanningStatus) = 0;
    // `emails` is a single text, not a list, so several addresses have to be joined by the caller
    // beforehand.
    virtual Task<void> updateEmails(std::int64_t auditInfoId, std::string emails) = 0;
    virtual Task<void> updateLocalComment(std::int32_t commentId, std::optional<std::string> commentText,
                                          bool isPersistent, std::vector<UpdateAuditAttachment> auditAttachments) = 0;
    virtual Task<void> updateLocalCommentAttachment(std::int32_t commentId, CommentAttachment uploadedAttachment,
                                                    bool isPosted) = 0;
    // `isReplaceAllAttachments` comes before `isPosted`; both are flags, so check their order at
    // each call.
    virtual Task<void> updateLocalCommentAttachments(std::int32_t commentId,
                                                     std::vector<CommentAttachment> uploadedAttachments,
                                                     bool isReplaceAllAttachments, bool isPosted) = 0;
    virtual Task<PostAuditInfo> updateOpenAudit(std::int64_t auditInfoId, std::string language, bool isNeedToDelete,
                                                bool isUnmarkedAudit) = 0;
    virtual Task<void> updateSendOnEmailFlag(std::int64_t auditInfoId, bool isSendEmail) = 0;
    virtual Task<UploadWorkOrderTemplateInfo> updateWorkOrderTemplate(std::int32_t workOrderTemplateId,
                                                                      std::string checkItemId, WorkOrderTemplate params,
                                                                      std::string currentDate,
                                                                      std::int32_t chunkCapacity) = 0;
    // The template id comes first, ahead of the check item id, while `deleteWorkOrderTemplate`
    // takes them the other way round. Their types differ, so a mix-up does not compile.
    virtual Task<void> updateWorkOrderTemplateWithUploadedAttachments(
        std::int32_t workOrderTemplateId, std::string checkItemId, WorkOrderTemplate params, std::string currentDate,
        std::vector<WorkOrderAttachment> uploadedAttachments, bool isReplaceAllAttachments) = 0;
    virtual Task<Result<CommentAttachment>> uploadAndUpdateAttachmentForComment(std::int32_t commentId,
                                                                                AuditAttachment attachment) = 0;
    // Needs no comment id, so it can run before the comment exists; the descriptor in its result
    // is what `addCommentWithUploadedAttachments` expects.
    virtual Task<Result<CommentAttachment>> uploadAttachmentForComment(AuditAttachment attachment) = 0;
    // Not wrapped in a `Result`, unlike the upload for a comment: a failure is raised, so the call
    // needs its own handler.
    virtual Task<WorkOrderAttachment> uploadAttachmentForWorkOrderTemplate(AuditAttachment attachment) = 0;
    // Each element is a `Result` of its own, so one file can fail while others succeed, and every
    // element has to be checked before use. The vector itself is not a `Result`: a failure of the
    // whole call, such as nobody being signed in, is raised.
    virtual Task<std::vector<Result<CommentAttachment>>> uploadAttachmentsForComment(
        std::vector<AuditAttachment> attachments, std::int32_t chunkCapacity) = 0;
    // Has no outcome per file. If the second of three uploads makes the call raise, the caller
    // receives no vector and therefore no descriptor for the first file either.
    virtual Task<std::vector<WorkOrderAttachment>> uploadAttachmentsForWorkOrderTemplate(
        std::vector<AuditAttachment> attachments, std::int32_t chunkCapacity) = 0;
};

}  // namespace qorsdk
