/*
 * Builds the service-provider addresses from the current base through appendPath. The three paths
 * have different roots, and just the lookup by id carries the "/v3" prefix.
 */
#include "data/core/providers/ProvidersUrlProviderDelegate.h"

#include "data/core/providers/UrlPaths.h"

namespace qorsdk {

ProvidersUrlProviderDelegateImpl::ProvidersUrlProviderDelegateImpl(std::shared_ptr<UrlSettings> settings) : settings_(std::move(settings)) {}

std::string ProvidersUrlProviderDelegateImpl::provideProviderById() const {
    return appendPath(settings_->qoAuthorizedUrl(), "/v3/odata/detailedProviders/Service.Get");
}

std::string ProvidersUrlProviderDelegateImpl::provideProviderByTrade() const {
    return appendPath(settings_->qoAuthorizedUrl(), "/subscribers/current/servicerequest/providers");
}

// The parentheses belong to the path and are sent as part of it; they are not a placeholder.
std::string ProvidersUrlProviderDelegateImpl::provideProviders() const {
    return appendPath(settings_->qoAuthorizedUrl(), "/odata/providerassignment/Service.GetAssigned()");
}

}  // namespace qorsdk
