#pragma once
// The site-audit repository over a real offline store in a temporary database file and the
// real site-audit, work-order and provider data sources over the HTTP stack and a loopback
// server.
#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "DbTestSupport.h"
#include "HttpStack.h"
#include "LoopHelpers.h"
#include "RemoteTestHelpers.h"
#include "data/core/local/siteaudit/SiteAuditLocalDataSourceImpl.h"
#include "data/core/remote/errors/HttpExceptionMapper.h"
#include "data/core/remote/providers/ProvidersRemoteDataSourceImpl.h"
#include "data/core/remote/siteaudit/SiteAuditRemoteDataSourceImpl.h"
#include "data/core/remote/workorder/WorkOrderRemoteDataSourceImpl.h"
#include "data/repositories/siteaudit/SiteAuditRepositoryImpl.h"
#include "db/siteaudit/AuditCheckItemQueries.h"
#include "db/siteaudit/AuditCheckListQueries.h"

namespace qorsdk::test {

/// Paths of the service the repository reaches.
inline constexpr const char* kWorkOrderListPath = "/v5/WorkOrders/filterBy";
inline constexpr const char* kWeatherTypesPath = "/weather/eventTypes";
inline constexpr const char* kServiceRequestInfoPath = "/subscribers/current/servicerequest/info";
inline constexpr const char* kProvidersByTradePath = "/subscribers/current/servicerequest/providers";
/// "/odata/workorders(<id>)/attachments"
std::string workOrderAttachmentsPath(std::int32_t workOrderId);

class SiteAuditCheckItemsTest : public ::testing::Test {
protected:
    SiteAuditCheckItemsTest();

    template <class T>
    T run(Task<T> task) {
        return runTask(std::move(task));
    }
    void run(Task<void> task) { runTask(std::move(task)); }
    /// The failure `task` raised; fails the test when it raised none.
    template <class T>
    std::exception_ptr failureOf(Task<T> task) {
        return test::failureOf([](Task<T> t) -> Task<void> { co_await std::move(t); }(std::move(task)));
    }

    /// Audit 1 with area "1-a" and the empty check list "1-l".
    void saveAudit();
    /// Stores check item `checkItemId` in list "1-l", untouched, with this range and the ids of
    /// the work orders already raised from it.
    void saveItem(const std::string& checkItemId, std::vector<std::int32_t> range = {0, 1},
                  std::vector<std::int32_t> existedWorkOrderIds = {});
    AuditCheckItemLocal storedItem(const std::string& checkItemId) const;

    /// Answers `method` requests to `path` (query ignored) with `body` and `status`.
    void answer(const std::string& method, const std::string& path, std::string body, int status = 200);
    std::vector<RecordedRequest> requests() const { return http.server.requests(); }
    /// The path and query of every request, in order.
    std::vector<std::string> targets() const;

    TempDir dir;
    std::shared_ptr<QorSdkDatabase> db = QorSdkDatabase::inDirectory(dir.path());
    std::shared_ptr<SiteAuditLocalDataSourceImpl> local;
    HttpStack http;
    std::shared_ptr<HttpExceptionMapper> exceptionMapper;
    std::shared_ptr<SiteAuditRemoteDataSourceImpl> siteAuditRemote;
    std::shared_ptr<WorkOrderRemoteDataSourceImpl> workOrderRemote;
    std::shared_ptr<ProvidersRemoteDataSourceImpl> providersRemote;
    std::shared_ptr<SiteAuditRepositoryImpl> repository;
};

}  // namespace qorsdk::test
