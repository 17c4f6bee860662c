// The recording stand-ins of the site-audit interactor's collaborators.
#include "SiteAuditInteractorFakes.h"

#include <algorithm>
#include <stdexcept>

#include <boost/asio/steady_timer.hpp>
#include <boost/asio/this_coro.hpp>
#include <boost/asio/use_awaitable.hpp>

#include "LoopHelpers.h"
#include "domain/usecase/account/GetDefaultPermissionsUseCase.h"
#include "domain/usecase/account/GetDefaultUserFeaturesUseCase.h"
#include "domain/usecase/account/GetDefaultUserSettingsUseCase.h"
#include "domain/usecase/account/UserRoleUseCase.h"
#include "exceptions/FailureMapperImpl.h"
#include "qorsdk/api/exceptions/UserFeatureException.h"

namespace qorsdk::test {

// The log ------------------------------------------------------------------------------------

namespace {

std::string_view siteAuditCallName(std::string_view call) {
    return call.substr(0, call.find('('));
}

}  // namespace

std::size_t SiteAuditCallLog::count(std::string_view name) const {
    return static_cast<std::size_t>(std::count_if(
        calls.begin(), calls.end(), [name](const std::string& c) { return siteAuditCallName(c) == name; }));
}

std::vector<std::string> SiteAuditCallLog::callsOf(std::string_view name) const {
    std::vector<std::string> out;
    for (const std::string& c : calls)
        if (siteAuditCallName(c) == name) out.push_back(c);
    return out;
}

std::exception_ptr SiteAuditCallLog::failureFor(const std::string& name, bool repositoryCall) const {
    if (const auto found = failures.find(name); found != failures.end()) {
        const Failure& f = found->second;
        if (f.onCall == 0 || f.onCall == count(name)) return f.error;
        return nullptr;
    }
    return repositoryCall ? failure : nullptr;
}

Task<void> SiteAuditRecorder::pause(std::optional<std::chrono::milliseconds> delay) {
    if (!delay) co_return;
    boost::asio::steady_timer timer(co_await boost::asio::this_coro::executor, *delay);
    co_await timer.async_wait(boost::asio::use_awaitable);
}

Task<void> SiteAuditRecorder::answerLater(std::exception_ptr failure, std::optional<std::chrono::milliseconds> delay) {
    co_await pause(delay);
    if (failure) std::rethrow_exception(failure);
}

// The site-audit repository ------------------------------------------------------------------

Task<std::string> RecordingSiteAuditRepository::createAuditCheckList(std::string auditAreaId,
                                                                     std::string auditCheckListName,
                                                                     std::int32_t sortOrder) {
    note("createAuditCheckList", auditAreaId, auditCheckListName, sortOrder);
    std::exception_ptr failure = failureFor("createAuditCheckList");
    const std::string id = "areaId=" + auditAreaId + "_checkListName=" + auditCheckListName;
    if (!failure && !storedCheckListIds.insert(id).second)
        failure = std::make_exception_ptr(std::runtime_error("The check list " + id + " is already stored."));
    return answerLater(failure, log_->delay, id);
}

Task<UploadCommentInfo> RecordingSiteAuditRepository::addComment(
    std::string checkItemId, std::optional<std::string> commentText, bool isPersistent, std::string currentDate,
    std::string userName, std::vector<AuditAttachment> auditAttachments, std::int32_t chunkCapacity) {
    note("addComment", checkItemId, commentText, isPersistent, currentDate, userName, auditAttachments, chunkCapacity);
    return reply("addComment", addCommentAnswer);
}

Task<void> RecordingSiteAuditRepository::addCommentWithUploadedAttachments(
    std::string checkItemId, std::optional<std::string> commentText, bool isPersistent, std::string currentDate,
    std::string userName, std::vector<CommentAttachment> uploadedAttachments) {
    note("addCommentWithUploadedAttachments", checkItemId, commentText, isPersistent, currentDate, userName,
         uploadedAttachments);
    return reply("addCommentWithUploadedAttachments");
}

Task<UploadCommentInfo> RecordingSiteAuditRepository::addCommentWithoutUploadedAttachments(
    std::string checkItemId, std::optional<std::string> commentText, bool isPersistent, std::string currentDate,
    std::string userName, std::vector<AuditAttachment> auditAttachments) {
    note("addCommentWithoutUploadedAttachments", checkItemId, commentText, isPersistent, currentDate, userName,
         auditAttachments);
    return reply("addCommentWithoutUploadedAttachments", addCommentWithoutUploadedAttachmentsAnswer);
}

Task<void> RecordingSiteAuditRepository::addSearchHistoryItem(std::int64_t userId, SearchHistoryItemParams item) {
    note("addSearchHistoryItem", userId, item);
    return reply("addSearchHistoryItem");
}

Task<PostAuditInfo> RecordingSiteAuditRepository::completeOpenAudit(std::int64_t auditInfoId, std::string finishDate,
                                                                    std::string language) {
    note("completeOpenAudit", auditInfoId, finishDate, language);
    return reply("completeOpenAudit", completeOpenAuditAnswer);
}

Task<void> RecordingSiteAuditRepository::createAuditCheckItem(
    std::string auditCheckListId, std::string auditCheckItemName, AuditCheckItemRatingSystem auditCheckItemRatingSystem,
    bool isSitePlanningV2, bool isSiteAuditStatus, std::string description, std::vector<std::int32_t> range,
    std::int32_t passThreshold, std::string checkItemCreatedDate) {
    note("createAuditCheckItem", auditCheckListId, auditCheckItemName, auditCheckItemRatingSystem, isSitePlanningV2,
         isSiteAuditStatus, description, range, passThreshold, checkItemCreatedDate);
    return reply("createAuditCheckItem");
}

Task<void> RecordingSiteAuditRepository::createAuditInfo(bool isSitePlanningV2, std::int32_t locationId,
                                                         std::string locationName, std::string storeId,
                                                         std::string city, std::string address, std::string state,
                                                         std::string zip, std::string country, std::int32_t templateId,
                                                         std::string templateName, std::int64_t currentTimeStamp,
                                                         std::int32_t userId, std::string timeZone,
                                                         std::string checkItemCreatedDate) {
    note("createAuditInfo", isSitePlanningV2, locationId, locationName, storeId, city, address, state, zip, country,
         templateId, templateName, currentTimeStamp, userId, timeZone, checkItemCreatedDate);
    return reply("createAuditInfo");
}

Task<PostCreatedAuditInfo> RecordingSiteAuditRepository::createOpenAudit(std::int64_t auditInfoId,
                                                                         std::string language) {
    note("createOpenAudit", auditInfoId, language);
    return reply("createOpenAudit", createOpenAuditAnswer);
}

Task<void> RecordingSiteAuditRepository::deleteAttachment(std::int32_t attachmentId) {
    note("deleteAttachment", attachmentId);
    return reply("deleteAttachment");
}

Task<void> RecordingSiteAuditRepository::deleteAttachmentForCommentByFileName(std::string fileName) {
    note("deleteAttachmentForCommentByFileName", fileName);
    return reply("deleteAttachmentForCommentByFileName");
}

Task<void> RecordingSiteAuditRepository::deleteAttachmentForWorkOrderTemplateByFileName(std::string fileName) {
    note("deleteAttachmentForWorkOrderTemplateByFileName", fileName);
    return reply("deleteAttachmentForWorkOrderTemplateByFileName");
}

Task<void> RecordingSiteAuditRepository::deleteComment(std::int32_t commentId) {
    note("deleteComment", commentId);
    return reply("deleteComment");
}

Task<void> RecordingSiteAuditRepository::deleteWorkOrderTemplate(std::string checkItemId,
                                                                 std::int32_t workOrderTemplateId,
                                                                 std::string currentDate) {
    note("deleteWorkOrderTemplate", checkItemId, workOrderTemplateId, currentDate);
    return reply("deleteWorkOrderTemplate");
}

Task<AuditInfoExistence> RecordingSiteAuditRepository::getAuditInfoById(std::int64_t auditInfoId) {
    note("getAuditInfoById", auditInfoId);
    return reply("getAuditInfoById", getAuditInfoByIdAnswer);
}

Task<std::vector<Audit>> RecordingSiteAuditRepository::getAuditsInfoByLocationAndTemplateId(
    std::int32_t locationId, std::int32_t templateId, bool isSearchCompletedAlso) {
    note("getAuditsInfoByLocationAndTemplateId", locationId, templateId, isSearchCompletedAlso);
    return reply("getAuditsInfoByLocationAndTemplateId", getAuditsInfoByLocationAndTemplateIdAnswer);
}

Task<AuditCheckItem> RecordingSiteAuditRepository::getCheckItemById(std::string checkItemId) {
    note("getCheckItemById", checkItemId);
    return reply("getCheckItemById", getCheckItemByIdAnswer);
}

Task<Result<AttachmentBody>> RecordingSiteAuditRepository::getCommentAttachmentFullSize(std::int32_t commentId,
                                                                                        std::int32_t attachmentId,
                                                                                        std::string fileName) {
    note("getCommentAttachmentFullSize", commentId, attachmentId, fileName);
    return reply("getCommentAttachmentFullSize", getCommentAttachmentFullSizeAnswer);
}

Task<Result<AttachmentBody>> RecordingSiteAuditRepository::getCommentAttachmentThumbnail(std::int32_t commentId,
                                                                                         std::int32_t attachmentId,
                                                                                         std::string fileName) {
    note("getCommentAttachmentThumbnail", commentId, attachmentId, fileName);
    return reply("getCommentAttachmentThumbnail", getCommentAttachmentThumbnailAnswer);
}

Task<std::vector<AttachmentUrl>> RecordingSiteAuditRepository::getCommentAttachments(std::int32_t commentId) {
    note("getCommentAttachments", commentId);
    return reply("getCommentAttachments", getCommentAttachmentsAnswer);
}

Task<std::vector<Audit>> RecordingSiteAuditRepository::getCurrentAuditInfo(std::int32_t userId) {
    note("getCurrentAuditInfo", userId);
    return reply("getCurrentAuditInfo", getCurrentAuditInfoAnswer);
}

Task<ExistedWorkOrder> RecordingSiteAuditRepository::getExistedWorkOrder(std::string checkItemId,
                                                                         std::int32_t workOrderId) {
    note("getExistedWorkOrder", checkItemId, workOrderId);
    return reply("getExistedWorkOrder", getExistedWorkOrderAnswer);
}

Task<std::vector<ExistedWorkOrder>> RecordingSiteAuditRepository::getExistedWorkOrders(std::string checkItemId) {
    note("getExistedWorkOrders", checkItemId);
    return reply("getExistedWorkOrders", getExistedWorkOrdersAnswer);
}

Task<std::vector<SearchHistoryItem>> RecordingSiteAuditRepository::getOnSearchHistory(std::int64_t userId) {
    note("getOnSearchHistory", userId);
    return reply("getOnSearchHistory", getOnSearchHistoryAnswer);
}

Task<servicerequestinfo::ServiceRequestInfo> RecordingSiteAuditRepository::getServiceRequestInfo(
    std::int32_t storeId, std::string areaName, std::string problemType, std::string assetType, std::string problemCode,
    std::string callDate, std::optional<std::int32_t> dashboardId) {
    note("getServiceRequestInfo", storeId, areaName, problemType, assetType, problemCode, callDate, dashboardId);
    return reply("getServiceRequestInfo", getServiceRequestInfoAnswer);
}

Task<servicerequestinfo::ServiceRequestInfo> RecordingSiteAuditRepository::getServiceRequestInfoByTrade(
    std::string trade, std::optional<std::int32_t> assetId, std::int32_t storeId, std::string areaName,
    std::string problemType, std::string assetType, std::string problemCode, std::string callDate,
    std::optional<std::int32_t> dashboardId) {
    note("getServiceRequestInfoByTrade", trade, assetId, storeId, areaName, problemType, assetType, problemCode,
         callDate, dashboardId);
    return reply("getServiceRequestInfoByTrade", getServiceRequestInfoByTradeAnswer);
}

Task<StatisticItemComponents> RecordingSiteAuditRepository::getStatisticItemDataById(std::int32_t statisticItemId,
                                                                                     std::string checkItemId) {
    note("getStatisticItemDataById", statisticItemId, checkItemId);
    return reply("getStatisticItemDataById", getStatisticItemDataByIdAnswer);
}

Task<std::vector<WorkOrderAttachmentInfo>> RecordingSiteAuditRepository::getWorkOrderAttachmentsInfo(
    std::int32_t workOrderId) {
    note("getWorkOrderAttachmentsInfo", workOrderId);
    return reply("getWorkOrderAttachmentsInfo", getWorkOrderAttachmentsInfoAnswer);
}

Task<bool> RecordingSiteAuditRepository::isAllCheckItemsCompleted(std::int64_t auditInfoId) {
    note("isAllCheckItemsCompleted", auditInfoId);
    return reply("isAllCheckItemsCompleted", isAllCheckItemsCompletedAnswer);
}

Task<CheckAuditInfo> RecordingSiteAuditRepository::isAuditCanBeCreated(std::int32_t locationId,
                                                                       std::int32_t templateTypeId) {
    note("isAuditCanBeCreated", locationId, templateTypeId);
    return reply("isAuditCanBeCreated", isAuditCanBeCreatedAnswer);
}

Task<bool> RecordingSiteAuditRepository::isCustomAuditCheckList(std::string auditCheckListId) {
    note("isCustomAuditCheckList", auditCheckListId);
    return reply("isCustomAuditCheckList", isCustomAuditCheckListAnswer);
}

Task<std::optional<WorkOrderTemplate>> RecordingSiteAuditRepository::isWorkOrderTemplateExistsByProblemType(
    std::string checkItemId, std::string problemType) {
    note("isWorkOrderTemplateExistsByProblemType", checkItemId, problemType);
    return reply("isWorkOrderTemplateExistsByProblemType", isWorkOrderTemplateExistsByProblemTypeAnswer);
}

Task<bool> RecordingSiteAuditRepository::loadCompletedAuditById(bool isSitePlanningV2, std::int32_t locationId,
                                                                std::string locationName, std::int32_t templateId,
                                                                std::string templateName, std::int32_t auditId,
                                                                std::int32_t userId, std::string timeZone,
                                                                bool isSitePlanningStatus) {
    note("loadCompletedAuditById", isSitePlanningV2, locationId, locationName, templateId, templateName, auditId,
         userId, timeZone, isSitePlanningStatus);
    return reply("loadCompletedAuditById", loadCompletedAuditByIdAnswer);
}

Task<bool> RecordingSiteAuditRepository::loadOpenAuditById(bool isSitePlanningV2, std::int32_t locationId,
                                                           std::string locationName, std::int32_t templateId,
                                                           std::string templateName, std::int32_t auditId,
                                                           std::int32_t userId, std::string timeZone) {
    note("loadOpenAuditById", isSitePlanningV2, locationId, locationName, templateId, templateName, auditId, userId,
         timeZone);
    return reply("loadOpenAuditById", loadOpenAuditByIdAnswer);
}

Task<void> RecordingSiteAuditRepository::makeAuditAsChanged(std::int64_t auditId) {
    note("makeAuditAsChanged", auditId);
    return reply("makeAuditAsChanged");
}

Task<void> RecordingSiteAuditRepository::makeAuditAsUnchanged(std::int64_t auditId) {
    note("makeAuditAsUnchanged", auditId);
    return reply("makeAuditAsUnchanged");
}

Task<PostAuditInfo> RecordingSiteAuditRepository::postAudit(std::int64_t auditId, std::string finishDate,
                                                            std::string language) {
    note("postAudit", auditId, finishDate, language);
    return reply("postAudit", postAuditAnswer);
}

Task<void> RecordingSiteAuditRepository::removeAuditCheckItem(std::string auditCheckItemId) {
    note("removeAuditCheckItem", auditCheckItemId);
    return reply("removeAuditCheckItem");
}

Task<void> RecordingSiteAuditRepository::removeAuditCheckList(std::string auditCheckListId) {
    note("removeAuditCheckList", auditCheckListId);
    return reply("removeAuditCheckList");
}

Task<void> RecordingSiteAuditRepository::removeAuditCheckListItems(std::string auditCheckListId) {
    note("removeAuditCheckListItems", auditCheckListId);
    return reply("removeAuditCheckListItems");
}

Task<void> RecordingSiteAuditRepository::removeAuditInfo(std::int64_t auditId) {
    note("removeAuditInfo", auditId);
    return reply("removeAuditInfo");
}

Task<UploadWorkOrderTemplateInfo> RecordingSiteAuditRepository::saveWorkOrderTemplate(std::string checkItemId,
                                                                                      WorkOrderTemplate params,
                                                                                      std::int32_t chunkCapacity) {
    note("saveWorkOrderTemplate", checkItemId, params, chunkCapacity);
    return reply("saveWorkOrderTemplate", saveWorkOrderTemplateAnswer);
}

Task<void> RecordingSiteAuditRepository::saveWorkOrderTemplateWithUploadedAttachments(
    std::string checkItemId, WorkOrderTemplate params, std::vector<WorkOrderAttachment> uploadedAttachments) {
    note("saveWorkOrderTemplateWithUploadedAttachments", checkItemId, params, uploadedAttachments);
    return reply("saveWorkOrderTemplateWithUploadedAttachments");
}

Task<void> RecordingSiteAuditRepository::setQuantityValue(std::string checkItemId,
                                                          std::pair<std::string, std::int32_t> quantity,
                                                          std::string currentDate) {
    note("setQuantityValue", checkItemId, quantity, currentDate);
    return reply("setQuantityValue");
}

Task<void> RecordingSiteAuditRepository::setRatingValue(std::string checkItemId, RatingValue value,
                                                        std::string currentDate) {
    note("setRatingValue", checkItemId, value, currentDate);
    return reply("setRatingValue");
}

Flow<std::vector<CheckItemComment>> RecordingSiteAuditRepository::subscribeOnAllComments() {
    note("subscribeOnAllComments");
    return streamReply("subscribeOnAllComments", subscribeOnAllCommentsAnswer);
}

Flow<std::vector<AuditCheckItem>> RecordingSiteAuditRepository::subscribeOnAuditCheckItems(std::string checkListId) {
    note("subscribeOnAuditCheckItems", checkListId);
    return streamReply("subscribeOnAuditCheckItems", subscribeOnAuditCheckItemsAnswer);
}

Flow<std::vector<CheckItemComment>> RecordingSiteAuditRepository::subscribeOnCheckItemComments(
    std::string checkItemId) {
    note("subscribeOnCheckItemComments", checkItemId);
    return streamReply("subscribeOnCheckItemComments", subscribeOnCheckItemCommentsAnswer);
}

Flow<std::vector<CommentAttachment>> RecordingSiteAuditRepository::subscribeOnCommentAttachments() {
    note("subscribeOnCommentAttachments");
    return streamReply("subscribeOnCommentAttachments", subscribeOnCommentAttachmentsAnswer);
}

Flow<std::vector<CommentAttachment>> RecordingSiteAuditRepository::subscribeOnCommentAttachmentsByCommentId(
    std::int32_t commentId) {
    note("subscribeOnCommentAttachmentsByCommentId", commentId);
    return streamReply("subscribeOnCommentAttachmentsByCommentId", subscribeOnCommentAttachmentsByCommentIdAnswer);
}

Flow<std::vector<AuditArea>> RecordingSiteAuditRepository::subscribeOnCurrentAuditArea(std::int64_t auditId) {
    note("subscribeOnCurrentAuditArea", auditId);
    return streamReply("subscribeOnCurrentAuditArea", subscribeOnCurrentAuditAreaAnswer);
}

Flow<std::vector<Audit>> RecordingSiteAuditRepository::subscribeOnCurrentAuditInfo(std::int32_t userId) {
    note("subscribeOnCurrentAuditInfo", userId);
    return streamReply("subscribeOnCurrentAuditInfo", subscribeOnCurrentAuditInfoAnswer);
}

Flow<bool> RecordingSiteAuditRepository::subscribeOnDateChangeFlag(std::int64_t auditId) {
    note("subscribeOnDateChangeFlag", auditId);
    return streamReply("subscribeOnDateChangeFlag", subscribeOnDateChangeFlagAnswer);
}

Flow<std::vector<SearchHistoryItem>> RecordingSiteAuditRepository::subscribeOnSearchHistory(std::int64_t userId) {
    note("subscribeOnSearchHistory", userId);
    return streamReply("subscribeOnSearchHistory", subscribeOnSearchHistoryAnswer);
}

Flow<std::vector<WorkOrderTemplate>> RecordingSiteAuditRepository::subscribeOnWorkOrderTemplates(
    std::string checkItemId) {
    note("subscribeOnWorkOrderTemplates", checkItemId);
    return streamReply("subscribeOnWorkOrderTemplates", subscribeOnWorkOrderTemplatesAnswer);
}

Task<void> RecordingSiteAuditRepository::unlistAuditCheckListItems(std::string auditCheckListId,
                                                                   std::string currentDate) {
    note("unlistAuditCheckListItems", auditCheckListId, currentDate);
    return reply("unlistAuditCheckListItems");
}

Task<void> RecordingSiteAuditRepository::updateAuditCheckList(std::string auditCheckListId,
                                                              std::string auditCheckListName) {
    note("updateAuditCheckList", auditCheckListId, auditCheckListName);
    return reply("updateAuditCheckList");
}

Task<void> RecordingSiteAuditRepository::updateCheckItemDate(std::string checkItemId, std::string currentDate) {
    note("updateCheckItemDate", checkItemId, currentDate);
    return reply("updateCheckItemDate");
}

Task<UploadCommentInfo> RecordingSiteAuditRepository::updateComment(std::int32_t commentId,
                                                                    std::optional<std::string> commentText,
                                                                    bool isPersistent,
                                                                    std::vector<AuditAttachment> auditAttachments,
                                                                    std::int32_t chunkCapacity) {
    note("updateComment", commentId, commentText, isPersistent, auditAttachments, chunkCapacity);
    return reply("updateComment", updateCommentAnswer);
}

Task<UploadCommentInfo> RecordingSiteAuditRepository::updateCommentWithExceptions(
    std::int32_t commentId, std::optional<std::string> commentText, bool isPersistent,
    std::vector<UpdateAuditAttachment> auditAttachments, std::int32_t chunkCapacity) {
    note("updateCommentWithExceptions", commentId, commentText, isPersistent, auditAttachments, chunkCapacity);
    return reply("updateCommentWithExceptions", updateCommentWithExceptionsAnswer);
}

Task<UploadCommentInfo> RecordingSiteAuditRepository::updateCommentWithLocalAttachments(
    std::int32_t commentId, std::optional<std::string> commentText, bool isPersistent,
    std::vector<AuditAttachmentForUpdate> auditAttachments, std::int32_t chunkCapacity) {
    note("updateCommentWithLocalAttachments", commentId, commentText, isPersistent, auditAttachments, chunkCapacity);
    return reply("updateCommentWithLocalAttachments", updateCommentWithLocalAttachmentsAnswer);
}

Task<void> RecordingSiteAuditRepository::updateCommentWithUploadedAttachments(
    std::int32_t commentId, std::optional<std::string> commentText, bool isPersistent, std::string currentDate,
    std::vector<CommentAttachment> uploadedAttachments, bool isReplaceAllAttachments) {
    note("updateCommentWithUploadedAttachments", commentId, commentText, isPersistent, currentDate, uploadedAttachments,
         isReplaceAllAttachments);
    return reply("updateCommentWithUploadedAttachments");
}

Task<PostAuditInfo> RecordingSiteAuditRepository::updateCompletedAudit(std::int64_t auditId, std::string finishDate,
                                                                       std::string language,
                                                                       bool isSitePlanningStatus) {
    note("updateCompletedAudit", auditId, finishDate, language, isSitePlanningStatus);
    return reply("updateCompletedAudit", updateCompletedAuditAnswer);
}

Task<void> RecordingSiteAuditRepository::updateEmails(std::int64_t auditInfoId, std::string emails) {
    note("updateEmails", auditInfoId, emails);
    return reply("updateEmails");
}

Task<void> RecordingSiteAuditRepository::updateLocalComment(std::int32_t commentId,
                                                            std::optional<std::string> commentText, bool isPersistent,
                                                            std::vector<UpdateAuditAttachment> auditAttachments) {
    note("updateLocalComment", commentId, commentText, isPersistent, auditAttachments);
    return reply("updateLocalComment");
}

Task<void> RecordingSiteAuditRepository::updateLocalCommentAttachments(
    std::int32_t commentId, std::vector<CommentAttachment> uploadedAttachments, bool isReplaceAllAttachments,
    bool isPosted) {
    note("updateLocalCommentAttachments", commentId, uploadedAttachments, isReplaceAllAttachments, isPosted);
    return reply("updateLocalCommentAttachments");
}

Task<PostAuditInfo> RecordingSiteAuditRepository::updateOpenAudit(std::int64_t auditInfoId, std::string language) {
    note("updateOpenAudit", auditInfoId, language);
    return reply("updateOpenAudit", updateOpenAuditAnswer);
}

Task<void> RecordingSiteAuditRepository::updateSendOnEmailFlag(std::int64_t auditInfoId, bool isSendEmail) {
    note("updateSendOnEmailFlag", auditInfoId, isSendEmail);
    return reply("updateSendOnEmailFlag");
}

Task<UploadWorkOrderTemplateInfo> RecordingSiteAuditRepository::updateWorkOrderTemplate(
    std::int32_t workOrderTemplateId, std::string checkItemId, WorkOrderTemplate params, std::int32_t chunkCapacity) {
    note("updateWorkOrderTemplate", workOrderTemplateId, checkItemId, params, chunkCapacity);
    return reply("updateWorkOrderTemplate", updateWorkOrderTemplateAnswer);
}

Task<void> RecordingSiteAuditRepository::updateWorkOrderTemplateWithUploadedAttachments(
    std::int32_t workOrderTemplateId, std::string checkItemId, WorkOrderTemplate params, std::string currentDate,
    std::vector<WorkOrderAttachment> uploadedAttachments, bool isReplaceAllAttachments) {
    note("updateWorkOrderTemplateWithUploadedAttachments", workOrderTemplateId, checkItemId, params, currentDate,
         uploadedAttachments, isReplaceAllAttachments);
    return reply("updateWorkOrderTemplateWithUploadedAttachments");
}

Task<std::vector<Result<CommentAttachment>>> RecordingSiteAuditRepository::uploadAttachmentsForComment(
    std::vector<AuditAttachment> attachments, std::int32_t chunkCapacity) {
    note("uploadAttachmentsForComment", attachments, chunkCapacity);
    return reply("uploadAttachmentsForComment", uploadAttachmentsForCommentAnswer);
}

Task<std::vector<WorkOrderAttachment>> RecordingSiteAuditRepository::uploadAttachmentsForWorkOrderTemplate(
    std::vector<AuditAttachment> attachments, std::int32_t chunkCapacity) {
    note("uploadAttachmentsForWorkOrderTemplate", attachments, chunkCapacity);
    return reply("uploadAttachmentsForWorkOrderTemplate", uploadAttachmentsForWorkOrderTemplateAnswer);
}

// The template and completed-audit repositories ------------------------------------------------

Task<std::vector<AuditCheckItemTemplate>> RecordingSiteAuditTemplatesRepository::getCheckItemTemplates(
    std::int32_t templateId, std::optional<std::int32_t> checkListTemplateId) {
    note("getCheckItemTemplates", templateId, checkListTemplateId);
    std::vector<AuditCheckItemTemplate> answer = getCheckItemTemplatesAnswer;
    if (checkListTemplateId) {
        if (const auto found = checkItemTemplatesByCheckList.find(*checkListTemplateId);
            found != checkItemTemplatesByCheckList.end())
            answer = found->second;
    }
    return reply("getCheckItemTemplates", std::move(answer));
}

Task<std::vector<AuditInfoTemplate>> RecordingSiteAuditTemplatesRepository::getAuditInfoTemplates(
    std::int32_t locationId) {
    note("getAuditInfoTemplates", locationId);
    return reply("getAuditInfoTemplates", getAuditInfoTemplatesAnswer);
}

Task<std::vector<AuditCheckListTemplate>> RecordingSiteAuditTemplatesRepository::getCheckListTemplates(
    std::int32_t templateId) {
    note("getCheckListTemplates", templateId);
    return reply("getCheckListTemplates", getCheckListTemplatesAnswer);
}

Task<void> RecordingSiteAuditCompletedAuditsRepository::deleteOpenAudit(std::int32_t auditId) {
    note("deleteOpenAudit", auditId);
    return reply("deleteOpenAudit");
}

Task<std::vector<CompletedSiteAudit>> RecordingSiteAuditCompletedAuditsRepository::getCompletedAudits(
    std::int32_t days) {
    note("getCompletedAudits", days);
    return reply("getCompletedAudits", getCompletedAuditsAnswer);
}

Task<std::vector<CompletedSiteAudit>> RecordingSiteAuditCompletedAuditsRepository::getFilteredAudits(
    std::optional<std::string> searchValue, std::int32_t status, std::int32_t pageIndex) {
    note("getFilteredAudits", searchValue, status, pageIndex);
    return reply("getFilteredAudits", getFilteredAuditsAnswer);
}

// The user repository ------------------------------------------------------------------------

namespace {

template <class T>
Task<T> siteAuditUnusedUserCall() {
    throw std::logic_error("not read by the site-audit interactor");
    if constexpr (std::is_void_v<T>)
        co_return;
    else
        co_return T{};
}

}  // namespace

bool RecordingSiteAuditUserRepository::isAuthorized() const {
    const_cast<RecordingSiteAuditUserRepository*>(this)->note("isAuthorized");
    if (const std::exception_ptr failure = log_->failureFor("isAuthorized", false)) std::rethrow_exception(failure);
    return signedIn;
}

Task<std::int32_t> RecordingSiteAuditUserRepository::getUserId() {
    note("getUserId");
    return answerLater(log_->failureFor("getUserId", false), std::nullopt, userId);
}

Task<std::optional<Features>> RecordingSiteAuditUserRepository::getFeatures() {
    note("getFeatures");
    return answerLater(log_->failureFor("getFeatures", false), std::nullopt, std::optional<Features>(features));
}

Task<std::optional<UserSettings>> RecordingSiteAuditUserRepository::getUserSettings() {
    co_return std::nullopt;
}

Flow<User> RecordingSiteAuditUserRepository::subscribeUser() {
    note("subscribeUser");
    if (const std::exception_ptr failure = log_->failureFor("subscribeUser", false)) std::rethrow_exception(failure);
    return Flow<User>::of(users);
}

Task<User> RecordingSiteAuditUserRepository::getUser() {
    note("getUser");
    std::exception_ptr failure = log_->failureFor("getUser", false);
    if (!failure && users.empty()) failure = UserFeatureException::AuthorizedUserOnlyException::shared();
    return answerLater(failure, std::nullopt, users.empty() ? User{} : users.front());
}

Task<void> RecordingSiteAuditUserRepository::addAppConfirmSettings(std::vector<std::int32_t>) {
    return siteAuditUnusedUserCall<void>();
}
Task<void> RecordingSiteAuditUserRepository::addAppSettings(std::vector<std::int32_t>) {
    return siteAuditUnusedUserCall<void>();
}
Task<void> RecordingSiteAuditUserRepository::addNoteSettings(std::vector<std::int32_t>) {
    return siteAuditUnusedUserCall<void>();
}
Task<void> RecordingSiteAuditUserRepository::clearProfileData() {
    return siteAuditUnusedUserCall<void>();
}
Task<void> RecordingSiteAuditUserRepository::clearAccountData() {
    return siteAuditUnusedUserCall<void>();
}
Task<void> RecordingSiteAuditUserRepository::clearSubscriberData() {
    return siteAuditUnusedUserCall<void>();
}
Task<void> RecordingSiteAuditUserRepository::deleteAllAppConfirmSettings() {
    return siteAuditUnusedUserCall<void>();
}
Task<void> RecordingSiteAuditUserRepository::deleteAllAppSettings() {
    return siteAuditUnusedUserCall<void>();
}
Task<void> RecordingSiteAuditUserRepository::deleteAllNoteSettings() {
    return siteAuditUnusedUserCall<void>();
}
Task<std::optional<AppConfirmSettings>> RecordingSiteAuditUserRepository::getAppConfirmSettingsById(std::int32_t) {
    return siteAuditUnusedUserCall<std::optional<AppConfirmSettings>>();
}
Task<std::optional<AppSettings>> RecordingSiteAuditUserRepository::getAppSettingsById(std::int32_t) {
    return siteAuditUnusedUserCall<std::optional<AppSettings>>();
}
Task<std::int32_t> RecordingSiteAuditUserRepository::getDashboardId() {
    return siteAuditUnusedUserCall<std::int32_t>();
}
Task<FeedbackDashboardSettings> RecordingSiteAuditUserRepository::getFeedbackDashboardSettings() {
    return siteAuditUnusedUserCall<FeedbackDashboardSettings>();
}
Task<std::optional<NoteSettings>> RecordingSiteAuditUserRepository::getNoteSettingsById(std::int32_t) {
    return siteAuditUnusedUserCall<std::optional<NoteSettings>>();
}
Task<std::optional<UserPermissions>> RecordingSiteAuditUserRepository::getPermissions() {
    return siteAuditUnusedUserCall<std::optional<UserPermissions>>();
}
Task<std::int32_t> RecordingSiteAuditUserRepository::getSubscriberId() {
    return siteAuditUnusedUserCall<std::int32_t>();
}
Task<std::string> RecordingSiteAuditUserRepository::getUrlForSamlLogout() {
    return siteAuditUnusedUserCall<std::string>();
}
Task<std::vector<std::int32_t>> RecordingSiteAuditUserRepository::getUserRoles() {
    return siteAuditUnusedUserCall<std::vector<std::int32_t>>();
}
Task<bool> RecordingSiteAuditUserRepository::isExcludedFromFeedbackRating(std::string, std::string, std::string) {
    return siteAuditUnusedUserCall<bool>();
}
Task<bool> RecordingSiteAuditUserRepository::isQuestionOptional() {
    return siteAuditUnusedUserCall<bool>();
}
Task<void> RecordingSiteAuditUserRepository::loadFeatures() {
    return siteAuditUnusedUserCall<void>();
}
Task<void> RecordingSiteAuditUserRepository::loadFeedbackDashboardSettings(std::int32_t) {
    return siteAuditUnusedUserCall<void>();
}
Task<void> RecordingSiteAuditUserRepository::loadInvoicesSettings() {
    return siteAuditUnusedUserCall<void>();
}
Task<void> RecordingSiteAuditUserRepository::loadPermissions() {
    return siteAuditUnusedUserCall<void>();
}
Task<void> RecordingSiteAuditUserRepository::loadProfile() {
    return siteAuditUnusedUserCall<void>();
}
Task<void> RecordingSiteAuditUserRepository::setCurrentSubscriber(std::int32_t) {
    return siteAuditUnusedUserCall<void>();
}
Flow<Account> RecordingSiteAuditUserRepository::subscribeAccount() {
    throw std::logic_error("not read by the site-audit interactor");
}
Flow<std::vector<Subscriber>> RecordingSiteAuditUserRepository::subscribeSubsidiaries() {
    throw std::logic_error("not read by the site-audit interactor");
}
Task<void> RecordingSiteAuditUserRepository::reloadDashboardSettings(std::vector<std::int32_t>) {
    return siteAuditUnusedUserCall<void>();
}

// The interactor over them -------------------------------------------------------------------

SiteAuditStandIns::SiteAuditStandIns()
    : log(std::make_shared<SiteAuditCallLog>()),
      siteAudit(std::make_shared<RecordingSiteAuditRepository>(log)),
      completedAudits(std::make_shared<RecordingSiteAuditCompletedAuditsRepository>(log)),
      templates(std::make_shared<RecordingSiteAuditTemplatesRepository>(log)),
      user(std::make_shared<RecordingSiteAuditUserRepository>(log)),
      userFeatures(std::make_shared<UserFeaturesUseCase>(
          user, std::make_shared<UserRoleUseCase>(user), std::make_shared<GetDefaultUserFeaturesUseCase>(),
          std::make_shared<GetDefaultUserSettingsUseCase>(), std::make_shared<GetDefaultPermissionsUseCase>())),
      failureMapper(std::make_shared<FailureMapperImpl>()),
      interactor(std::make_shared<SiteAuditInteractor>(siteAudit, completedAudits, templates, userFeatures, user,
                                                       failureMapper)) {}

}  // namespace qorsdk::test
