#pragma once
// The site-audit remote data source over the library's HTTP stack and a loopback server, with
// the time limits of every request noted and the failure mappings counted.
#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "HttpStack.h"
#include "LoopHelpers.h"
#include "RemoteTestHelpers.h"
#include "data/core/remote/siteaudit/SiteAuditRemoteDataSourceImpl.h"

namespace qorsdk::test {

class SiteAuditRemoteTest : public ::testing::Test {
protected:
    SiteAuditRemoteTest();

    /// Every request gets this answer.
    void answer(ScriptedReply reply) { answerEvery(stack.server, std::move(reply)); }
    void answerJson(std::string body, int status = 200) { answer(ScriptedReply::json(std::move(body), status)); }
    /// The one request the server received.
    RecordedRequest onlyRequest() const { return onlyRequestOf(stack.server); }
    /// The base address of the loopback server.
    std::string base() const { return stack.server.baseUrl(); }

    HttpStack stack;
    /// The time limits every request went out with, in order.
    std::shared_ptr<std::vector<http::Timeouts>> limits = std::make_shared<std::vector<http::Timeouts>>();
    /// How often the failure mapping asked whether a failure is a lost connection: once for
    /// every mapping of a failure that is not an HTTP status or a time-out.
    std::shared_ptr<std::atomic<int>> connectionChecks = std::make_shared<std::atomic<int>>(0);
    std::shared_ptr<HttpExceptionMapper> exceptionMapper;
    std::shared_ptr<SiteAuditRemoteDataSourceImpl> dataSource;
};

}  // namespace qorsdk::test
