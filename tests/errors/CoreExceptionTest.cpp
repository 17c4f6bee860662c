#include <string>
#include <vector>

#include "ErrorTestSupport.h"
#include "domain/exceptions/CoreException.h"
#include "domain/exceptions/InternalErrorCode.h"

// Everything of this file lives in a namespace of its own: the build compiles several
// test files as one unit.
namespace core_exception_test {

using namespace qorsdk;

namespace {
using Network = CoreException::Network;
}

TEST(CoreException, InternalErrorCodes) {
    EXPECT_EQ(code(InternalErrorCode::DATA_NOT_FOUND), 502);
    EXPECT_EQ(code(InternalErrorCode::BAD_REQUEST), 503);
    EXPECT_EQ(code(InternalErrorCode::UNAUTHORIZED), 504);
    EXPECT_EQ(code(InternalErrorCode::ACCOUNT_LOCKED), 40303);
    EXPECT_EQ(code(InternalErrorCode::INVALID_CREDENTIALS), 40002);
    EXPECT_EQ(code(InternalErrorCode::NOT_SUPPORT_PROVIDER_LOGIN), 403);
}

TEST(CoreException, ResponseRecord) {
    const Network::Response response(400, 503, {503}, "Bad request");
    EXPECT_EQ(response.toString(),
              "Response(httpCode=400, internalCode=503, internalCodes=[503], message=Bad request, extraInfo=null)");
    EXPECT_EQ(response.message(), "Bad request");
    EXPECT_EQ(response.typeName(), "CoreException.Network.Response");
    EXPECT_EQ(response.cause(), nullptr);
    EXPECT_EQ(response, Network::Response(400, 503, {503}, "Bad request"));
    EXPECT_EQ(response.hashCode(), Network::Response(400, 503, {503}, "Bad request").hashCode());
    EXPECT_NE(response, Network::Response(400, 503, {503}, "Bad request", std::string("x")));
    EXPECT_NE(response, Network::Response(400, 503, {}, "Bad request"));

    // Copies with one field replaced keep the others.
    const auto withInfo = response.withExtraInfo(std::string("sso"));
    EXPECT_EQ(withInfo, Network::Response(400, 503, {503}, "Bad request", std::string("sso")));
    EXPECT_EQ(withInfo.withMessage("m"), Network::Response(400, 503, {503}, "m", std::string("sso")));
    EXPECT_EQ(withInfo.withInternalCodes({1, 2}), Network::Response(400, 503, {1, 2}, "Bad request", std::string("sso")));
    EXPECT_EQ(withInfo.toString(),
              "Response(httpCode=400, internalCode=503, internalCodes=[503], message=Bad request, extraInfo=sso)");
}

TEST(CoreException, DataNotFoundCountsOnlyTheListedCodes) {
    EXPECT_TRUE(Network::Response(404, 1, {40303, 502}, "").isDataNotFound());
    EXPECT_FALSE(Network::Response(404, 502, {}, "").isDataNotFound());
    EXPECT_FALSE(Network::Response(404, 502, {503}, "").isDataNotFound());
}

TEST(CoreException, OtherKinds) {
    const Network::ServerError bare(500, std::nullopt, std::nullopt);
    EXPECT_FALSE(bare.message().has_value());
    EXPECT_EQ(bare.toString(), "ServerError(code=500, internalCode=null, message=null)");
    EXPECT_EQ(Network::ServerError(503, 12, std::string("Maintenance")).toString(),
              "ServerError(code=503, internalCode=12, message=Maintenance)");
    EXPECT_EQ(bare, Network::ServerError(500, std::nullopt, std::nullopt));
    EXPECT_NE(bare, Network::ServerError(500, 0, std::nullopt));

    EXPECT_EQ(Network::NetworkConnection("offline").toString(), "NetworkConnection(reasonMessage=offline)");
    EXPECT_FALSE(Network::NetworkConnection("offline").message().has_value());

    const Network::Timeout timeout(std::make_shared<const CoreTimeoutCause::SocketTimeout>("stalled"));
    EXPECT_EQ(timeout.toString(), "Timeout(timeoutCause=SocketTimeout(message=stalled, cause=null))");
    EXPECT_EQ(timeout, Network::Timeout(std::make_shared<const CoreTimeoutCause::SocketTimeout>("stalled")));
    EXPECT_NE(timeout, Network::Timeout(std::make_shared<const CoreTimeoutCause::ConnectTimeout>("stalled")));
    EXPECT_EQ(Network::Timeout(CoreTimeoutCause::HttpRequestTimeout::shared()).toString(),
              "Timeout(timeoutCause=CoreTimeoutCause.HttpRequestTimeout)");

    EXPECT_EQ(Network::Unauthorized::shared(), Network::Unauthorized::shared());
    EXPECT_EQ(Network::Unauthorized::instance().toString(), "CoreException.Network.Unauthorized");
    EXPECT_EQ(Network::EmptyResponse::instance().typeName(), "CoreException.Network.EmptyResponse");
    EXPECT_TRUE(test::holds<CoreException>(Network::EmptyResponse::shared()));
    EXPECT_FALSE(failuresEqual(Network::Unauthorized::shared(), Network::EmptyResponse::shared()));
}

}  // namespace core_exception_test
