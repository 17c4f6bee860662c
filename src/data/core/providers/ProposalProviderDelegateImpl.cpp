/*
 * Builds the two proposal addresses from the current base through appendPath.
 */
#include "data/core/providers/ProposalProviderDelegate.h"

#include "data/core/providers/UrlPaths.h"

namespace qorsdk {

ProposalProviderDelegateImpl::ProposalProviderDelegateImpl(std::shared_ptr<UrlSettings> settings) : settings_(std::move(settings)) {}

// The path ends in a slash, so text added after it should not begin with one, or the slash is
// doubled.
std::string ProposalProviderDelegateImpl::provideProposals() const {
    return appendPath(settings_->qoAuthorizedUrl(), "/v3/proposals/");
}

std::string ProposalProviderDelegateImpl::provideProposalsByWorkOrderId() const {
    return appendPath(settings_->qoAuthorizedUrl(), "/v3/proposals/GetProposalsAssociatedWithWorkOrderAsync");
}

}  // namespace qorsdk
