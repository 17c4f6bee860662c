#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "data/datasources/settings/UrlSettings.h"

namespace qorsdk {

/// The subsidiary, GL-code and note-address addresses. Every address is the stored qoAuthorizedUrl followed by a fixed path, built
/// at the moment of the call.
class SubscribersUrlProviderDelegate {
public:
    virtual ~SubscribersUrlProviderDelegate() = default;

    virtual std::string provideCurrentSubsidiaries() const = 0;
    virtual std::string provideGlCodes() const = 0;
    virtual std::string provideNoteAddresses() const = 0;
    virtual std::string provideSubsidiaries() const = 0;
    virtual std::string provideSubsidiariesTrades() const = 0;
};

class SubscribersUrlProviderDelegateImpl final : public SubscribersUrlProviderDelegate {
public:
    explicit SubscribersUrlProviderDelegateImpl(std::shared_ptr<UrlSettings> settings);

    std::string provideCurrentSubsidiaries() const override;
    std::string provideGlCodes() const override;
    std::string provideNoteAddresses() const override;
    std::string provideSubsidiaries() const override;
    std::string provideSubsidiariesTrades() const override;

private:
    std::shared_ptr<UrlSettings> settings_;
};

}  // namespace qorsdk
