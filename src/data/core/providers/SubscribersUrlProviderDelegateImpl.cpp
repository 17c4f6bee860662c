/*
 * Builds subsidiary, GL-code and note addresses from the current base through appendPath. Most of
 * the paths begin with "/subscribers", and the GL codes stand apart under "/v3".
 */
#include "data/core/providers/SubscribersUrlProviderDelegate.h"

#include "data/core/providers/UrlPaths.h"

namespace qorsdk {

SubscribersUrlProviderDelegateImpl::SubscribersUrlProviderDelegateImpl(std::shared_ptr<UrlSettings> settings) : settings_(std::move(settings)) {}

std::string SubscribersUrlProviderDelegateImpl::provideCurrentSubsidiaries() const {
    return appendPath(settings_->qoAuthorizedUrl(), "/subscribers/current/subsidiaries");
}

// The path is written in mixed case; URL paths are case-sensitive by standard, so the spelling
// matters.
std::string SubscribersUrlProviderDelegateImpl::provideGlCodes() const {
    return appendPath(settings_->qoAuthorizedUrl(), "/v3/GlCodes");
}

std::string SubscribersUrlProviderDelegateImpl::provideNoteAddresses() const {
    return appendPath(settings_->qoAuthorizedUrl(), "/subscribers/current/servicerequest/addresses");
}

// This is the bare "/subscribers" path; the variant for the current subscriber is
// provideCurrentSubsidiaries.
std::string SubscribersUrlProviderDelegateImpl::provideSubsidiaries() const {
    return appendPath(settings_->qoAuthorizedUrl(), "/subscribers");
}

std::string SubscribersUrlProviderDelegateImpl::provideSubsidiariesTrades() const {
    return appendPath(settings_->qoAuthorizedUrl(), "/subscribers/trades");
}

}  // namespace qorsdk
