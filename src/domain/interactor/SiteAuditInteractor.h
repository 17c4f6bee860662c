/*
 * Turns calls on the public QorSiteAudit interface into work for the repositories, inside one
 * common frame. A public operation takes its arguments by value and builds a task that is not
 * running yet. It hands that task to the signed-in frame together with the user repository and the
 * failure mapper. Work of several steps gets a private coroutine, while a simple call is forwarded
 * to the repository. Answers come back as one value, as a Result carrying its own failure, or as a
 * Flow. The tasks reach the interactor and its collaborators by plain pointer, so the interactor
 * has to outlive them.
 */
#pragma once
// The domain logic behind the site-audit feature. It holds its six collaborators and nothing
// else. Every guarded operation checks the sign-in first and passes every failure once through
// the failure mapper; the operations are spread over the files named in each block below.
#include <memory>

#include "domain/repository/SiteAuditCompletedAuditsRepository.h"
#include "domain/repository/SiteAuditRepository.h"
#include "domain/repository/SiteAuditTemplatesRepository.h"
#include "domain/repository/UserRepository.h"
#include "domain/usecase/account/UserFeaturesUseCase.h"
#include "exceptions/FailureMapper.h"
#include "qorsdk/api/QorSiteAudit.h"

namespace qorsdk {

// Data of one call lives in that call's coroutine frame, not in a member, so two operations in
// flight at once meet only in the collaborators. A new mutable member would be shared by all
// running tasks and would need its own protection.
class SiteAuditInteractor final : public QorSiteAudit {
public:
    // The pointers are taken by value, so the interactor shares ownership with whoever built it
    // and keeps the collaborators alive as long as it lives itself. The site-audit repository, the
    // user repository and the failure mapper must not be null: the comment and attachment
    // operations use them without testing them first.
    SiteAuditInteractor(std::shared_ptr<SiteAuditRepository> siteAuditRepository,
                        std::shared_ptr<SiteAuditCompletedAuditsRepository> completedAuditsRepository,
                        std::shared_ptr<SiteAuditTemplatesRepository> templatesRepository,
                        std::shared_ptr<UserFeaturesUseCase> userFeaturesUseCase,
                        std::shared_ptr<UserRepository> userRepository,
                        std::shared_ptr<const FailureMapper> failureMapper);

