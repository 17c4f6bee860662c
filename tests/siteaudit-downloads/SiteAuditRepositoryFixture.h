#pragma once
// A whole site-audit repository over its real collaborators: the offline store on a database
// file in a temporary folder, and the site-audit, work-order and provider sources on the
// library's HTTP stack against one loopback server, signed in with a bearer token.
//
// Use it as the base of a test fixture. A test program that does needs, besides its own files,
//   ${CMAKE_SOURCE_DIR}/tests/siteaudit-downloads/SiteAuditRepositoryFixture.cpp
//   ${CMAKE_SOURCE_DIR}/tests/http/HttpStack.cpp
// in its SOURCES, and includes "siteaudit-downloads/SiteAuditRepositoryFixture.h".
//
// The server answers by path: `answer` sets the reply of one path (its query is ignored) and
// every other request gets 404 with an empty body; `requests` lists what arrived. An answer may
// be held by an AnswerGate so that a test can act while its request is out; the fixture opens
// every gate before the server goes away.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "LoopHelpers.h"
#include "LoopbackServer.h"
#include "TemporaryDirectory.h"
#include "data/core/local/siteaudit/SiteAuditLocalDataSourceImpl.h"
#include "data/core/remote/providers/ProvidersRemoteDataSourceImpl.h"
#include "data/core/remote/siteaudit/SiteAuditRemoteDataSourceImpl.h"
#include "data/core/remote/workorder/WorkOrderRemoteDataSourceImpl.h"
#include "data/repositories/TokenRepositoryImpl.h"
#include "data/repositories/siteaudit/SiteAuditRepositoryImpl.h"
#include "db/QorSdkDatabase.h"
#include "HttpStack.h"

namespace qorsdk::test {

class SiteAuditRepositoryFixture : public ::testing::Test {
protected:
    SiteAuditRepositoryFixture();
    ~SiteAuditRepositoryFixture() override;

    /// Requests to `path` get `body` as JSON with `status`, held until `gate` opens when one is given.
    void answer(const std::string& path, std::string body, int status = 200,
                std::shared_ptr<AnswerGate> gate = nullptr);
    /// Every request the server received, in arrival order.
    std::vector<RecordedRequest> requests() const { return stack.server.requests(); }

    /// Runs `task` on the main loop to its end; its failure is raised here.
    template <class T>
    T run(Task<T> task) {
        return runTask(std::move(task));
    }
    void run(Task<void> task) { runTask(std::move(task)); }

    TemporaryDirectory dir;
    std::shared_ptr<QorSdkDatabase> db = QorSdkDatabase::inDirectory(dir.path());
    HttpStack stack;
    std::shared_ptr<HttpExceptionMapper> exceptionMapper;
    std::shared_ptr<SiteAuditLocalDataSourceImpl> local;
    std::shared_ptr<SiteAuditRemoteDataSourceImpl> remote;
    std::shared_ptr<WorkOrderRemoteDataSourceImpl> workOrderRemote;
    std::shared_ptr<ProvidersRemoteDataSourceImpl> providersRemote;
    std::shared_ptr<TokenRepositoryImpl> tokenRepository;
    std::shared_ptr<SiteAuditSendLocks> sendLocks = std::make_shared<SiteAuditSendLocks>();
    std::shared_ptr<SiteAuditRepositoryImpl> repository;

private:
    struct Routes;
    std::shared_ptr<Routes> routes_;
};

}  // namespace qorsdk::test
