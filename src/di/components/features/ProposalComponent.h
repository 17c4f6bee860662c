#pragma once
// Hands out the proposals feature. Each call builds a new ProposalInteractor over a new
// proposal repository, remote source and mappers; the HTTP client, its URL provider and error
// mapping, the user repository and the failure mapper come from the root container.
#include <memory>

namespace qorsdk {

class RootContainer;
class QorProposal;

class ProposalComponent {
public:
    explicit ProposalComponent(std::shared_ptr<RootContainer> root);

    std::shared_ptr<QorProposal> provideProposal();

private:
    std::shared_ptr<RootContainer> root_;
};

}  // namespace qorsdk
