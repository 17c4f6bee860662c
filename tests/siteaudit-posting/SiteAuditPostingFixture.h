#pragma once
// The site-audit repository over a real offline store and the real site-audit and work-order
// remote data sources, talking to one loopback server that keeps every request and body.
// Audits are put into the store through the local data source.
#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "HttpStack.h"
#include "LoopHelpers.h"
#include "RemoteTestHelpers.h"
#include "TemporaryDirectory.h"
#include "data/core/local/siteaudit/SiteAuditLocalDataSourceImpl.h"
#include "data/core/remote/siteaudit/SiteAuditRemoteDataSourceImpl.h"
#include "data/core/remote/workorder/WorkOrderRemoteDataSourceImpl.h"
#include "data/repositories/siteaudit/SiteAuditRepositoryImpl.h"

namespace qorsdk::test {

/// The paths the uploads go to below the base address.
inline constexpr const char* kWorkOrdersPath = "/workorders";
inline constexpr const char* kPostAuditPath = "/subscribers/current/locations/auditinfo";
inline constexpr const char* kCompletedAuditPath = "/v3/subscribers/current/siteaudit/completed";
inline constexpr const char* kOpenAuditPath = "/v3/subscribers/current/siteaudit/open";

/// A check item to store: rated with the first value of its pass/fail range unless `score`
/// says otherwise.
AuditCheckItemInfoLocalParams storedItem(const std::string& checkItemId, const std::string& checkListId,
                                         std::int32_t score = 0);
/// A work order prepared on a check item, told apart by its description.
WorkOrderTemplateData preparedWorkOrder(const std::string& description);

/// Runs `task` and returns the failure it raised; fails the test when it raised none.
template <class T>
std::exception_ptr failureOfTask(Task<T> task) {
    try {
        runTask(std::move(task));
    } catch (...) {
        return std::current_exception();
    }
    ADD_FAILURE() << "the call did not fail";
    return nullptr;
}

/// `task` with its value dropped.
template <class T>
Task<void> discardValue(Task<T> task) {
    co_await std::move(task);
}

class SiteAuditPosting : public ::testing::Test {
protected:
    SiteAuditPosting();

    template <class T>
    T run(Task<T> task) {
        return runTask(std::move(task));
    }

    /// A repository over the fixture's data sources with the given send locks.
    std::shared_ptr<SiteAuditRepositoryImpl> makeRepository(std::shared_ptr<SiteAuditSendLocks> locks) const;

    /// Audit `auditInfoId` at location 1041 with template 5, started "2024-05-14T09:30:00",
    /// sent by e-mail to two addresses unless `isSendEmail` is false.
    void storeAudit(std::int64_t auditInfoId, std::int32_t serverId = 0, bool isSendEmail = true);
    void storeArea(std::int64_t auditInfoId, const std::string& areaId, std::int32_t serverId, const std::string& name,
                   std::int32_t sortOrder);
    void storeCheckList(const std::string& areaId, const std::string& checkListId, std::int32_t serverId,
                        const std::string& name, std::int32_t sortOrder, bool isCustom = false);
    void storeItems(std::vector<AuditCheckItemInfoLocalParams> items) { run(store->saveAuditCheckItemInfo(std::move(items))); }
    /// Audit `auditInfoId` with area "<id>-a" and check list "<id>-l" holding rated items
    /// "<id>-i0" .. "<id>-i<count - 1>".
    void storeRatedAudit(std::int64_t auditInfoId, int count = 2);
    /// Stores `description`'s work order on the item; its server id stays -1.
    std::int32_t prepareWorkOrder(const std::string& checkItemId, const std::string& description);
    /// The stored server id of each prepared work order of the audit, by description.
    std::vector<std::pair<std::string, std::int32_t>> workOrderServerIds(std::int64_t auditInfoId);

    /// Creating a work order answers {"id": N} where N is looked up by the description the
    /// body carries ("... / <description>"); an unknown description gets 999.
    void answerWorkOrders(std::vector<std::pair<std::string, std::int32_t>> idsByDescription);
    /// Every audit endpoint answers that the audit was saved (created open audits get id 77).
    void answerAuditsSaved();

    std::vector<RecordedRequest> requests() const { return stack.server.requests(); }
    /// The requests to `path`, in arrival order.
    std::vector<RecordedRequest> requestsTo(const std::string& path) const;
    /// The body of the one request to `path`, read back as the upload body.
    remote::PostAuditParamsRemote sentBody(const std::string& path) const;

    TemporaryDirectory dir;
    std::shared_ptr<QorSdkDatabase> db = QorSdkDatabase::inDirectory(dir.path());
    std::shared_ptr<SiteAuditLocalDataSourceImpl> store =
        std::make_shared<SiteAuditLocalDataSourceImpl>(db, AuditInfoLocalMapper{}, AuditCheckItemLocalMapper{},
                                                       AuditCheckItemTemplateLocalMapper{}, CheckItemCommentLocalMapper{},
                                                       CommentAttachmentLocalMapper{}, WorkOrderLocalMapper{});
    HttpStack stack;
    std::shared_ptr<HttpExceptionMapper> exceptionMapper;
    std::shared_ptr<SiteAuditRemoteDataSourceImpl> siteAuditRemote;
    std::shared_ptr<WorkOrderRemoteDataSourceImpl> workOrderRemote;
    std::shared_ptr<SiteAuditSendLocks> sendLocks = std::make_shared<SiteAuditSendLocks>();
    std::shared_ptr<SiteAuditRepositoryImpl> repository;
};

}  // namespace qorsdk::test
