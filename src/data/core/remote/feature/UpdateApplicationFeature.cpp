/*
 * Turns one particular refusal from the service into the public update error while an answer is
 * being received. install hooks check into the client's receive pipeline, and check lets an answer
 * through unless its status, its error code and its request address all match. The address is
 * parsed last, so ordinary answers cost no more than a status comparison.
 */
#include "data/core/remote/feature/UpdateApplicationFeature.h"

#include <algorithm>
#include <cctype>

#include <boost/url/parse.hpp>

#include "qorsdk/api/exceptions/SdkException.h"

namespace qorsdk {

namespace {
bool endsWithIgnoringCase(std::string_view text, std::string_view suffix) {
    // Without this guard the subtraction below would step before the start of a text shorter than
    // the suffix.
    if (text.size() < suffix.size()) return false;
    return std::equal(suffix.begin(), suffix.end(), text.end() - static_cast<std::ptrdiff_t>(suffix.size()),
                      [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b)); });
}
}  // namespace

const EndpointsForUpdateApp& EndpointsForUpdateApp::endpointsForUpdateApp() {
    // Allocated once and not deleted, so the reference stays valid even while other statics are
    // being destroyed at exit.
    static const EndpointsForUpdateApp* endpoints = new EndpointsForUpdateApp();
    return *endpoints;
}

bool EndpointsForUpdateApp::isNeedToUpdateApp(const std::string& address) const {
    auto parsed = boost::urls::parse_uri_reference(address);
    if (!parsed) return false;
    // Only the path is compared, so a query does not matter: "/api/OAuth/Token?x=1" has the path
    // "/api/OAuth/Token" and matches "/oauth/token", while "/oauth/token/" with its trailing slash
    // does not.
    const std::string_view path = parsed->encoded_path();
    if (path.empty()) return false;
    return std::any_of(endpoints_.begin(), endpoints_.end(), [&](const char* e) { return endsWithIgnoringCase(path, e); });
}

UpdateApplicationFeature::UpdateApplicationFeature(std::shared_ptr<ErrorCodeMapper> errorCodeMapper)
    : errorCodeMapper_(std::move(errorCodeMapper)) {}

std::shared_ptr<UpdateApplicationFeature> UpdateApplicationFeature::prepare(std::function<void(Config&)> block) {
    Config config;
    if (block) block(config);
    return std::make_shared<UpdateApplicationFeature>(http::requireMember(config.errorCodeMapper, "errorCodeMapper"));
}

void UpdateApplicationFeature::install(std::shared_ptr<UpdateApplicationFeature> plugin, http::HttpClient& client) {
    client.interceptReceive([plugin](std::shared_ptr<http::HttpClient>, http::HttpResponse answer,
                                     http::ReceiveProceed proceed) -> Task<http::HttpResponse> {
        // Runs before proceed, so when it throws, the later receive steps do not see the answer.
        check(answer);
        co_return co_await proceed(std::move(answer));
    });
}

void UpdateApplicationFeature::check(const http::HttpResponse& answer) {
    if (answer.status() != 403) return;
    const auto header = answer.headers().get(kErrorCodeHeader);
    if (!header) return;
    const auto code = parseInt32(*header);
    if (code && *code == kUpdateCode && EndpointsForUpdateApp::endpointsForUpdateApp().isNeedToUpdateApp(answer.request().url))
        std::rethrow_exception(SdkException::UpdateApplicationException::shared());
}

}  // namespace qorsdk
