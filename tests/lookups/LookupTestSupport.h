#pragma once
// The lookup sources over the library's HTTP stack and a loopback server, and helpers to run
// a lookup to its value or its failure.
#include <gtest/gtest.h>

#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "HttpStack.h"
#include "LocalTestSupport.h"
#include "LoopHelpers.h"
#include "data/core/remote/errors/HttpExceptionMapper.h"
#include "data/core/settings/SettingsKeys.h"
#include "providers/ExceptionsProviderImpl.h"
#include "qorsdk/core/Throwable.h"

namespace qorsdk::test {

class LookupTest : public ::testing::Test {
protected:
    LookupTest() {
        http.useServerAsBase();
        http.signIn();
    }

    /// Answers `method` requests to `path` with `reply` every time.
    void serve(const std::string& method, const std::string& path, ScriptedReply reply) {
        http.server.route(method, path, [reply](const RecordedRequest&) { return reply; });
    }
    std::vector<RecordedRequest> requests() const { return http.server.requests(); }
    /// The one request the server received.
    RecordedRequest onlyRequest() const {
        const auto all = requests();
        EXPECT_EQ(all.size(), 1u);
        return all.empty() ? RecordedRequest{} : all.front();
    }
    void forgetBaseAddress() { http.store->remove(settings_keys::kQoAuthorizedUrl); }

    HttpStack http;
    std::shared_ptr<const HttpExceptionMapper> exceptionMapper = std::make_shared<const HttpExceptionMapper>(
        http.errorCodeMapper, std::make_shared<const ExceptionsProviderImpl>());
};

}  // namespace qorsdk::test
