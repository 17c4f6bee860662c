/*
 * Builds the category address from the current base address through appendPath; the settings
 * pointer must not be null, as it is used unchecked.
 */
#include "data/core/providers/CategoriesUrlProviderDelegate.h"

#include "data/core/providers/UrlPaths.h"

namespace qorsdk {

CategoriesUrlProviderDelegateImpl::CategoriesUrlProviderDelegateImpl(std::shared_ptr<UrlSettings> settings) : settings_(std::move(settings)) {}

std::string CategoriesUrlProviderDelegateImpl::provideCategories() const {
    return appendPath(settings_->qoAuthorizedUrl(), "/categories");
}

}  // namespace qorsdk
