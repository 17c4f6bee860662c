/*
 * Builds location and district addresses from the current base through appendPath. The paths do
 * not share one root: districts and the full list have their own endpoints, while both
 * single-location lookups use "/locations".
 */
#include "data/core/providers/LocationUrlProviderDelegate.h"

#include "data/core/providers/UrlPaths.h"

namespace qorsdk {

LocationUrlProviderDelegateImpl::LocationUrlProviderDelegateImpl(std::shared_ptr<UrlSettings> settings) : settings_(std::move(settings)) {}

std::string LocationUrlProviderDelegateImpl::provideDistricts() const {
    return appendPath(settings_->qoAuthorizedUrl(), "/v3/GetLocationDistricts");
}

std::string LocationUrlProviderDelegateImpl::provideLocationById() const {
    return appendPath(settings_->qoAuthorizedUrl(), "/locations");
}

// The same address as provideLocationById, so the kind of id is not visible in it.
std::string LocationUrlProviderDelegateImpl::provideLocationByStoreId() const {
    return appendPath(settings_->qoAuthorizedUrl(), "/locations");
}

std::string LocationUrlProviderDelegateImpl::provideLocations() const {
    return appendPath(settings_->qoAuthorizedUrl(), "/GetLocationsMobile");
}

}  // namespace qorsdk
