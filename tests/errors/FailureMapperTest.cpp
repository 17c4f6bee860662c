#include "data/core/settings/NotSignedInException.h"
#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

#include "ErrorTestSupport.h"
#include "domain/exceptions/CoreException.h"
#include "exceptions/FailureMapperImpl.h"
#include "qorsdk/api/exceptions/Exceptions.h"

// Everything of this file lives in a namespace of its own: the build compiles several
// test files as one unit.
namespace failure_mapper_test {

using namespace qorsdk;

namespace {

using Core = CoreException::Network;
using Public = SdkException::NetworkException;

std::exception_ptr ptr(auto failure) { return std::make_exception_ptr(std::move(failure)); }

class HostFailure : public FeatureException {};

enum class Expect {
    kSameObject,  // the input itself comes back
    kIdentical,   // exactly `expected` comes back (a shared singleton)
    kEqual,       // a new failure of the same type, equal to `expected`
};

struct Row {
    const char* name;
    std::exception_ptr input;
    Expect expect;
    std::exception_ptr expected;
};

const std::type_info& typeOf(const std::exception_ptr& p) {
    try {
        std::rethrow_exception(p);
    } catch (const std::exception& e) {
        return typeid(e);
    } catch (...) {
        return typeid(void);
    }
}

}  // namespace

TEST(FailureMapperImpl, MapsEveryKindOfFailure) {
    const auto innerCause = ptr(std::runtime_error("reset"));
    const auto runtime = ptr(std::runtime_error("boom"));
    const auto noMessage = ptr(NoSuchElementException());
    const auto notAnException = std::make_exception_ptr(42);
    const auto publicRecord = ptr(Public::ResponseException(409, 1, "Conflict"));
    const auto hostFailure = ptr(HostFailure());
    const auto cancellation = ptr(CancellationException());

    const std::vector<Row> rows = {
        {"request time-out", ptr(Core::Timeout(CoreTimeoutCause::HttpRequestTimeout::shared())), Expect::kEqual,
         ptr(Public::TimeoutException(TimeoutCause::HttpRequestTimeout::shared()))},
        {"connect time-out without cause",
         ptr(Core::Timeout(std::make_shared<const CoreTimeoutCause::ConnectTimeout>("timed out"))), Expect::kEqual,
         ptr(Public::TimeoutException(std::make_shared<const TimeoutCause::ConnectTimeout>("timed out")))},
        {"connect time-out with cause",
         ptr(Core::Timeout(std::make_shared<const CoreTimeoutCause::ConnectTimeout>("slow", innerCause))),
         Expect::kEqual,
         ptr(Public::TimeoutException(std::make_shared<const TimeoutCause::ConnectTimeout>("slow", innerCause)))},
        {"socket time-out", ptr(Core::Timeout(std::make_shared<const CoreTimeoutCause::SocketTimeout>("stalled"))),
         Expect::kEqual,
         ptr(Public::TimeoutException(std::make_shared<const TimeoutCause::SocketTimeout>("stalled")))},
        {"network connection", ptr(Core::NetworkConnection("offline")), Expect::kEqual,
         ptr(Public::NetworkConnection("offline"))},
        {"empty response", Core::EmptyResponse::shared(), Expect::kIdentical, Public::EmptyResponseException::shared()},
        {"response listing 504 anywhere", ptr(Core::Response(401, 40303, {40303, 504}, "x")), Expect::kIdentical,
         Public::Unauthorized::shared()},
        {"response with 504 only as its code", ptr(Core::Response(400, 504, {}, "Expired")), Expect::kEqual,
         ptr(Public::ResponseException(400, 504, "Expired"))},
        {"response drops codes and extra info",
         ptr(Core::Response(404, 502, {502, 7}, "Not found", std::string("info"))), Expect::kEqual,
         ptr(Public::ResponseException(404, 502, "Not found"))},
        {"server error without code and message", ptr(Core::ServerError(500, std::nullopt, std::nullopt)),
         Expect::kEqual, ptr(Public::ResponseException(500, 0, ""))},
        {"server error with code and message", ptr(Core::ServerError(503, 12, std::string("Maintenance"))),
         Expect::kEqual, ptr(Public::ResponseException(503, 12, "Maintenance"))},
        {"unauthorized", Core::Unauthorized::shared(), Expect::kIdentical, Public::Unauthorized::shared()},
        {"no session stored", ptr(NotSignedInException()), Expect::kIdentical, Public::Unauthorized::shared()},
        {"public singleton", UserFeatureException::AuthorizedUserOnlyException::shared(), Expect::kSameObject, {}},
        {"public record", publicRecord, Expect::kSameObject, {}},
        {"host's own public failure", hostFailure, Expect::kSameObject, {}},
        {"foreign failure with a message", runtime, Expect::kEqual,
         ptr(SdkException::UnknownException("boom", runtime))},
        {"foreign failure without a message", noMessage, Expect::kEqual,
         ptr(SdkException::UnknownException("", noMessage))},
        {"thrown value that is no exception", notAnException, Expect::kEqual,
         ptr(SdkException::UnknownException("", notAnException))},
        {"cancellation keeps cancelling", cancellation, Expect::kSameObject, {}},
    };

    const FailureMapperImpl mapper;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const auto mapped = mapper.map(row.input);
        switch (row.expect) {
            case Expect::kSameObject:
                EXPECT_EQ(mapped, row.input);
                break;
            case Expect::kIdentical:
                EXPECT_EQ(mapped, row.expected);
                break;
            case Expect::kEqual:
                EXPECT_NE(mapped, row.input);
                EXPECT_EQ(typeOf(mapped), typeOf(row.expected));
                EXPECT_TRUE(failuresEqual(mapped, row.expected))
                    << describeFailure(mapped) << " vs " << describeFailure(row.expected);
                break;
        }
    }
}

TEST(FailureMapperImpl, WrappedForeignFailureIsThrowableAndCause) {
    const auto foreign = ptr(NoSuchElementException());
    const auto mapped = FailureMapperImpl().map(foreign);
    const auto& unknown = test::held<SdkException::UnknownException>(mapped);
    EXPECT_EQ(unknown.message(), "");
    EXPECT_EQ(unknown.throwable(), foreign);
    EXPECT_EQ(unknown.cause(), foreign);
}

TEST(FailureMapperImpl, ConnectTimeoutCauseCarriesOver) {
    const auto cause = ptr(std::runtime_error("reset"));
    const auto mapped = FailureMapperImpl().map(
        ptr(Core::Timeout(std::make_shared<const CoreTimeoutCause::ConnectTimeout>("timed out", nullptr))));
    const auto& timeout = test::held<Public::TimeoutException>(mapped);
    const auto* connect = dynamic_cast<const TimeoutCause::ConnectTimeout*>(timeout.timeoutCause().get());
    ASSERT_NE(connect, nullptr);
    EXPECT_EQ(connect->message(), "timed out");
    EXPECT_EQ(connect->cause(), nullptr);

    const auto request = FailureMapperImpl().map(ptr(Core::Timeout(CoreTimeoutCause::HttpRequestTimeout::shared())));
    EXPECT_EQ(test::held<Public::TimeoutException>(request).timeoutCause(), TimeoutCause::HttpRequestTimeout::shared());
}

}  // namespace failure_mapper_test