    // ---- search history, change marks, the local audit lifecycle, check lists and check items, templates
    // (SiteAuditInteractor.cpp)
    Task<void> addSearchHistoryItem(SearchHistoryItemParams item) override;
    // The overload is chosen by argument count: six arguments pick this one, and a seventh, the
    // created date, picks the next. Giving that seventh parameter a default value would make the
    // six-argument call ambiguous.
    Task<void> createAuditCheckItem(std::string auditCheckListId, std::string auditCheckItemName,
                                    AuditCheckItemRatingSystem auditCheckItemRatingSystem, std::string description,
                                    std::vector<std::int32_t> range, std::int32_t passThreshold) override;
    Task<void> createAuditCheckItem(std::string auditCheckListId, std::string auditCheckItemName,
                                    AuditCheckItemRatingSystem auditCheckItemRatingSystem, std::string description,
                                    std::vector<std::int32_t> range, std::int32_t passThreshold,
                                    std::string checkItemCreatedDate) override;
    Task<std::string> createAuditCheckList(std::string auditAreaId, std::string auditCheckListName) override;
    // The return type is the same as in the two-argument form, and only the extra sortOrder tells
    // the two apart. A caller that leaves the order out still compiles and silently gets the other
    // overload.
    Task<std::string> createAuditCheckList(std::string auditAreaId, std::string auditCheckListName,
                                           std::int32_t sortOrder) override;
    // The audit template and the area are given once and hold for the whole list of params. The
    // overload below takes neither, so what its check lists belong to has to follow from the
    // params themselves.
    Task<void> createAuditCheckListWithCheckItems(
        std::int32_t auditInfoTemplateId, std::string auditAreaId,
        std::vector<AuditCheckListTemplateWithSortOrderParams> params) override;
    Task<void> createAuditCheckListWithCheckItems(std::vector<AuditCheckListTemplateParams> params) override;
    // Seven texts stand in a row from locationName to country, so two of them swapped still
    // compile. Their order has to stay the same in the interface, in both overloads and in
    // createNewAuditInfoSteps.
    Task<void> createNewAuditInfo(std::int64_t currentTimeStamp, std::int32_t locationId, std::string locationName,
                                  std::string storeId, std::string city, std::string address, std::string state,
                                  std::string zip, std::string country, std::int32_t templateId,
                                  std::string templateName, std::string timeZone) override;
    Task<void> createNewAuditInfo(std::int64_t currentTimeStamp, std::int32_t locationId, std::string locationName,
                                  std::string storeId, std::string city, std::string address, std::string state,
                                  std::string zip, std::string country, std::int32_t templateId,
                                  std::string templateName, std::string timeZone,
                                  std::string checkItemCreatedDate) override;
    Task<AuditInfoExistence> getAuditInfoById(std::int64_t auditInfoId) override;
    Task<std::vector<Audit>> getAuditInfoByLocationAndTemplateId(std::int32_t locationId, std::int32_t templateId,
                                                                 bool isSearchCompletedAlso) override;
    // A Result inside a Task leaves two places for a failure. What goes wrong with the call itself
    // is thrown when the task is awaited, while a failure put into the Result stays there until
    // the caller looks. An await that does not throw is therefore not yet a success.
    Task<Result<std::vector<AuditInfoTemplate>>> getAuditInfoTemplates(std::int32_t locationId) override;
    Task<AuditCheckItem> getCheckItemById(std::string checkItemId, std::string currentDate) override;
    // The id is 32 bits wide here, while getAuditInfoById takes 64 bits, so the value has to fit
    // the smaller range. A wider one is cut to its low 32 bits: 4294967297 would arrive as 1.
    Task<Result<std::vector<AuditCheckItemTemplate>>> getCheckItemTemplates(std::int32_t auditInfoId) override;
    // The optional has no default value, so a caller without a check-list template has to write
    // std::nullopt. With one argument the overload above is chosen instead.
    Task<Result<std::vector<AuditCheckItemTemplate>>> getCheckItemTemplates(
        std::int32_t auditInfoId, std::optional<std::int32_t> checkListTemplateId) override;
    Task<Result<std::vector<AuditCheckListTemplate>>> getCheckListTemplates(std::int32_t auditInfoId) override;
    Task<std::vector<Audit>> getCurrentAuditInfo(std::string query) override;
    Task<std::vector<SearchHistoryItem>> getSearchHistory(std::int32_t countOfLastItems,
                                                          std::string searchQuery) override;
    Task<void> loadCheckItemsTemplatesForCheckListTemplates(std::int32_t templateId,
                                                            std::int32_t checkListTemplateId) override;
    Task<bool> loadCompletedAuditById(std::int32_t auditId, std::int32_t locationId, std::string locationName,
                                      std::int32_t templateId, std::string templateName, std::string timeZone) override;
    Task<bool> loadCompletedAuditById(std::int32_t auditId, std::int32_t locationId, std::string locationName,
                                      std::int32_t templateId, std::string templateName, std::string timeZone,
                                      bool isSitePlanningStatus) override;
    Task<bool> loadOpenAuditById(std::int32_t auditId, std::int32_t locationId, std::string locationName,
                                 std::int32_t templateId, std::string templateName, std::string timeZone) override;
    Task<void> makeAuditAsChanged(std::int64_t auditId) override;
    Task<void> makeAuditAsUnchanged(std::int64_t auditId) override;
    Task<void> removeAuditCheckItem(std::string auditCheckItemId) override;
    Task<void> removeAuditCheckList(std::string auditCheckListId, std::string currentDate) override;
    Task<void> removeAuditInfo(std::int64_t auditId) override;
    Task<void> removeQuantityValue(std::string checkItemId, std::string currentDate) override;
    Task<void> setQuantityValue(std::string checkItemId, std::pair<std::string, std::int32_t> quantity,
                                std::string currentDate) override;
    // The date comes before the value here, whereas setQuantityValue takes the quantity second and
    // the date last.
    Task<void> setRatingValue(std::string checkItemId, std::string currentDate, RatingValue value) override;
    // A subscription answers in two stages: awaiting the task gives the Flow, and the lists then
    // come out of that flow. The sign-in check belongs to the first stage, so a signed-out user
    // gets a failure from the await and no flow at all.
    Task<Flow<std::vector<AuditArea>>> subscribeOnAuditAreas(std::int64_t auditId) override;
    Task<Flow<std::vector<AuditCheckItem>>> subscribeOnAuditCheckItems(std::string checkListId) override;
    Task<Flow<std::vector<Audit>>> subscribeOnCurrentAuditInfo() override;
    Task<Flow<std::vector<Audit>>> subscribeOnCurrentAuditInfo(std::string query) override;
    Task<Flow<bool>> subscribeOnDateChangeFlag(std::int64_t auditId) override;
    // Takes the same two arguments as getSearchHistory. That one answers a single list, this one a
    // flow of lists, so a caller that only needs the present state has no subscription to end.
    Task<Flow<std::vector<SearchHistoryItem>>> subscribeOnSearchHistory(std::int32_t countOfLastItems,
                                                                        std::string searchQuery) override;
    Task<void> updateAuditCheckList(std::string auditCheckListId, std::string auditCheckListName) override;

