#include <stdexcept>
#include <string>
#include <vector>

#include "data/core/remote/errors/HttpFailures.h"
#include "domain/exceptions/CoreException.h"
#include "providers/ExceptionsProviderImpl.h"
#include "qorsdk/api/exceptions/Exceptions.h"

// Everything of this file lives in a namespace of its own: the build compiles several
// test files as one unit.
namespace exceptions_provider_test {

using namespace qorsdk;

namespace {
std::exception_ptr ptr(auto failure) { return std::make_exception_ptr(std::move(failure)); }
}  // namespace

TEST(ExceptionsProviderImpl, DescribesTransportFailuresInItsFixedFormat) {
    const ExceptionsProviderImpl provider;

    const auto offline = ptr(HttpTransportException(
        TransportError{"CurlErrorDomain", -1009, std::nullopt, "The Internet connection appears to be offline.",
                       std::nullopt}));
    EXPECT_TRUE(provider.isNetworkConnectionError(offline));
    EXPECT_EQ(provider.getErrorMessage(offline),
              "HttpTransportException, domain = CurlErrorDomain, code = -1009, helpAnchor = null, "
              "localizedDescription = The Internet connection appears to be offline.,localizedFailureReason = null");

    const auto full = ptr(HttpTransportException(
        TransportError{kCurlErrorDomain, 6, std::string("dns"), "Couldn't resolve host name",
                       std::string("Could not resolve host: api.example.test")}));
    EXPECT_TRUE(provider.isNetworkConnectionError(full));
    EXPECT_EQ(provider.getErrorMessage(full),
              "HttpTransportException, domain = CurlErrorDomain, code = 6, helpAnchor = dns, "
              "localizedDescription = Couldn't resolve host name,"
              "localizedFailureReason = Could not resolve host: api.example.test");
}

TEST(ExceptionsProviderImpl, EverythingElseIsNoConnectionError) {
    const ExceptionsProviderImpl provider;
    const std::vector<std::exception_ptr> others = {
        ptr(HttpRequestTimeoutException()),
        ptr(ConnectTimeoutException(std::string("connect"))),
        ptr(SocketTimeoutException()),
        ptr(ClientRequestException(HttpResponseSnapshot(404, {}, "nope"), "Client request invalid: 404")),
        ptr(ServerResponseException(HttpResponseSnapshot(500, {}, ""), "Server error: 500")),
        SdkException::UpdateApplicationException::shared(),
        ptr(SdkException::NetworkException::NetworkConnection("offline")),
        ptr(CoreException::Network::NetworkConnection("offline")),
        CoreException::Network::Unauthorized::shared(),
        ptr(std::runtime_error("boom")),
        nullptr,
    };
    for (const auto& failure : others) {
        SCOPED_TRACE(describeFailure(failure));
        EXPECT_FALSE(provider.isNetworkConnectionError(failure));
        EXPECT_EQ(provider.getErrorMessage(failure), "Unknown connection error");
    }
}

}  // namespace exceptions_provider_test
