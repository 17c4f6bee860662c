#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "data/datasources/settings/UrlSettings.h"

namespace qorsdk {

/// The asset addresses. Every address is the stored qoAuthorizedUrl followed by a fixed path, built
/// at the moment of the call.
class AssetProviderDelegate {
public:
    virtual ~AssetProviderDelegate() = default;

    virtual std::string provideAssets() const = 0;
    virtual std::string provideFilteredAssets() const = 0;
};

class AssetProviderDelegateImpl final : public AssetProviderDelegate {
public:
    explicit AssetProviderDelegateImpl(std::shared_ptr<UrlSettings> settings);

    std::string provideAssets() const override;
    std::string provideFilteredAssets() const override;

private:
    std::shared_ptr<UrlSettings> settings_;
};

}  // namespace qorsdk