    // ---- comments and attachments (SiteAuditInteractorComments.cpp)
    Task<UploadCommentInfo> addComment(std::string checkItemId, std::optional<std::string> commentText,
                                       bool isPersistent, std::string currentDate,
                                       std::vector<AuditAttachment> auditAttachments,
                                       std::int32_t chunkCapacity) override;
    // Meant for files that have already gone up: it takes CommentAttachment, the type a successful
    // uploadAttachmentForComment yields. The repository has nothing left to report about uploads,
    // so the answer is void where addComment answers an UploadCommentInfo.
    Task<void> addCommentWithUploadedAttachments(std::string checkItemId, std::optional<std::string> commentText,
                                                 bool isPersistent, std::string currentDate,
                                                 std::vector<CommentAttachment> uploadedAttachments) override;
    Task<UploadCommentInfo> addCommentWithoutUploadedAttachments(
        std::string checkItemId, std::optional<std::string> commentText, bool isPersistent, std::string currentDate,
        std::vector<AuditAttachment> auditAttachments) override;
    Task<void> deleteAttachment(std::int32_t attachmentId) override;
    Task<void> deleteAttachmentForCommentByFileName(std::string fileName) override;
    Task<void> deleteAttachmentForWorkOrderTemplateByFileName(std::string fileName) override;
    Task<void> deleteComment(std::int32_t commentId) override;
    // A failed download does not throw but comes back inside the Result, already mapped to its
    // public error. A failed sign-in check is thrown from the await instead, so a host has to
    // handle both.
    Task<Result<AttachmentBody>> getCommentAttachmentFullSize(std::int32_t commentId, std::int32_t attachmentId,
                                                              std::string fileName) override;
    Task<Result<AttachmentBody>> getCommentAttachmentThumbnail(std::int32_t commentId, std::int32_t attachmentId,
                                                               std::string fileName) override;
    // Answers a bare list and not a Result, so a failure here is thrown from the await. An empty
    // list is an ordinary answer and does not stand for a failure.
    Task<std::vector<AttachmentUrl>> getCommentAttachments(std::int32_t commentId) override;
    Task<std::vector<WorkOrderAttachmentInfo>> getWorkOrderAttachmentsInfo(std::int32_t workOrderId) override;
    Task<Flow<std::vector<CheckItemComment>>> subscribeOnAllComments() override;
    Task<Flow<std::vector<CheckItemComment>>> subscribeOnCheckItemComments(std::string checkItemId) override;
    Task<Flow<std::vector<CommentAttachment>>> subscribeOnCommentAttachments() override;
    Task<Flow<std::vector<CommentAttachment>>> subscribeOnCommentAttachmentsByCommentId(
        std::int32_t commentId) override;
    // The attachment type tells the update calls apart: AuditAttachment here,
    // UpdateAuditAttachment in updateCommentWithExceptions, AuditAttachmentForUpdate in
    // updateCommentWithLocalAttachments and CommentAttachment in
    // updateCommentWithUploadedAttachments. Each forwards to the repository method of its own
    // name. Unlike the add calls, none of them reads the author's name or stamps the check item's
    // date before that.
    Task<UploadCommentInfo> updateComment(std::int32_t commentId, std::optional<std::string> commentText,
                                          bool isPersistent, std::vector<AuditAttachment> auditAttachments,
                                          std::int32_t chunkCapacity) override;
    Task<UploadCommentInfo> updateCommentWithExceptions(std::int32_t commentId, std::optional<std::string> commentText,
                                                        bool isPersistent,
                                                        std::vector<UpdateAuditAttachment> auditAttachments,
                                                        std::int32_t chunkCapacity) override;
    Task<UploadCommentInfo> updateCommentWithLocalAttachments(std::int32_t commentId,
                                                              std::optional<std::string> commentText, bool isPersistent,
                                                              std::vector<AuditAttachmentForUpdate> auditAttachments,
                                                              std::int32_t chunkCapacity) override;
    Task<void> updateCommentWithUploadedAttachments(std::int32_t commentId, std::optional<std::string> commentText,
                                                    bool isPersistent, std::string currentDate,
                                                    std::vector<CommentAttachment> uploadedAttachments,
                                                    bool isReplaceAllAttachments) override;
    Task<void> updateLocalComment(std::int32_t commentId, std::optional<std::string> commentText, bool isPersistent,
                                  std::vector<UpdateAuditAttachment> auditAttachments) override;
    // The one-file form of updateLocalCommentAttachments. It has no isReplaceAllAttachments
    // parameter because it passes false: a single file must not be taken for the complete new list
    // of the comment.
    Task<void> updateLocalCommentAttachment(std::int32_t commentId, CommentAttachment uploadedAttachment,
                                            bool isPosted) override;
    Task<void> updateLocalCommentAttachments(std::int32_t commentId, std::vector<CommentAttachment> uploadedAttachments,
                                             bool isReplaceAllAttachments, bool isPosted) override;
    // Uploads first and updates the local comment only after a success, marking the attachment as
    // posted. A failed upload comes back in the Result and leaves the local comment as it was. A
    // failure of the local update is thrown, although the file has gone up by then.
    Task<Result<CommentAttachment>> uploadAndUpdateAttachmentForComment(std::int32_t commentId,
                                                                        AuditAttachment attachment) override;
    Task<Result<CommentAttachment>> uploadAttachmentForComment(AuditAttachment attachment) override;
    // Answers the attachment itself, so a file that did not go is reported by an exception.
    // uploadAttachmentForComment reports the same case inside its Result.
    Task<WorkOrderAttachment> uploadAttachmentForWorkOrderTemplate(AuditAttachment attachment) override;
    // Some files may fail while the task as a whole succeeds, so the caller has to go through the
    // outcomes one by one. Each failed entry already holds a public error.
    Task<std::vector<Result<CommentAttachment>>> uploadAttachmentsForComment(std::vector<AuditAttachment> attachments,
                                                                             std::int32_t chunkCapacity) override;
    // The list holds only the files that went up, so it can be shorter than the input. With three
    // files sent and two attachments answered, one did not go, and positions in the two lists no
    // longer match.
    Task<std::vector<WorkOrderAttachment>> uploadAttachmentsForWorkOrderTemplate(
        std::vector<AuditAttachment> attachments, std::int32_t chunkCapacity) override;

