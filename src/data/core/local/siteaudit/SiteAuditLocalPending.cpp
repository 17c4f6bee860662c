// The observable reads of the offline store, not built yet: each stream fails with a clear
// error when it is collected instead of never emitting, so that no caller waits on it.
#include <string_view>

#include "data/core/local/siteaudit/SiteAuditLocalDataSourceImpl.h"

namespace qorsdk {

namespace {

// Lets a subscription succeed and moves the failure to the moment of collection. A subscribe
// method passes its own name to notAvailableFlow, which wraps it in a stream body; collecting runs
// that body, which calls notAvailable and throws before anything is emitted. The ids passed in are
// ignored and no table is read. The name travels as a view without a copy, so it has to outlive
// the stream, which the string literals used here do.
[[noreturn]] void notAvailable(std::string_view operation) {
    throw Throwable("SiteAuditLocalDataSource." + std::string(operation) + " is not available yet");
}

template <class T>
Flow<T> notAvailableFlow(std::string_view operation) {
    // Captures the view by value, because the body runs after this function has returned.
    return Flow<T>([operation](typename Flow<T>::Collector) -> Task<void> {
        notAvailable(operation);
        // Never reached, yet needed: it makes the lambda a coroutine, so the exception is raised
        // inside the task and not by a plain function call.
        co_return;
    });
}

}  // namespace

// The element type is written out because it cannot be deduced from the name argument.
Flow<std::vector<CheckItemCommentData>> SiteAuditLocalDataSourceImpl::subscribeOnAllComments() {
    return notAvailableFlow<std::vector<CheckItemCommentData>>("subscribeOnAllComments");
}
// The parameter is unnamed as it has no effect: ids 7 and 8 give the same error.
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
