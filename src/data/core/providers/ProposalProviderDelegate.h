#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "data/datasources/settings/UrlSettings.h"

namespace qorsdk {

/// The proposal addresses. Every address is the stored qoAuthorizedUrl followed by a fixed path, built
/// at the moment of the call.
class ProposalProviderDelegate {
public:
    virtual ~ProposalProviderDelegate() = default;

    virtual std::string provideProposals() const = 0;
    virtual std::string provideProposalsByWorkOrderId() const = 0;
};

class ProposalProviderDelegateImpl final : public ProposalProviderDelegate {
public:
    explicit ProposalProviderDelegateImpl(std::shared_ptr<UrlSettings> settings);

    std::string provideProposals() const override;
    std::string provideProposalsByWorkOrderId() const override;

private:
    std::shared_ptr<UrlSettings> settings_;
};

}  // namespace qorsdk
