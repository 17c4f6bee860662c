#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "data/datasources/settings/UrlSettings.h"

namespace qorsdk {

/// The location and district addresses. Every address is the stored qoAuthorizedUrl followed by a fixed path, built
/// at the moment of the call.
class LocationUrlProviderDelegate {
public:
    virtual ~LocationUrlProviderDelegate() = default;

    virtual std::string provideDistricts() const = 0;
    virtual std::string provideLocationById() const = 0;
    virtual std::string provideLocationByStoreId() const = 0;
    virtual std::string provideLocations() const = 0;
};

class LocationUrlProviderDelegateImpl final : public LocationUrlProviderDelegate {
public:
    explicit LocationUrlProviderDelegateImpl(std::shared_ptr<UrlSettings> settings);

    std::string provideDistricts() const override;
    std::string provideLocationById() const override;
    std::string provideLocationByStoreId() const override;
    std::string provideLocations() const override;

private:
    std::shared_ptr<UrlSettings> settings_;
};

}  // namespace qorsdk
