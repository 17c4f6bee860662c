#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "data/datasources/settings/UrlSettings.h"

namespace qorsdk {

/// The service-provider addresses. Every address is the stored qoAuthorizedUrl followed by a fixed path, built
/// at the moment of the call.
class ProvidersUrlProviderDelegate {
public:
    virtual ~ProvidersUrlProviderDelegate() = default;

    virtual std::string provideProviderById() const = 0;
    virtual std::string provideProviderByTrade() const = 0;
    virtual std::string provideProviders() const = 0;
};

class ProvidersUrlProviderDelegateImpl final : public ProvidersUrlProviderDelegate {
public:
    explicit ProvidersUrlProviderDelegateImpl(std::shared_ptr<UrlSettings> settings);

    std::string provideProviderById() const override;
    std::string provideProviderByTrade() const override;
    std::string provideProviders() const override;

private:
    std::shared_ptr<UrlSettings> settings_;
};

}  // namespace qorsdk