    // ---- work-order templates, lookups, posting and server-side audits (SiteAuditInteractorPosting.cpp)
    Task<PostAuditInfo> completeOpenAudit(std::int64_t auditInfoId, std::string finishDate,
                                          std::string language) override;
    Task<PostCreatedAuditInfo> createOpenAudit(std::int64_t auditInfoId, std::string language,
                                               bool isUnmarkedAudit) override;
    // The id is 32 bits wide, as in loadOpenAuditById and loadCompletedAuditById. The calls that
    // send the stored audit, such as postAudit and updateOpenAudit, take a 64-bit id.
    Task<void> deleteOpenAudit(std::int32_t auditId) override;
    Task<void> deleteWorkOrderTemplate(std::string checkItemId, std::int32_t workOrderTemplateId,
                                       std::string currentDate) override;
    Task<Result<std::vector<CompletedSiteAudit>>> getCompletedAudits(std::int32_t days) override;
    Task<Result<std::vector<CompletedSiteAudit>>> getFilteredAudits(std::optional<std::string> searchValue,
                                                                    std::int32_t status,
                                                                    std::int32_t pageIndex) override;
    Task<servicerequestinfo::ServiceRequestInfo> getServiceRequestInfo(
        std::int32_t storeId, std::string areaName, std::string problemType, std::string assetType,
        std::string problemCode, std::string callDate, std::optional<std::int32_t> dashboardId) override;
    // The optional assetId stands directly before the plain storeId, and an integer converts to
    // the optional without a cast. Two integers given in the wrong order therefore compile.
    Task<servicerequestinfo::ServiceRequestInfo> getServiceRequestInfoByTrade(
        std::string trade, std::optional<std::int32_t> assetId, std::int32_t storeId, std::string areaName,
        std::string problemType, std::string assetType, std::string problemCode, std::string callDate,
        std::optional<std::int32_t> dashboardId) override;
    Task<StatisticItemComponents> getStatisticItemDataById(std::int32_t statisticItemId,
                                                           std::string checkItemId) override;
    Task<bool> isAllCheckItemsCompleted(std::int64_t auditInfoId) override;
    Task<CheckAuditInfo> isAuditCanBeCreated(std::int32_t locationId, std::int32_t templateTypeId) override;
    Task<bool> isNeedShowEmails() override;
    Task<WorkOrderTemplateExistence> isWorkOrderTemplateExistsByProblemType(std::string checkItemId,
                                                                            std::string problemType) override;
    Task<PostAuditInfo> postAudit(std::int64_t auditId, std::string finishDate, std::string language) override;
    Task<UploadWorkOrderTemplateInfo> saveWorkOrderTemplate(std::string checkItemId, WorkOrderTemplate params,
                                                            std::string currentDate,
                                                            std::int32_t chunkCapacity) override;
    // Takes the attachment type that uploadAttachmentsForWorkOrderTemplate answers, so a host can
    // upload the files first and save the template with the result afterwards.
    Task<void> saveWorkOrderTemplateWithUploadedAttachments(
        std::string checkItemId, WorkOrderTemplate params, std::string currentDate,
        std::vector<WorkOrderAttachment> uploadedAttachments) override;
    Task<Flow<std::vector<WorkOrderTemplate>>> subscribeOnWorkOrderTemplates(std::string checkItemId) override;
    Task<PostAuditInfo> updateCompletedAudit(std::int64_t auditId, std::string finishDate, std::string language,
                                             bool isNeedToDelete, bool isUnmarkedAudit) override;
    // Three bools stand side by side at the end, so a swapped pair compiles without a warning.
    // Leaving out the last one is no error either: five arguments pick the overload above.
    Task<PostAuditInfo> updateCompletedAudit(std::int64_t auditId, std::string finishDate, std::string language,
                                             bool isNeedToDelete, bool isUnmarkedAudit,
                                             bool isSitePlanningStatus) override;
    Task<void> updateEmails(std::int64_t auditInfoId, std::string emails) override;
    Task<PostAuditInfo> updateOpenAudit(std::int64_t auditInfoId, std::string language, bool isNeedToDelete,
                                        bool isUnmarkedAudit) override;
    Task<void> updateSendOnEmailFlag(std::int64_t auditInfoId, bool isSendEmail) override;
    Task<UploadWorkOrderTemplateInfo> updateWorkOrderTemplate(std::int32_t workOrderTemplateId, std::string checkItemId,
                                                              WorkOrderTemplate params, std::string currentDate,
                                                              std::int32_t chunkCapacity) override;
    Task<void> updateWorkOrderTemplateWithUploadedAttachments(std::int32_t workOrderTemplateId, std::string checkItemId,
                                                              WorkOrderTemplate params, std::string currentDate,
                                                              std::vector<WorkOrderAttachment> uploadedAttachments,
                                                              bool isReplaceAllAttachments) override;

private:
    // ---- private steps of SiteAuditInteractor.cpp
    // The steps that follow the sign-in check; each public operation hands its steps, made but not
    // started, to the signed-in frame.
    Task<void> addSearchHistoryItemSteps(SearchHistoryItemParams item);
    // These steps take their arguments by value because a coroutine keeps its parameters in its
    // frame. The task starts only after the public call has returned, and a reference parameter
    // would then point at a local that no longer exists.
    Task<std::vector<SearchHistoryItem>> searchHistorySteps(std::int32_t countOfLastItems, std::string searchQuery);
    Task<Flow<std::vector<SearchHistoryItem>>> searchHistoryStreamSteps(std::int32_t countOfLastItems,
                                                                        std::string searchQuery);
    Task<std::vector<Audit>> currentAuditInfoSteps(std::string query);
    Task<Flow<std::vector<Audit>>> currentAuditInfoStreamSteps(std::string query);
    // There is one form of these steps for two public overloads, and it requires the created date.
    // A call that came without one needs a date chosen before the steps can be made. The same
    // holds for createAuditCheckItemSteps.
    Task<void> createNewAuditInfoSteps(std::int64_t currentTimeStamp, std::int32_t locationId, std::string locationName,
                                       std::string storeId, std::string city, std::string address, std::string state,
                                       std::string zip, std::string country, std::int32_t templateId,
                                       std::string templateName, std::string timeZone,
                                       std::string checkItemCreatedDate);
    Task<bool> loadOpenAuditByIdSteps(std::int32_t auditId, std::int32_t locationId, std::string locationName,
                                      std::int32_t templateId, std::string templateName, std::string timeZone);
    // isSitePlanningStatus is required here, while the six-argument public overload has no such
    // flag. Its value has to be settled before these steps are made.
    Task<bool> loadCompletedAuditByIdSteps(std::int32_t auditId, std::int32_t locationId, std::string locationName,
                                           std::int32_t templateId, std::string templateName, std::string timeZone,
                                           bool isSitePlanningStatus);
    Task<void> createAuditCheckItemSteps(std::string auditCheckListId, std::string auditCheckItemName,
                                         AuditCheckItemRatingSystem auditCheckItemRatingSystem, std::string description,
                                         std::vector<std::int32_t> range, std::int32_t passThreshold,
                                         std::string checkItemCreatedDate);
    Task<void> checkListsOfAreaSteps(std::int32_t auditInfoTemplateId, std::string auditAreaId,
                                     std::vector<AuditCheckListTemplateWithSortOrderParams> params);
    Task<void> checkListsFromTemplatesSteps(std::vector<AuditCheckListTemplateParams> params);
    /// One check item in the list per check-item template of the check-list template, one after another.
    Task<void> fillCheckListFromTemplates(std::string auditCheckListId, std::int32_t auditInfoTemplateId,
                                          std::int32_t checkListTemplateId, bool isSitePlanningV2,
                                          bool isSiteAuditStatus);
    Task<void> removeAuditCheckListSteps(std::string auditCheckListId, std::string currentDate);
    Task<AuditCheckItem> checkItemByIdSteps(std::string checkItemId, std::string currentDate);
    Task<void> loadCheckItemTemplatesSteps(std::int32_t templateId, std::int32_t checkListTemplateId);

