/*
 * Builds the two asset addresses by handing the current base address and a path to appendPath. The
 * settings pointer is dereferenced unchecked, so it must not be null.
 */
#include "data/core/providers/AssetProviderDelegate.h"

#include "data/core/providers/UrlPaths.h"

namespace qorsdk {

AssetProviderDelegateImpl::AssetProviderDelegateImpl(std::shared_ptr<UrlSettings> settings) : settings_(std::move(settings)) {}

std::string AssetProviderDelegateImpl::provideAssets() const {
    return appendPath(settings_->qoAuthorizedUrl(), "/assets");
}

std::string AssetProviderDelegateImpl::provideFilteredAssets() const {
    return appendPath(settings_->qoAuthorizedUrl(), "/assets/getfilteredassetsV1");
}

}  // namespace qorsdk
