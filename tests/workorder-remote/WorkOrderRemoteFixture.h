#pragma once
// The work-order remote data source over the library's HTTP stack and a loopback server, with
// an engine that notes the time limits each request was sent with.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "HttpStack.h"
#include "LoopHelpers.h"
#include "RemoteTestHelpers.h"
#include "data/core/remote/workorder/WorkOrderRemoteDataSourceImpl.h"

namespace qorsdk::test {

class WorkOrderRemoteTest : public ::testing::Test {
protected:
    WorkOrderRemoteTest();

    /// Every request gets this answer.
    void answer(ScriptedReply reply) { answerEvery(stack.server, std::move(reply)); }
    void answerJson(std::string body, int status = 200) { answer(ScriptedReply::json(std::move(body), status)); }
    /// The one request the server received.
    RecordedRequest onlyRequest() const { return onlyRequestOf(stack.server); }

    /// The time limits of every request the engine sent, in order.
    std::shared_ptr<std::vector<http::Timeouts>> limits = std::make_shared<std::vector<http::Timeouts>>();
    HttpStack stack;
    std::shared_ptr<HttpExceptionMapper> exceptionMapper;
    std::shared_ptr<WorkOrderRemoteDataSourceImpl> dataSource;
};

}  // namespace qorsdk::test
