#pragma once
#include <memory>

#include "domain/repository/ProposalRepository.h"
#include "domain/repository/UserRepository.h"
#include "exceptions/FailureMapper.h"
#include "qorsdk/api/QorProposal.h"

namespace qorsdk {

/// The proposals of a work order: the sign-in check and the repository call in one block whose
/// failures go through the general failure mapper and are raised.
class ProposalInteractor final : public QorProposal {
public:
    /// `failureMapper` is the general mapper.
    ProposalInteractor(std::shared_ptr<ProposalRepository> proposalRepository,
                       std::shared_ptr<UserRepository> userRepository, std::shared_ptr<const FailureMapper> failureMapper);

    Task<std::vector<Proposal>> getProposalByWorkOrderId(std::int32_t workOrderId) override;

    const std::shared_ptr<ProposalRepository>& proposalRepository() const noexcept { return proposalRepository_; }
    const std::shared_ptr<UserRepository>& userRepository() const noexcept { return userRepository_; }
    const std::shared_ptr<const FailureMapper>& failureMapper() const noexcept { return failureMapper_; }

private:
    std::shared_ptr<ProposalRepository> proposalRepository_;
    std::shared_ptr<UserRepository> userRepository_;
    std::shared_ptr<const FailureMapper> failureMapper_;
};

}  // namespace qorsdk
