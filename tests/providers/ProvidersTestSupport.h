#pragma once
// The providers data source over the library's HTTP stack and a loopback server whose address
// is the stored base address, with a signed-in session.
#include <memory>
#include <ostream>
#include <string>

#include "data/core/providers/ProvidersUrlProviderDelegate.h"
#include "data/core/remote/errors/HttpExceptionMapper.h"
#include "data/core/remote/providers/ProvidersRemoteDataSourceImpl.h"
#include "HttpStack.h"
#include "providers/ExceptionsProviderImpl.h"
#include "qorsdk/api/provider/ProviderRemoteMapper.h"

namespace qorsdk::test {

struct ProvidersRemoteStack {
    ProvidersRemoteStack() {
        http.useServerAsBase();
        http.signIn();
    }

    /// Answers every GET whose path is `path` (query ignored) with `body` and `status`.
    void answer(const std::string& path, std::string body, int status = 200) {
        http.server.route("GET", path, [body = std::move(body), status](const RecordedRequest&) {
            return ScriptedReply::json(body, status);
        });
    }

    HttpStack http;
    std::shared_ptr<HttpExceptionMapper> exceptionMapper =
        std::make_shared<HttpExceptionMapper>(http.errorCodeMapper, std::make_shared<ExceptionsProviderImpl>());
    std::shared_ptr<ProvidersRemoteDataSourceImpl> source = std::make_shared<ProvidersRemoteDataSourceImpl>(
        http.client, std::make_shared<ProvidersUrlProviderDelegateImpl>(http.urlSettings), exceptionMapper,
        std::make_shared<ProviderRemoteMapper>(), std::make_shared<ProviderDataMapper>());
};

inline constexpr const char* kAssignedPath = "/odata/providerassignment/Service.GetAssigned()";
inline constexpr const char* kDetailsPath = "/v3/odata/detailedProviders/Service.Get(providerId=7)";
inline constexpr const char* kByTradePath = "/subscribers/current/servicerequest/providers";
inline constexpr const char* kDetailsQuery =
    "%24select=Id%2CName%2CZip%2CState%2CCity%2CPhone%2CEmail%2CReviewsInfo%2CMyProviderReview";

}  // namespace qorsdk::test
