// Posting, completing and open audits of the site-audit repository: the audit's pending work
// orders are created first, then its upload body is built from the store and sent. Every send
// of one audit waits for the one before it, so that a work order is never created twice.
#include <exception>

#include "data/repositories/siteaudit/AuditUploadBody.h"
#include "data/repositories/siteaudit/SiteAuditRepositoryImpl.h"
#include "qorsdk/api/exceptions/SiteAuditException.h"
#include "qorsdk/core/Throwable.h"

namespace qorsdk {

namespace site_audit_repository_posting {

// The server id of a work-order template whose work order is not created yet.
constexpr std::int32_t kWorkOrderNotCreated = -1;
// "Status" of an open audit saved on the service, and of one being completed.
constexpr std::int32_t kOpenAuditStatus = 1;
constexpr std::int32_t kCompletedOpenAuditStatus = 2;

struct AreaCounts {
    std::int32_t areas = 0;       // areas with at least one check list
    std::int32_t checkLists = 0;  // over all areas
};

// Areas with two, zero and three check lists give areas 2 and checkLists 5: an empty area is left
// out of the first count and adds nothing to the second.
AreaCounts countAreas(const std::vector<AuditAreaData>& areas) {
    AreaCounts counts;
    for (const AuditAreaData& area : areas) {
        if (!area.checkLists.empty()) ++counts.areas;
        counts.checkLists += static_cast<std::int32_t>(area.checkLists.size());
    }
    return counts;
}

}  // namespace site_audit_repository_posting

// Waits until no other send of this audit holds its lock, then hands the held lock over. The lock
// lasts as long as the returned SendTurn, so a caller must keep that until the service has
// answered.
Task<SiteAuditRepositoryImpl::SendTurn> SiteAuditRepositoryImpl::awaitSendTurn(std::int64_t auditId) {
    // Without shared locks the sends are at least kept apart within this repository.
    if (!sendLocks_) sendLocks_ = std::make_shared<SiteAuditSendLocks>();
    // The turn gets its own share of the locks, so the mutex behind the guard stays alive even if
    // the repository lets go of them during a send.
    std::shared_ptr<SiteAuditSendLocks> locks = sendLocks_;
    AsyncMutex::Guard guard = co_await locks->forAudit(auditId).lock();
    co_return SendTurn{std::move(locks), std::move(guard)};
}

// Turns a missing audit into an exception, so that a send of an unknown id stops before a work
// order is created or a body is posted.
Task<AuditData> SiteAuditRepositoryImpl::requireStoredAudit(std::int64_t auditInfoId) {
    std::optional<AuditData> audit = co_await localDataSource_->getAuditInfoById(auditInfoId);
    if (!audit) throw IllegalArgumentException(std::string("Required value was null."));
    co_return std::move(*audit);
}

// Creates the work orders that have no server id yet, one at a time, and returns the links from
// check items to server ids. The caller must hold the audit's send turn: two runs at once could
// both read a template as not created and each create it.
Task<std::vector<WorkOrderLink>> SiteAuditRepositoryImpl::uploadWorkOrders(std::int64_t auditInfoId) {
    using site_audit_repository_posting::kWorkOrderNotCreated;
    const std::vector<WorkOrderTemplateData> pending =
        co_await localDataSource_->getWorkOrdersTemplatesByAuditInfoId(auditInfoId);
    for (const WorkOrderTemplateData& workOrderTemplate : pending) {
        // A template with a server id was created by an earlier send, so a repeat after a failure
        // goes on where that one stopped. With ids 57, -1, -1 and a failure on the third, the
        // second is already recorded and the next send creates the third alone.
        if (workOrderTemplate.serverId != kWorkOrderNotCreated) continue;
        remote::CreateWorkOrderParamsRemote body = workOrderTemplateParamsMapper_.map(workOrderTemplate);
        const CreateWorkOrderData created = co_await workOrderRemoteDataSource_->createWorkOrder(std::move(body));
        // Recorded before the next one is sent: a failure later on never creates this one again.
        co_await localDataSource_->updateWorkOrderTemplateServerId(workOrderTemplate.id, created.id);
    }
    std::vector<WorkOrderLink> links = co_await localDataSource_->getUploadedWorkOrders(auditInfoId);
    // Read again because `pending` dates from before the loop and still holds -1 for what was just
    // created. If it held 57 and -1 and the service answered 80, this reading gives 57 and 80, and
    // both become links.
    const std::vector<WorkOrderTemplateData> templates =
        co_await localDataSource_->getWorkOrdersTemplatesByAuditInfoId(auditInfoId);
    for (const WorkOrderTemplateData& workOrderTemplate : templates)
        if (workOrderTemplate.serverId != kWorkOrderNotCreated)
            links.emplace_back(workOrderTemplate.checkItemId, workOrderTemplate.serverId);
    co_return links;
}

Task<remote::PostAuditParamsRemote> SiteAuditRepositoryImpl::mapAuditLocalDataToRemoteParams(
    AuditData audit, std::vector<WorkOrderLink> workOrderLinks, std::string finishDate, std::string language,
    bool isSitePlanningStatus) {
    return mapAuditUploadBody(localDataSource_, auditCheckListRemoteParamsMapper_, std::move(audit),
                              std::move(workOrderLinks), std::move(finishDate), std::move(language),
                              isSitePlanningStatus);
}

// Prepares the body and counts of an open-audit send. It creates work orders on the way, so the
// caller must already hold the send turn. Unlike sendFilledAudit it does not look at itemsCount,
// so unfilled items do not stop it.
Task<OpenAuditParams> SiteAuditRepositoryImpl::getOpenAuditParams(std::int64_t auditInfoId, std::string language,
                                                                  std::int32_t status, std::string finishDate) {
    const AuditData audit = co_await requireStoredAudit(auditInfoId);
    std::vector<WorkOrderLink> links = co_await uploadWorkOrders(audit.auditInfoId);
    std::vector<AuditAreaData> areas = co_await localDataSource_->subscribeOnAuditAreas(auditInfoId).first();
    // Counted before the links are moved into the body.
    const auto workOrdersCount = static_cast<std::int32_t>(links.size());
    remote::PostAuditParamsRemote body = co_await mapAuditLocalDataToRemoteParams(
        audit, std::move(links), std::move(finishDate), std::move(language), true);
    // Set after the mapping, so the caller's status replaces whatever the mapping put there.
    body.status = status;
    // Needs the finished body, and must come before the body is moved into the result.
    const std::int32_t commentsCount = countAuditUploadIssues(body);
    co_return OpenAuditParams{.params = std::move(body),
                              .workOrdersCount = workOrdersCount,
                              .commentsCount = commentsCount,
                              .areasAndCheckLists = std::move(areas)};
}

// The common path of postAudit and updateCompletedAudit. Nothing is caught: a failure at any step
// reaches the caller, and the turn is released as the coroutine unwinds. Work orders created up to
// then keep their recorded ids for the next try.
Task<PostAuditInfo> SiteAuditRepositoryImpl::sendFilledAudit(std::int64_t auditId, std::string finishDate,
                                                             std::string language, bool isSitePlanningStatus,
                                                             bool isCompletedAudit) {
    // The turn is not read again, but its lifetime matters: the named local holds the lock until
    // this coroutine ends, while a discarded result would free it before the next line.
    const SendTurn turn = co_await awaitSendTurn(auditId);
    const AuditData audit = co_await requireStoredAudit(auditId);
    // The audit passes only with itemsCount at 0, the same test as in isAllCheckItemsCompleted. It
    // stands before uploadWorkOrders, so a refused audit leaves no new work orders on the service.
    if (audit.itemsCount != 0) std::rethrow_exception(SiteAuditException::SiteAuditNotFilledAudit::shared());
    std::vector<WorkOrderLink> links = co_await uploadWorkOrders(audit.auditInfoId);
    const std::vector<AuditAreaData> areas = co_await localDataSource_->subscribeOnAuditAreas(auditId).first();
    const auto workOrdersCount = static_cast<std::int32_t>(links.size());
    remote::PostAuditParamsRemote body = co_await mapAuditLocalDataToRemoteParams(
        audit, std::move(links), std::move(finishDate), std::move(language), isSitePlanningStatus);
    const std::int32_t commentsCount = countAuditUploadIssues(body);
    PostAuditData answer;
    // Both calls take the same body; the flag only chooses which one receives it.
    if (isCompletedAudit) {
        answer = co_await remoteDataSource_->updateCompletedAudit(std::move(body));
    } else {
        answer = co_await remoteDataSource_->postAudit(std::move(body));
    }
    const auto counts = site_audit_repository_posting::countAreas(areas);
    co_return PostAuditInfo{.isSaved = answer.isSaved,
                            .message = std::move(answer.message),
                            .checkListsCount = counts.checkLists,
                            .areasCount = counts.areas,
                            .workOrdersCount = workOrdersCount,
                            .commentsCount = commentsCount};
}

// Not a coroutine itself: the strings are moved into the by-value parameters of sendFilledAudit,
// which keeps them across its suspensions.
Task<PostAuditInfo> SiteAuditRepositoryImpl::postAudit(std::int64_t auditId, std::string finishDate,
                                                       std::string language) {
    return sendFilledAudit(auditId, std::move(finishDate), std::move(language), false, false);
}

Task<PostAuditInfo> SiteAuditRepositoryImpl::updateCompletedAudit(std::int64_t auditId, std::string finishDate,
                                                                  std::string language, bool isSitePlanningStatus) {
    return sendFilledAudit(auditId, std::move(finishDate), std::move(language), isSitePlanningStatus, true);
}

// Sends the audit with the open status and an empty finish date. The audit id given by the service
// is only passed back in the result; this method does not write it to the store.
Task<PostCreatedAuditInfo> SiteAuditRepositoryImpl::createOpenAudit(std::int64_t auditInfoId, std::string language) {
    const SendTurn turn = co_await awaitSendTurn(auditInfoId);
    OpenAuditParams params = co_await getOpenAuditParams(
        auditInfoId, std::move(language), site_audit_repository_posting::kOpenAuditStatus, std::string());
    const PostNewAuditData answer = co_await remoteDataSource_->createOpenAudit(std::move(params.params));
    const auto counts = site_audit_repository_posting::countAreas(params.areasAndCheckLists);
    co_return PostCreatedAuditInfo{.isSaved = answer.isSaved,
                                   .message = answer.message,
                                   .checkListsCount = counts.checkLists,
                                   .areasCount = counts.areas,
                                   .workOrdersCount = params.workOrdersCount,
                                   .commentsCount = params.commentsCount,
                                   .auditId = answer.auditId};
}

// Differs from createOpenAudit in the service call and in returning no audit id; the work orders
// and body are prepared in the same way.
Task<PostAuditInfo> SiteAuditRepositoryImpl::updateOpenAudit(std::int64_t auditInfoId, std::string language) {
    const SendTurn turn = co_await awaitSendTurn(auditInfoId);
    OpenAuditParams params = co_await getOpenAuditParams(
        auditInfoId, std::move(language), site_audit_repository_posting::kOpenAuditStatus, std::string());
    co_return co_await updateOpenAudit(std::move(params));
}

// Uses the same service call as updateOpenAudit; what marks the audit as completed is status 2 and
// the finish date in the body.
Task<PostAuditInfo> SiteAuditRepositoryImpl::completeOpenAudit(std::int64_t auditInfoId, std::string finishDate,
                                                               std::string language) {
    const SendTurn turn = co_await awaitSendTurn(auditInfoId);
    OpenAuditParams params =
        co_await getOpenAuditParams(auditInfoId, std::move(language),
                                    site_audit_repository_posting::kCompletedOpenAuditStatus, std::move(finishDate));
    co_return co_await updateOpenAudit(std::move(params));
}

// Takes no turn of its own, since both callers hold it already and await this task before they
// end.
Task<PostAuditInfo> SiteAuditRepositoryImpl::updateOpenAudit(OpenAuditParams params) {
    // Only the body is moved out of `params`; the areas and counts are still read below.
    PostAuditData answer = co_await remoteDataSource_->updateOpenAudit(std::move(params.params));
    const auto counts = site_audit_repository_posting::countAreas(params.areasAndCheckLists);
    co_return PostAuditInfo{.isSaved = answer.isSaved,
                            .message = std::move(answer.message),
                            .checkListsCount = counts.checkLists,
                            .areasCount = counts.areas,
                            .workOrdersCount = params.workOrdersCount,
                            .commentsCount = params.commentsCount};
}

// Asks the service alone, so it needs neither a stored audit nor a send turn.
Task<CheckAuditInfo> SiteAuditRepositoryImpl::isAuditCanBeCreated(std::int32_t locationId,
                                                                  std::int32_t templateTypeId) {
    const CheckAuditInfoData answer = co_await remoteDataSource_->isAuditCanBeCreated(locationId, templateTypeId);
    co_return CheckAuditInfo{.isCanBeCreated = answer.isSuccess,
                             .isOpenAuditMaxCount = answer.isOpenAuditMaxCount,
                             .isOpenAuditExists = answer.isOpenAuditExists};
}

Task<bool> SiteAuditRepositoryImpl::isAllCheckItemsCompleted(std::int64_t auditInfoId) {
    const std::optional<AuditData> audit = co_await localDataSource_->getAuditInfoById(auditInfoId);
    // An audit missing from the store gives false here, not the exception of requireStoredAudit.
    co_return audit && audit->itemsCount == 0;
}

}  // namespace qorsdk
