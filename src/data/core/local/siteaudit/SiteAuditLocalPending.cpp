// The comment, work-order-template, statistic-component and stream operations of the offline
// store, not built yet: each fails with a clear error (a stream when it is collected) instead
// of doing nothing, so that no caller takes a missing write for a stored one.
#include <string_view>

#include "data/core/local/siteaudit/SiteAuditLocalDataSourceImpl.h"

namespace qorsdk {

namespace {

[[noreturn]] void notAvailable(std::string_view operation) {
    throw Throwable("SiteAuditLocalDataSource." + std::string(operation) + " is not available yet");
}

template <class T>
Flow<T> notAvailableFlow(std::string_view operation) {
    return Flow<T>([operation](typename Flow<T>::Collector) -> Task<void> {
        notAvailable(operation);
        co_return;
    });
}

template <class T>
Task<T> pendingValue(std::string_view operation) {
    notAvailable(operation);
    co_return T();
}

// Converts to the task of whatever value the operation returns.
struct PendingValue {
    std::string_view operation;
    template <class T>
    operator Task<T>() const {
        return pendingValue<T>(operation);
    }
};

}  // namespace

#define QORSDK_PENDING(name) \
    notAvailable(#name);     \
    co_return
#define QORSDK_PENDING_VALUE(name) return PendingValue{#name}

Task<void> SiteAuditLocalDataSourceImpl::deleteAllAttachmentsExceptIds(std::int32_t, std::vector<std::int32_t>) {
    QORSDK_PENDING(deleteAllAttachmentsExceptIds);
}
Task<void> SiteAuditLocalDataSourceImpl::deleteAttachment(std::int32_t) { QORSDK_PENDING(deleteAttachment); }
Task<void> SiteAuditLocalDataSourceImpl::deleteAttachmentForCommentByFileName(std::string) {
    QORSDK_PENDING(deleteAttachmentForCommentByFileName);
}
Task<void> SiteAuditLocalDataSourceImpl::deleteAttachmentForWorkOrderTemplateByFileName(std::string) {
    QORSDK_PENDING(deleteAttachmentForWorkOrderTemplateByFileName);
}
Task<void> SiteAuditLocalDataSourceImpl::deleteComment(std::int32_t) { QORSDK_PENDING(deleteComment); }
Task<void> SiteAuditLocalDataSourceImpl::deleteCommentAttachmentsByCommentId(std::int32_t) {
    QORSDK_PENDING(deleteCommentAttachmentsByCommentId);
}
Task<void> SiteAuditLocalDataSourceImpl::deleteCommentAttachmentsByCommentId(std::int32_t, std::vector<std::string>) {
    QORSDK_PENDING(deleteCommentAttachmentsByCommentId);
}
Task<void> SiteAuditLocalDataSourceImpl::deleteCommentAttachmentsById(std::int32_t) {
    QORSDK_PENDING(deleteCommentAttachmentsById);
}
Task<void> SiteAuditLocalDataSourceImpl::deleteWoTemplateAttachmentsByWorkOrderTemplateId(std::int32_t) {
    QORSDK_PENDING(deleteWoTemplateAttachmentsByWorkOrderTemplateId);
}
Task<void> SiteAuditLocalDataSourceImpl::deleteWorkOrderTemplate(std::string, std::int32_t) {
    QORSDK_PENDING(deleteWorkOrderTemplate);
}
Task<StatisticItemComponentsData> SiteAuditLocalDataSourceImpl::getStatisticItemDataById(std::int32_t) {
    QORSDK_PENDING_VALUE(getStatisticItemDataById);
}
Task<std::vector<std::pair<std::string, std::int32_t>>> SiteAuditLocalDataSourceImpl::getUploadedWorkOrders(
    std::int64_t) {
    QORSDK_PENDING_VALUE(getUploadedWorkOrders);
}
Task<std::vector<std::int32_t>> SiteAuditLocalDataSourceImpl::getUploadedWorkOrdersByCheckItemId(std::string) {
    QORSDK_PENDING_VALUE(getUploadedWorkOrdersByCheckItemId);
}
Task<std::vector<WorkOrderTemplateData>> SiteAuditLocalDataSourceImpl::getWorkOrdersTemplatesByAuditInfoId(
    std::int64_t) {
    QORSDK_PENDING_VALUE(getWorkOrdersTemplatesByAuditInfoId);
}
Task<std::vector<WorkOrderTemplateData>> SiteAuditLocalDataSourceImpl::getWorkOrdersTemplatesByCheckItemId(
    std::string) {
    QORSDK_PENDING_VALUE(getWorkOrdersTemplatesByCheckItemId);
}
Task<std::optional<WorkOrderTemplateData>> SiteAuditLocalDataSourceImpl::isWorkOrderTemplateExistsByProblemType(
    std::string, std::string) {
    QORSDK_PENDING_VALUE(isWorkOrderTemplateExistsByProblemType);
}
Task<std::int32_t> SiteAuditLocalDataSourceImpl::saveComment(CheckItemAddCommentLocalParams,
                                                             std::vector<CommonAttachmentData>) {
    QORSDK_PENDING_VALUE(saveComment);
}
Task<void> SiteAuditLocalDataSourceImpl::saveCommentAttachments(std::int32_t, std::vector<CommonAttachmentData>) {
    QORSDK_PENDING(saveCommentAttachments);
}
Task<void> SiteAuditLocalDataSourceImpl::saveCommentWithUploadedAttachments(CheckItemAddCommentLocalParams,
                                                                            std::vector<CommentAttachmentData>) {
    QORSDK_PENDING(saveCommentWithUploadedAttachments);
}
Task<void> SiteAuditLocalDataSourceImpl::saveStatisticItemComponents(
    std::int32_t, std::string, std::vector<StatisticItemData::WorkOrder>, std::vector<StatisticItemData::Comment>,
    Quantity, std::vector<std::pair<std::int32_t, WorkOrderAttachmentInfoData>>,
    std::vector<std::pair<std::int32_t, CommentAttachmentLocalParams>>) {
    QORSDK_PENDING(saveStatisticItemComponents);
}
Task<std::int32_t> SiteAuditLocalDataSourceImpl::saveWorkOrderTemplate(std::string, WorkOrderTemplateData,
                                                                       std::vector<CommonAttachmentData>) {
    QORSDK_PENDING_VALUE(saveWorkOrderTemplate);
}
Task<void> SiteAuditLocalDataSourceImpl::updateComment(CheckItemUpdateCommentLocalParams) {
    QORSDK_PENDING(updateComment);
}
Task<void> SiteAuditLocalDataSourceImpl::updateCommentWithUploadedAttachments(CheckItemUpdateCommentLocalParams,
                                                                              std::vector<CommentAttachmentData>) {
    QORSDK_PENDING(updateCommentWithUploadedAttachments);
}
Task<void> SiteAuditLocalDataSourceImpl::updateEmails(std::int64_t, std::string) { QORSDK_PENDING(updateEmails); }
Task<void> SiteAuditLocalDataSourceImpl::updateLocalComment(CheckItemUpdateCommentLocalParams,
                                                            std::vector<CommonAttachmentData>) {
    QORSDK_PENDING(updateLocalComment);
}
Task<void> SiteAuditLocalDataSourceImpl::updateLocalCommentAttachments(CheckItemUpdateCommentLocalParams,
                                                                       std::vector<CommentAttachmentData>) {
    QORSDK_PENDING(updateLocalCommentAttachments);
}
Task<void> SiteAuditLocalDataSourceImpl::updateSendOnEmailFlag(std::int64_t, bool) {
    QORSDK_PENDING(updateSendOnEmailFlag);
}
Task<void> SiteAuditLocalDataSourceImpl::updateWoTemplateAttachments(std::int32_t, std::vector<CommonAttachmentData>,
                                                                     bool, bool) {
    QORSDK_PENDING(updateWoTemplateAttachments);
}
Task<void> SiteAuditLocalDataSourceImpl::updateWorkOrderTemplate(std::int32_t, std::string, WorkOrderTemplateData,
                                                                 std::vector<CommonAttachmentData>, bool, bool) {
    QORSDK_PENDING(updateWorkOrderTemplate);
}
Task<void> SiteAuditLocalDataSourceImpl::updateWorkOrderTemplateServerId(std::int32_t, std::int32_t) {
    QORSDK_PENDING(updateWorkOrderTemplateServerId);
}

#undef QORSDK_PENDING_VALUE
#undef QORSDK_PENDING

Flow<std::vector<CheckItemCommentData>> SiteAuditLocalDataSourceImpl::subscribeOnAllComments() {
    return notAvailableFlow<std::vector<CheckItemCommentData>>("subscribeOnAllComments");
}
Flow<std::vector<AuditAreaData>> SiteAuditLocalDataSourceImpl::subscribeOnAuditAreas(std::int64_t) {
    return notAvailableFlow<std::vector<AuditAreaData>>("subscribeOnAuditAreas");
}
Flow<std::vector<AuditCheckItemData>> SiteAuditLocalDataSourceImpl::subscribeOnAuditCheckItems(std::string) {
    return notAvailableFlow<std::vector<AuditCheckItemData>>("subscribeOnAuditCheckItems");
}
Flow<std::vector<AuditData>> SiteAuditLocalDataSourceImpl::subscribeOnAuditInfo(std::int32_t) {
    return notAvailableFlow<std::vector<AuditData>>("subscribeOnAuditInfo");
}
Flow<std::vector<CheckItemCommentData>> SiteAuditLocalDataSourceImpl::subscribeOnCheckItemComments(std::string) {
    return notAvailableFlow<std::vector<CheckItemCommentData>>("subscribeOnCheckItemComments");
}
Flow<std::vector<CommentAttachmentData>> SiteAuditLocalDataSourceImpl::subscribeOnCommentAttachments() {
    return notAvailableFlow<std::vector<CommentAttachmentData>>("subscribeOnCommentAttachments");
}
Flow<std::vector<CommentAttachmentData>> SiteAuditLocalDataSourceImpl::subscribeOnCommentAttachmentsByCommentId(
    std::int32_t) {
    return notAvailableFlow<std::vector<CommentAttachmentData>>("subscribeOnCommentAttachmentsByCommentId");
}
Flow<bool> SiteAuditLocalDataSourceImpl::subscribeOnDateChangeFlag(std::int64_t) {
    return notAvailableFlow<bool>("subscribeOnDateChangeFlag");
}
Flow<std::vector<SearchHistoryItemData>> SiteAuditLocalDataSourceImpl::subscribeOnSearchHistory(std::int64_t) {
    return notAvailableFlow<std::vector<SearchHistoryItemData>>("subscribeOnSearchHistory");
}
Flow<std::vector<WorkOrderTemplateData>> SiteAuditLocalDataSourceImpl::subscribeOnWorkOrderTemplates(std::string) {
    return notAvailableFlow<std::vector<WorkOrderTemplateData>>("subscribeOnWorkOrderTemplates");
}

}  // namespace qorsdk
