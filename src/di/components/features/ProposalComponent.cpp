/*
 * Builds the proposals feature from the bottom up: the remote source goes into the repository, and
 * the repository into the interactor. ProposalDataModule makes the lower two and keeps neither.
 */
#include "di/components/features/ProposalComponent.h"

#include "data/core/remote/ProposalRemoteDataSourceImpl.h"
#include "data/repositories/ProposalRepositoryImpl.h"
#include "di/components/root/RootContainer.h"
#include "domain/interactor/ProposalInteractor.h"

namespace qorsdk {

namespace {

// The proposal chain from the service to the repository: new objects at every request.
struct ProposalDataModule {
    explicit ProposalDataModule(RootContainer& root) : root(root) {}

    std::shared_ptr<ProposalRemoteDataSource> proposalRemoteDataSource() const {
        return std::make_shared<ProposalRemoteDataSourceImpl>(root.proposalProviderDelegate(), root.httpClient(),
                                                              root.httpExceptionMapper(), ProposalRemoteMapper{});
    }
    // Makes a new remote source on the way, so two calls give two repositories that do not share
    // one.
    std::shared_ptr<ProposalRepository> proposalRepository() const {
        return std::make_shared<ProposalRepositoryImpl>(proposalRemoteDataSource(), ProposalMapper{});
    }

    // Borrowed for the length of one provideProposal call. The repository receives what the
    // container returned, not the module, so it can outlive the module.
    RootContainer& root;
};

}  // namespace

ProposalComponent::ProposalComponent(std::shared_ptr<RootContainer> root) : root_(std::move(root)) {}

std::shared_ptr<QorProposal> ProposalComponent::provideProposal() {
    ProposalDataModule data(*root_);
    return std::make_shared<ProposalInteractor>(data.proposalRepository(), root_->userRepository(),
                                                root_->failureMapper());
}

}  // namespace qorsdk
