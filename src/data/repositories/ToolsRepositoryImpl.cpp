/*
 * Puts a new set of service addresses into the shared UrlSettings, as one check over the whole set
 * followed by four plain writes.
 */
#include "data/repositories/ToolsRepositoryImpl.h"

#include <utility>

namespace qorsdk {

ToolsRepositoryImpl::ToolsRepositoryImpl(std::shared_ptr<UrlSettings> urlSettings) : urlSettings_(std::move(urlSettings)) {}

Task<void> ToolsRepositoryImpl::updateUrls(ConfigurationBaseUrlsParams params) {
    // A refused address raises before the first one is written.
    requireValidBaseUrl("qoUnAuthorizedUrl", params.qoUnAuthorizedUrl);
    requireValidBaseUrl("qoAuthorizationUrl", params.qoAuthorizationUrl);
    requireValidBaseUrl("qoAuthorizedUrl", params.qoAuthorizedUrl);
    requireValidBaseUrl("jwtAuthorizationUrl", params.jwtAuthorizationUrl);
    urlSettings_->setQoUnAuthorizedUrl(params.qoUnAuthorizedUrl);
    urlSettings_->setQoAuthorizationUrl(params.qoAuthorizationUrl);
    urlSettings_->setQoAuthorizedUrl(params.qoAuthorizedUrl);
    urlSettings_->setJwtAuthorizationUrl(params.jwtAuthorizationUrl);
    // The only coroutine keyword in this body: without it the function would be an ordinary one
    // that falls off its end without returning a Task.
    co_return;
}

}  // namespace qorsdk
