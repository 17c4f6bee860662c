#pragma once
// Helpers of the remote data-source tests over the loopback server: one answer for every
// request, the one request sent, and the failure a call raised.
#include <exception>

#include <gtest/gtest.h>

#include "LoopHelpers.h"
#include "LoopbackServer.h"
#include "qorsdk/core/Task.h"

namespace qorsdk::test {

/// Every request `server` receives gets `reply`.
inline void answerEvery(LoopbackServer& server, ScriptedReply reply) {
    server.fallback([reply](const RecordedRequest&) { return reply; });
}

/// The one request `server` received; fails the test when it received another number.
inline RecordedRequest onlyRequestOf(const LoopbackServer& server) {
    const auto requests = server.requests();
    EXPECT_EQ(requests.size(), 1u);
    return requests.empty() ? RecordedRequest{} : requests.front();
}

}  // namespace qorsdk::test