    // ---- private steps of SiteAuditInteractorComments.cpp

    /// The stored profile's full name; the empty text when no profile is stored. Never waits
    /// for a profile to arrive.
    Task<std::string> commentAuthorName();
    // Has to run inside the signed-in frame, since it neither checks the sign-in nor maps a
    // failure. The author's name is no parameter because it is read when the task runs and not
    // when it is made.
    Task<UploadCommentInfo> addCommentSteps(std::string checkItemId, std::optional<std::string> commentText,
                                            bool isPersistent, std::string currentDate,
                                            std::vector<AuditAttachment> auditAttachments, std::int32_t chunkCapacity);
    // Differs from addCommentSteps in the attachment type and in having no chunkCapacity, as
    // nothing is left to upload. The order of the steps is the same and has to stay so in all
    // three add variants.
    Task<void> addCommentWithUploadedAttachmentsSteps(std::string checkItemId, std::optional<std::string> commentText,
                                                      bool isPersistent, std::string currentDate,
                                                      std::vector<CommentAttachment> uploadedAttachments);
    Task<UploadCommentInfo> addCommentWithoutUploadedAttachmentsSteps(std::string checkItemId,
                                                                      std::optional<std::string> commentText,
                                                                      bool isPersistent, std::string currentDate,
                                                                      std::vector<AuditAttachment> auditAttachments);
    /// The repository's outcomes, every failed one holding its mapped failure.
    Task<std::vector<Result<CommentAttachment>>> uploadCommentFilesSteps(std::vector<AuditAttachment> attachments,
                                                                         std::int32_t chunkCapacity);
    using AttachmentDownload = Task<Result<AttachmentBody>> (SiteAuditRepository::*)(std::int32_t, std::int32_t,
                                                                                      std::string);
    /// The repository's download, a failed one holding its mapped failure.
    Task<Result<AttachmentBody>> attachmentDownloadSteps(AttachmentDownload download, std::int32_t commentId,
                                                         std::int32_t attachmentId, std::string fileName);

