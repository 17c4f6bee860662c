#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "data/datasources/settings/UrlSettings.h"

namespace qorsdk {

/// The category address. Every address is the stored qoAuthorizedUrl followed by a fixed path, built
/// at the moment of the call.
class CategoriesUrlProviderDelegate {
public:
    virtual ~CategoriesUrlProviderDelegate() = default;

    virtual std::string provideCategories() const = 0;
};

class CategoriesUrlProviderDelegateImpl final : public CategoriesUrlProviderDelegate {
public:
    explicit CategoriesUrlProviderDelegateImpl(std::shared_ptr<UrlSettings> settings);

    std::string provideCategories() const override;

private:
    std::shared_ptr<UrlSettings> settings_;
};

}  // namespace qorsdk