    // ---- private steps of SiteAuditInteractorPosting.cpp

    /// Fails with SiteAuditException::SiteAuditNotAllAttachmentsUploaded while a comment file of
    /// the stored audit exists only on the device.
    Task<void> requireUploadedCommentFiles(std::int64_t auditId);
    /// Sends the stored audit with `send`, then removes it (only once the service saved it) and
    /// clears its change mark, as asked; answers what the service answered.
    template <class Answer>
    Task<Answer> sendStoredAudit(std::int64_t auditId, Task<Answer> send, bool removeWhenSaved, bool unmark);
    // Needs no type parameter, because the one thing it has to know about the service's answer
    // arrives as isSaved. By the rule above, remove set to true with isSaved false must leave the
    // stored audit in place.
    Task<void> settleSentAudit(std::int64_t auditId, bool isSaved, bool remove, bool unmark);
    /// The check-item date stamp, then `write`.
    template <class T>
    Task<T> stampThenWrite(std::string checkItemId, std::string currentDate, Task<T> write);
    Task<WorkOrderTemplateExistence> workOrderTemplateByProblemType(std::string checkItemId, std::string problemType);

    // Deferred calls get this object as a raw pointer from get(), which gives them no share in its
    // ownership. Resetting or replacing the member while a task waits would leave that task with a
    // dead address.
    std::shared_ptr<SiteAuditRepository> siteAuditRepository_;
    std::shared_ptr<SiteAuditCompletedAuditsRepository> completedAuditsRepository_;
    std::shared_ptr<SiteAuditTemplatesRepository> templatesRepository_;
    std::shared_ptr<UserFeaturesUseCase> userFeaturesUseCase_;
    // Serves two ends: the signed-in frame receives it for the sign-in check, and
    // commentAuthorName reads the stored profile from it.
    std::shared_ptr<UserRepository> userRepository_;
    // Used in two places that must not overlap. The signed-in frame maps what is thrown, and the
    // upload and download steps map what stays inside a Result, where the frame would not see it.
    // Mapping in both for the same failure would convert it twice.
    std::shared_ptr<const FailureMapper> failureMapper_;
};

}  // namespace qorsdk
